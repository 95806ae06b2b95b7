#include "SiteFixture.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPopupInfo.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/common/OCStringConv.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "support/TempDir.h"
#include "web/export/engine/HTMLExport.h"
#include "web/export/engine/HTMLExportTarget.h"
#include "web/export/engine/SitePublisher.h"

#include <gtest/gtest.h>

#include <clocale>
#include <regex>

namespace fs = std::filesystem;

namespace {

std::set<std::wstring> AsSet(const std::vector<std::wstring>& list)
{
    return {list.begin(), list.end()};
}

TEST(HTMLExportTargetTest, LineEndsAreHeldBackAndIndentIsCapped)
{
    struct Case {
        int nesting;
        std::vector<std::wstring> writes;
        std::wstring expected;
    };
    const Case cases[] = {
        {0, {L"<p>\r\n"}, L"<p>\r\n"},
        {1, {L"<a>\r\n", L"<b>"}, L"<a>\r\n    <b>"},
        {2, {L"x\ny\r\n", L"z"}, L"x\r\n        y\r\n        z"},
        {9, {L"a\r\n", L"b"}, L"a\r\n" + std::wstring(20, L' ') + L"b"},
        {0, {L"a\r\n\r\nb"}, L"a\r\n\r\nb"},
    };
    for (const auto& c : cases) {
        HTMLExportStringTarget target;
        target.nesting = c.nesting;
        for (const auto& text : c.writes)
            target.Write(text);
        EXPECT_EQ(target.TakeText(), c.expected);
    }
}

class HTMLExportTest : public ::testing::Test {
protected:
    SiteFixture site;
    vt::test::TempDir dir;
    fs::path Out() const { return dir.Path() / "site"; }
};

TEST_F(HTMLExportTest, ThreePagesPublishToAFolderThatHoldsExactlyTheWrittenFiles)
{
    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    EXPECT_EQ(AsSet(result.writtenFiles), FilesBelow(Out()));
    EXPECT_EQ(result.pagePaths, (std::vector<std::wstring>{L"index.html", L"page2.html", L"page3.html"}));

    const std::string home = ReadText(Out() / "index.html");
    EXPECT_EQ(home.rfind("<!DOCTYPE html>\r\n<html lang=\"en\">", 0), 0u);
    EXPECT_NE(home.find("<meta charset=\"UTF-8\">"), std::string::npos);
    EXPECT_NE(home.find("<title>Home - Fixture site</title>"), std::string::npos);
    EXPECT_NE(home.find("<a href=\"page2.html\"><img src=\"vtimages/"), std::string::npos);
    // 1 inch (72000 units) from the page's corner is 96 pixels.
    EXPECT_NE(home.find("left:100px;top:100px;width:80px;height:60px"), std::string::npos) << home;
    EXPECT_NE(ReadText(Out() / "page3.html").find("<a href=\"index.html\">"), std::string::npos);
    EXPECT_NE(ReadText(Out() / "page3.html").find("<meta name=\"robots\" content=\"noindex\">"), std::string::npos);
    // Each page: its picture copied as it is, and the turned one drawn.
    size_t copied = 0, drawn = 0;
    for (const auto& file : result.writtenFiles) {
        if (file.rfind(L"vtimages/img_", 0) == 0)
            ++drawn;
        else if (file.rfind(L"vtimages/", 0) == 0)
            ++copied;
    }
    EXPECT_EQ(copied, 3u);
    EXPECT_EQ(drawn, 1u) << "the three turned pictures are the same drawing";

    const std::string sitemap = ReadText(Out() / "sitemap.xml");
    EXPECT_NE(sitemap.find("<loc>https://example.org/site/index.html</loc>"), std::string::npos);
    EXPECT_NE(sitemap.find("<loc>https://example.org/site/page2.html</loc>"), std::string::npos);
    EXPECT_EQ(sitemap.find("page3.html"), std::string::npos) << "not indexed";
    const std::string robots = ReadText(Out() / "robots.txt");
    EXPECT_NE(robots.find("Disallow: /page3.html\n"), std::string::npos);
    EXPECT_NE(robots.find("Sitemap: https://example.org/site/sitemap.xml\n"), std::string::npos);

    std::vector<fs::path> pages;
    for (const auto& page : result.pagePaths)
        pages.push_back(Out() / OCToPath(page));
    EXPECT_EQ(RunHtmlChecker(pages), "");
}

TEST_F(HTMLExportTest, RobotsAndSitemapFollowTheSiteFlags)
{
    for (unsigned flags : {0u, 4u, 8u, 12u}) {
        site.settings.searchEngineFlags = flags;
        const fs::path out = dir.Path() / ("flags" + std::to_string(flags));
        ASSERT_TRUE(PublishSiteToFolder(&site.doc, out, site.settings).exported);
        EXPECT_EQ(fs::exists(out / "robots.txt"), (flags & 4) != 0) << flags;
        EXPECT_EQ(fs::exists(out / "sitemap.xml"), (flags & 8) != 0) << flags;
    }
    // Without an absolute address there is no sitemap, and the user is told.
    site.settings.searchEngineFlags = 8;
    site.settings.baseUrl = L"javascript:alert(1)";
    const PublishResult result = PublishSiteToFolder(&site.doc, dir.Path() / "nobase", site.settings);
    EXPECT_FALSE(fs::exists(dir.Path() / "nobase" / "sitemap.xml"));
    EXPECT_FALSE(result.warnings.IsEmpty());
}

TEST_F(HTMLExportTest, NumbersIgnoreTheUsersLocale)
{
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    site.linkedPictures[0]->Transform(O2DLtTranslate(375, 0));
    ASSERT_TRUE(PublishSiteToFolder(&site.doc, Out(), site.settings).exported);
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(ReadText(Out() / "index.html").find("left:100.5px"), std::string::npos);
}

TEST_F(HTMLExportTest, HostileNamesStayInsideTheFolderAndTextIsEscaped)
{
    site.settings.pages[0] = {L"/etc", L"passwd", L"</script><script>alert(\"x\")</script>", L"'\"<>&", true};
    site.settings.pages[1] = {L"", L"../../x.html", L"Two", L"", true};
    site.settings.pages[2] = {L"a\\..\\..\\", L"y.html", L"Three", L"", true};
    site.settings.imagesFolder = L"../../pictures/";
    site.settings.language = L"en\" onload=\"x";
    Hyperlink script;
    script.SetURL(L"javascript:alert(document.cookie)");
    site.linkedPictures[1]->SetHyperlink(&script);
    site.linkedPictures[0]->SetObjectName(L"\"><script>alert(1)</script>");
    // A pop-up link whose title tries to leave its attribute.
    Hyperlink popup;
    popup.SetPage(1);
    popup.SetTitle(L"\" onmouseover=\"alert(2)");
    WebPopupInfo window;
    window.width = 400;
    window.height = 300;
    window.validFlags = WebPopupInfo::kWidthValid | WebPopupInfo::kHeightValid;
    popup.SetPopup(Hyperlink::kPopupFixed, &window);
    site.linkedPictures[0]->SetHyperlink(&popup);
    site.linkedPictures[2]->SetObjectID(L"x\" onclick=\"evil()");

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    // Nothing was written beside the output folder.
    EXPECT_EQ(FilesBelow(dir.Path()).size(), FilesBelow(Out()).size());
    EXPECT_EQ(AsSet(result.writtenFiles), FilesBelow(Out()));
    for (const auto& file : result.writtenFiles)
        EXPECT_EQ(file.find(L".."), std::wstring::npos) << OCToUtf8(file);
    // Each refused name falls back to the page's default name.
    EXPECT_EQ(result.pagePaths, (std::vector<std::wstring>{L"index.html", L"page2.html", L"page3.html"}));
    EXPECT_FALSE(fs::exists(Out() / "etc"));
    EXPECT_TRUE(fs::exists(Out() / "vtimages"));
    EXPECT_GE(result.warnings.GetWarnings().size(), 6u);

    const std::string home = ReadText(Out() / "index.html");
    EXPECT_EQ(home.find("<script>"), std::string::npos);
    EXPECT_NE(home.find("&lt;/script&gt;&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(home.find("content=\"&#39;&quot;&lt;&gt;&amp;\""), std::string::npos);
    EXPECT_NE(home.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_NE(home.find("<a href=\"page2.html\" onclick=\"window.open(this.href,&#39;vtpopup&#39;,&#39;width=400,height=300,"),
              std::string::npos) << home;
    EXPECT_NE(home.find("title=\"&quot; onmouseover=&quot;alert(2)\""), std::string::npos);
    EXPECT_NE(home.find("alt=\"&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\""), std::string::npos);
    const std::string second = ReadText(Out() / "page2.html");
    EXPECT_EQ(second.find("javascript:"), std::string::npos);
    EXPECT_EQ(second.find("<a href"), std::string::npos) << "the refused link is left out";
    const std::string third = ReadText(Out() / "page3.html");
    EXPECT_EQ(third.find("onclick"), std::string::npos);

    std::vector<fs::path> pages;
    for (const auto& page : result.pagePaths)
        pages.push_back(Out() / OCToPath(page));
    EXPECT_EQ(RunHtmlChecker(pages), "");
}

} // namespace

namespace {

TEST_F(HTMLExportTest, PreviewWritesTheSiteToThePreviewFolderAndOpensThePage)
{
    fs::path opened;
    const PublishResult result = PreviewSiteInBrowser(&site.doc, site.settings, 1, [&](const fs::path& page) {
        opened = page;
        return true;
    });
    ASSERT_TRUE(result.exported);
    EXPECT_EQ(opened, GetPreviewFolder() / "page2.html");
    EXPECT_TRUE(fs::exists(opened));
    EXPECT_TRUE(result.warnings.IsEmpty());
    // The preview folder lies in the user's cache, never in the document's folder.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(GetPreviewFolder().string().rfind(cache, 0), 0u);

    const PublishResult refused = PreviewSiteInBrowser(&site.doc, site.settings, 0, [](const fs::path&) { return false; });
    EXPECT_FALSE(refused.warnings.IsEmpty()) << "a browser that does not start is reported";
}

} // namespace
