#include "web/site/files/WebFileName.h"
#include "web/site/files/WebPaths.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(WebPathsTest, OutputPathsNeverLeaveTheOutputFolder)
{
    const fs::path root = "/tmp/out";
    const std::pair<std::wstring, const char*> allowed[] = {
        {L"index.html", "/tmp/out/index.html"},
        {L"vtimages/pic 1.png", "/tmp/out/vtimages/pic 1.png"},
        {L"a\\b.html", "/tmp/out/a/b.html"},
        {L"..x/y..z.html", "/tmp/out/..x/y..z.html"},
    };
    for (const auto& [site, disk] : allowed) {
        const auto path = SafeOutputPath(root, site);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(*path, fs::path(disk));
    }
    const std::wstring refused[] = {
        L"../../x.html", L"a/../../x", L"..", L"/etc/passwd", L"\\etc\\passwd", L"C:/x.html", L"C:x.html",
        L"a//b.html", L"", L"a/", std::wstring(L"a\0b.html", 8), L"con", L"NUL.html", L"com1.txt", L"lpt9",
        L"a/Aux.png", L"dot.", L"blank ", L"line\nbreak.html", L"./x.html",
    };
    for (const auto& site : refused)
        EXPECT_FALSE(SafeOutputPath(root, site).has_value()) << fs::path(site);
    EXPECT_TRUE(IsSafeSiteName(L"console.html"));
    EXPECT_TRUE(IsSafeSiteName(L"com10.html"));
}

TEST(WebPathsTest, SitePathHelpers)
{
    EXPECT_EQ(ToBackslashes(L"a/b/c"), L"a\\b\\c");
    EXPECT_EQ(ToForwardSlashes(L"a\\b"), L"a/b");
    EXPECT_EQ(GetUrlFolder(L"a/b/c.html"), L"a/b/");
    EXPECT_EQ(GetUrlFolder(L"c.html"), L"");
    EXPECT_EQ(GetUrlFileName(L"a/b/c.html"), L"c.html");
    EXPECT_EQ(GetUrlFileName(L"c.html"), L"c.html");
    const std::tuple<std::wstring, std::wstring, std::wstring> relative[] = {
        {L"index.html", L"vtimages/p.png", L"vtimages/p.png"},
        {L"a/x.html", L"vtimages/p.png", L"../vtimages/p.png"},
        {L"a/b/x.html", L"a/c/y.html", L"../c/y.html"},
        {L"a/x.html", L"a/y.html", L"y.html"},
        {L"a/x.html", L"a", L"../a"},
        {L"x.html", L"a/", L"a/"},
    };
    for (const auto& [from, to, expected] : relative)
        EXPECT_EQ(GetRelativeUrl(from, to), expected) << fs::path(from) << " " << fs::path(to);
    std::wstring path;
    EnsureTrailingSlash(path);
    EXPECT_EQ(path, L"");
    path = L"img\\";
    EnsureTrailingSlash(path);
    EXPECT_EQ(path, L"img/");
    EnsureTrailingSlash(path);
    EXPECT_EQ(path, L"img/");
    path = L"a//";
    RemoveTrailingSlash(path);
    EXPECT_EQ(path, L"a/");
}

TEST(WebPathsTest, WebFileNamesFollowTheSiteFlags)
{
    struct Case {
        const wchar_t* source;
        WebFileNameFlags flags;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"/photos/My Photo (2).JPG", {true, true, true}, L"myphoto2.jpg"},
        {L"My Photo (2).JPG", {false, true, false}, L"MyPhoto(2).JPG"},
        {L"My Photo (2).JPG", {}, L"My Photo (2).JPG"},
        {L"a.b c.png", {true, false, false}, L"abc.png"},
        {L"+++.gif", {true, false, false}, L"+++.gif"},
        {L"readme", {true, false, false}, L"readme."},
        {L"C:\\x\\we?ird*<name>.png", {}, L"weirdname.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeWebFileName(c.flags, c.source), c.expected) << fs::path(c.source);
}

} // namespace
