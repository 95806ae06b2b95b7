#include "platform/common/OCStringConv.h"
#include "support/TempDir.h"
#include "web/site/urls/WebUrls.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(WebUrlsTest, TypedAddressesBecomeBrowsable)
{
    vt::test::TempDir dir;
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"localhost/x", L"http://localhost/x"},
        {L"https://example.org/a", L"https://example.org/a"},
        {L"/srv/site/a.html", L"/srv/site/a.html"},
        {L"file:///srv/a.html", L"file:///srv/a.html"},
        {L"", L""},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(MakeBrowsableUrl(typed), expected) << OCToUtf8(typed);
    EXPECT_EQ(MakeBrowsableUrl(OCFromPath(dir.Path())), OCFromPath(dir.Path() / "index.html"));

    EXPECT_EQ(GetUrlDomainOrFolder(L"http://a.b.c/d.html"), L"b.c");
    EXPECT_EQ(GetUrlDomainOrFolder(L"http://b.c/d.html"), L"b.c");
    EXPECT_EQ(GetUrlDomainOrFolder(L"/srv/site/x.html"), L"/srv/site/");
    EXPECT_EQ(GetUrlDomainOrFolder(L"/x.html"), L"/x.html");
    EXPECT_TRUE(IsMailtoUrl(L"MailTo:me@example.org"));
    EXPECT_FALSE(IsMailtoUrl(L"http://mailto.example.org"));
    EXPECT_EQ(GetDefaultPageFileName(), L"index.htm");
    EXPECT_EQ(GetDefaultPageFileName(L"html"), L"index.html");
}

TEST(WebUrlsTest, SitemapChoicesAndValues)
{
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(GetPriorityChoices().size(), 11u);
    EXPECT_EQ(GetPriorityChoices()[5], L"0.5");
    EXPECT_EQ(SitemapPriority(10), L"1.0");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(GetChangeFrequencyChoices().size(), 7u);
    EXPECT_STREQ(SitemapChangeFrequency(0), L"always");
    EXPECT_STREQ(SitemapChangeFrequency(6), L"never");
    EXPECT_STREQ(SitemapChangeFrequency(42), L"monthly");
}

TEST(WebUrlsTest, ClearingThePreviewFolderKeepsTheFolderAndNothingOutside)
{
    vt::test::TempDir dir;
    const auto preview = dir / "preview";
    std::filesystem::create_directories(preview / "vtimages");
    vt::test::WriteFileBytes(preview / "index.html", "x");
    vt::test::WriteFileBytes(dir / "keep.txt", "y");
    ASSERT_TRUE(ResetPreviewFolder(preview));
    EXPECT_TRUE(std::filesystem::is_empty(preview));
    EXPECT_TRUE(std::filesystem::exists(dir / "keep.txt"));
    // A preview folder that became a link to somewhere else is not emptied.
    std::filesystem::remove(preview);
    std::filesystem::create_directory_symlink(dir.Path(), preview);
    ClearPreviewFolder(preview);
    EXPECT_TRUE(std::filesystem::exists(dir / "keep.txt"));
}

} // namespace

TEST(WebUrlsTest, CompactPathKeepsTheEndsAndDropsTheMiddle)
{
    // One unit a character.
    const auto measure = [](std::wstring_view text) { return double(text.size()); };
    struct Case {
        const wchar_t* path;
        double width;
        const wchar_t* result;
    } cases[] = {
        {L"/home/me/site/page.html", 40, L"/home/me/site/page.html"},
        {L"home/members/site/page.html", 23, L"home/.../site/page.html"},
        {L"home/members/site/page.html", 22, L"home/.../page.html"},
        {L"C:\\web\\a\\b\\index.htm", 18, L"C:\\...\\b\\index.htm"},
        {L"home/members/site/page.html", 13, L".../page.html"},
        {L"home/members/site/page.html", 8, L"page...."},
        {L"page.html", 5, L"pa..."},
        {L"page.html", 2, L"..."},
    };
    for (const Case& c : cases) {
        const std::wstring out = CompactPath(c.path, c.width, measure);
        EXPECT_EQ(out, c.result) << OCToUtf8(c.path) << " in " << c.width;
    }
}
