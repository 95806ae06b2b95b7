#include "SiteFixture.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebPageProperties.h"
#include "document/sitetree/SitePages.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "document/Spread.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/DocResource.h"
#include "objects/shapes/GroupObject.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "attributes/WebPopupInfo.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/common/OCStringConv.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "support/TempDir.h"
#include "web/export/engine/HTMLExport.h"
#include "web/export/engine/HTMLExportVisitor.h"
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
    site.linkedPictures[1]->SetAnchorName(L"second");
    Hyperlink toAnchor;
    toAnchor.SetAnchorOnPage(1, L"second");
    site.linkedPictures[2]->SetHyperlink(&toAnchor);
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
    EXPECT_NE(ReadText(Out() / "page2.html").find("<a id=\"second\"></a>"), std::string::npos);
    EXPECT_NE(home.find("class=\"vt-obj vt-hotspot\" style=\"left:600px;top:400px;width:100px;height:100px;"
                        "clip-path:polygon("),
              std::string::npos);
    EXPECT_NE(home.find("href=\"page3.html\" aria-label=\"Back\"></a>"), std::string::npos);
    EXPECT_NE(ReadText(Out() / "page3.html").find("<a href=\"page2.html#second\">"), std::string::npos);
    EXPECT_NE(ReadText(Out() / "page3.html").find("<meta name=\"robots\" content=\"noindex,follow\">"),
              std::string::npos);
    // Each page: its picture copied as it is, and the turned one drawn (the
    // same drawing on every page, written once); all named after their content.
    std::set<std::string> pictures;
    for (const auto& file : result.writtenFiles) {
        if (file.rfind(L"vtimages/img_", 0) == 0)
            pictures.insert(vt::test::ReadFileBytes(Out() / OCToPath(file)));
    }
    EXPECT_EQ(pictures.size(), 4u);
    for (BitmapObject* picture : site.linkedPictures)
        EXPECT_EQ(pictures.count(picture->GetResource()->GetResourceData()), 1u) << "copied as it is";

    const std::string sitemap = ReadText(Out() / "sitemap.xml");
    EXPECT_NE(sitemap.find("<loc>https://example.org/site/index.html</loc>"), std::string::npos);
    EXPECT_NE(sitemap.find("<loc>https://example.org/site/page2.html</loc>\n    <changefreq>weekly</changefreq>\n"
                           "    <priority>0.8</priority>"),
              std::string::npos)
        << sitemap;
    EXPECT_EQ(sitemap.find("page3.html"), std::string::npos) << "not indexed";
    const std::string robots = ReadText(Out() / "robots.txt");
    EXPECT_NE(robots.find("Disallow: /page3.html\n"), std::string::npos);
    EXPECT_NE(robots.find("Sitemap: https://example.org/site/sitemap.xml\n"), std::string::npos);

    std::vector<fs::path> pages;
    for (const auto& page : result.pagePaths)
        pages.push_back(Out() / OCToPath(page));
    EXPECT_EQ(RunHtmlChecker(pages), "");
}

TEST_F(HTMLExportTest, AnObjectsOwnSettingsChooseItsFormatAndAltText)
{
    auto settings = std::make_unique<WebExportInfo>();
    settings->webPictureOption = WebExportInfo::kUserFormat;
    settings->webPicType = WebExportInfo::kPicJpg;
    settings->useDefaultAltText = false;
    settings->altText = L"Blue <square>";
    site.linkedPictures[0]->SetWebExportInfo(std::move(settings));
    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string home = ReadText(Out() / "index.html");
    const std::regex jpeg("<img src=\"vtimages/img_[0-9a-f]{16}\\.jpg\" alt=\"Blue &lt;square&gt;\">");
    EXPECT_TRUE(std::regex_search(home, jpeg)) << home;
    // The site asks for JPEG: its PNG pictures are drawn as JPEG too, and so
    // is the turned picture, the same drawing on every page.
    site.settings.pictures.exportFormat = WebPictureOptions::kJpeg;
    const PublishResult jpegSite = PublishSiteToFolder(&site.doc, dir.Path() / "jpeg", site.settings);
    size_t jpegs = 0;
    for (const auto& file : jpegSite.writtenFiles)
        jpegs += file.size() > 4 && file.compare(file.size() - 4, 4, L".jpg") == 0;
    EXPECT_EQ(jpegs, 4u);
}

TEST_F(HTMLExportTest, PagesTakeTheirOwnWebPropertiesButNeverLeaveTheSite)
{
    site.settings.pages.clear();
    WebPageProperties& home = site.pages[0]->GetWebPageProperties();
    home.SetPageName(L"Welcome");
    home.SetFileName(L"start.html");
    home.GetWebSiteDirConn().SetSavedPath(L"en/");
    home.SetDescription(L"Front page");
    WebPageProperties& second = site.pages[1]->GetWebPageProperties();
    second.SetFileName(L"../../escape.html");
    second.GetWebSiteDirConn().SetSavedPath(L"/etc/");
    home.SetSearchWords(L"shop, \"sale\"");
    home.SetWebLanguage(L"fr-ca");
    home.SetCentre(WebPageProperties::kCentreLeft);
    WebPageProperties& third = site.pages[2]->GetWebPageProperties();
    third.SetSearchEngineFlags(WebPageProperties::kOwnSettings | WebPageProperties::kPriority |
                               WebPageProperties::kRobotsMeta | WebPageProperties::kFollow);
    third.SetSitemapPriority(3);

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    EXPECT_EQ(result.pagePaths, (std::vector<std::wstring>{L"en/start.html", L"page2.html", L"page3.html"}));
    EXPECT_EQ(FilesBelow(dir.Path()).size(), FilesBelow(Out()).size());
    const std::string start = ReadText(Out() / "en" / "start.html");
    EXPECT_NE(start.find("<title>Welcome - Fixture site</title>"), std::string::npos);
    EXPECT_NE(start.find("<html lang=\"fr-ca\">"), std::string::npos);
    EXPECT_NE(start.find("<meta name=\"keywords\" content=\"shop, &quot;sale&quot;\">"), std::string::npos);
    EXPECT_NE(start.find("<div class=\"vt-page\" style"), std::string::npos) << "kept at the left";
    EXPECT_NE(ReadText(Out() / "page2.html").find("<div class=\"vt-page vt-centred\""), std::string::npos);
    EXPECT_NE(ReadText(Out() / "page3.html").find("<meta name=\"robots\" content=\"noindex,follow\">"),
              std::string::npos);
    EXPECT_NE(start.find("href=\"../vtstyles.css\""), std::string::npos);
    EXPECT_NE(start.find("<a href=\"../page2.html\"><img src=\"../vtimages/"), std::string::npos) << start;
    const std::string sitemap = ReadText(Out() / "sitemap.xml");
    EXPECT_EQ(sitemap.find("page3.html"), std::string::npos) << "its own settings leave it out of the index";
}

TEST_F(HTMLExportTest, GroupsPublishTheirMembersOrOnePicture)
{
    // The first page's linked picture and a second one, grouped.
    auto* group = new GroupObject;
    DrawObject* picture = site.linkedPictures[0];
    picture->Unlink();
    group->AppendChild(picture);
    auto* other = static_cast<BitmapObject*>(picture->Duplicate().release());
    other->Transform(O2DLtTranslate(150000, 0));
    group->AppendChild(other);
    site.pages[0]->AppendChild(group);
    auto count = [&](const fs::path& out) {
        const std::string home = ReadText(out / "index.html");
        size_t images = 0;
        for (size_t at = home.find("<img "); at != std::string::npos; at = home.find("<img ", at + 1))
            ++images;
        return images;
    };

    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path() / "members", site.settings).exported);
    EXPECT_EQ(count(dir.Path() / "members"), 3u) << "two members and the turned picture";
    EXPECT_NE(ReadText(dir.Path() / "members" / "index.html").find("left:300px;top:100px"), std::string::npos);

    auto settings = std::make_unique<WebExportInfo>();
    settings->treeOutputType = WebExportInfo::kSingleGraphic;
    group->SetWebExportInfo(std::move(settings));
    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path() / "single", site.settings).exported);
    EXPECT_EQ(count(dir.Path() / "single"), 2u);

    // Effects on the whole group make it one picture even when its members
    // were asked for, and the user is told.
    group->GetWebExportInfo(true)->treeOutputType = WebExportInfo::kObjects;
    group->GetLayerEffects(true)->EditEffect(LayerEffect::kDropShadow);
    const PublishResult result = PublishSiteToFolder(&site.doc, dir.Path() / "effects", site.settings);
    EXPECT_EQ(count(dir.Path() / "effects"), 2u);
    bool warned = false;
    for (const auto& warning : result.warnings.GetWarnings())
        warned |= warning.text.find(L"single graphic because of the effects") != std::wstring::npos;
    EXPECT_TRUE(warned);
}

TEST_F(HTMLExportTest, LinkedFilesArePublishedInsideTheSite)
{
    const fs::path source = dir / "Price list.pdf";
    vt::test::WriteFileBytes(source, "%PDF-1.4 prices");
    Kernel::CPtr<OrvelGDI::DocResource> resource(new OrvelGDI::DocResource);
    ASSERT_TRUE(resource->Create(source, true));
    Hyperlink download;
    download.SetFile(resource.get(), L"files/");
    site.linkedPictures[0]->SetHyperlink(&download);
    Hyperlink escape;
    escape.SetFile(resource.get(), L"../../");
    WebOutputFile named;
    named.SetSavedPath(L"../../");
    named.SetFileName(L"prices.pdf");
    escape.SetOutputFile(named);
    site.linkedPictures[1]->SetHyperlink(&escape);

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / "files" / "Price list.pdf"), "%PDF-1.4 prices");
    EXPECT_NE(ReadText(Out() / "index.html").find("<a href=\"files/Price%20list.pdf\">"), std::string::npos);
    EXPECT_TRUE(fs::exists(Out() / "prices.pdf")) << "an output folder outside the site falls back to the root";
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "prices.pdf"));
    EXPECT_EQ(AsSet(result.writtenFiles), FilesBelow(Out()));
}

TEST(PictureSizeRuleTest, PicturesShownMuchSmallerThanTheirPixelsAreDrawn)
{
    struct Case {
        double width, height;
        int32_t option;
        bool keeps;
    };
    // A 100 x 100 picture.
    const Case cases[] = {
        {95, 100, WebExportInfo::kResampleDefault, true},
        {85, 100, WebExportInfo::kResampleDefault, false},
        {90, 100, WebExportInfo::kResampleDefault, true},
        {10, 10, WebExportInfo::kResampleNever, true},
        {120, 120, WebExportInfo::kResampleAlways, true},
        {120, 100, WebExportInfo::kResampleAlways, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HTMLExportVisitor::KeepsItsPixels(c.width, c.height, 100, 100, c.option), c.keeps)
            << c.width << " x " << c.height << " option " << c.option;
}

TEST_F(HTMLExportTest, AttachedHtmlPagesArePublishedAsWrittenAndLinkedToInsideTheSite)
{
    WebSiteProperties* structure = WebSiteProperties::Ensure(site.doc);
    ASSERT_NE(structure, nullptr);
    const struct {
        const wchar_t* folder;
        const wchar_t* name;
        std::string source;
    } pages[] = {
        {L"extra/", L"order.html", "<!DOCTYPE html><title>Order</title><p>Call us</p>"},
        {L"../../", L"evil.html", "<!DOCTYPE html><title>Escaped</title>"},
        // Takes the home page's file: published under another name.
        {L"", L"index.html", "<!DOCTYPE html><title>Second home</title>"},
    };
    std::vector<WebTreeHtmlPage*> nodes;
    for (const auto& page : pages) {
        auto* node = new WebTreeHtmlPage(&site.doc, structure->NextHtmlPageId());
        node->GetOutputFile().SetSavedPath(page.folder);
        node->GetOutputFile().SetFileName(page.name);
        node->SetSource(OCFromUtf8(page.source));
        structure->InsertNode(node, nullptr, true, true, false);
        nodes.push_back(node);
    }
    Hyperlink toOrder;
    toOrder.SetHtmlPage(nodes[0]->GetId());
    site.linkedPictures[1]->SetHyperlink(&toOrder);
    Hyperlink toNothing;
    toNothing.SetHtmlPage(999);
    site.linkedPictures[2]->SetHyperlink(&toNothing);
    site.settings.searchEngineFlags = 8;
    site.settings.baseUrl = L"https://example.org/";

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / "extra" / "order.html"), pages[0].source);
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / ("htmlpage" + std::to_string(nodes[1]->GetId()) + ".html")),
              pages[1].source);
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "evil.html"));
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / "indexa.html"), pages[2].source);
    EXPECT_NE(ReadText(Out() / "index.html").find("<title>"), std::string::npos) << "the home page stays the page";
    EXPECT_NE(ReadText(Out() / "page2.html").find("href=\"extra/order.html\""), std::string::npos);
    EXPECT_NE(ReadText(Out() / "sitemap.xml").find("https://example.org/extra/order.html"), std::string::npos);
    EXPECT_EQ(AsSet(result.writtenFiles), FilesBelow(Out()));
    // The escaping file, the taken name and the link to nothing are each told.
    int told = 0;
    for (const auto& warning : result.warnings.GetWarnings())
        told += warning.text.find(L"HTML page") != std::wstring::npos;
    EXPECT_EQ(told, 3);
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

#include "web/export/engine/PageSizeEstimate.h"

namespace {

TEST_F(HTMLExportTest, APagesSizeCountsItsOwnFilesOnly)
{
    PageSizeEstimate estimate;
    ASSERT_TRUE(EstimatePageSize(&site.doc, site.settings, 0, estimate));
    // The page, its two pictures and the style sheet.
    EXPECT_EQ(estimate.files, 4);
    EXPECT_GT(estimate.bytes, 1000u);
    EXPECT_FALSE(EstimatePageSize(&site.doc, site.settings, 3, estimate));

    // The site tree's page node of the second page gives that page's estimate under its name.
    ASSERT_NE(WebSiteProperties::Ensure(site.doc), nullptr);
    const WebSiteDocPage* node = SitePages::GetWebPageOfSpreadIndex(site.doc, 1);
    ASSERT_NE(node, nullptr);
    std::wstring name;
    PageSizeEstimate second;
    ASSERT_TRUE(EstimateSiteItemDownload(&site.doc, site.settings, node, name, second));
    PageSizeEstimate direct;
    ASSERT_TRUE(EstimatePageSize(&site.doc, site.settings, 1, direct));
    EXPECT_EQ(second.bytes, direct.bytes);
    EXPECT_EQ(second.files, direct.files);
    EXPECT_EQ(name, node->GetTitle().empty() ? site.doc.GetPageFileName(1) : node->GetTitle());
    EXPECT_FALSE(name.empty());
    EXPECT_FALSE(EstimateSiteItemDownload(&site.doc, site.settings, nullptr, name, second));
}

TEST(DownloadTimeTest, SixSpeedsAndTheirText)
{
    struct Case {
        int files;
        uint64_t bytes;
        DownloadTimes expected;
    };
    const Case cases[] = {
        {1, 0, {2, 1, 1, 1, 1, 1}},
        {10, 1000000, {207, 56, 11, 5, 2, 1}},
    };
    for (const auto& c : cases) {
        const DownloadTimes t = EstimateDownloadTimes(c.files, c.bytes);
        EXPECT_EQ(t.modem, c.expected.modem);
        EXPECT_EQ(t.mobile, c.expected.mobile);
        EXPECT_EQ(t.mbit1, c.expected.mbit1);
        EXPECT_EQ(t.mbit2, c.expected.mbit2);
        EXPECT_EQ(t.mbit4, c.expected.mbit4);
        EXPECT_EQ(t.mbit8, c.expected.mbit8);
    }
    EXPECT_EQ(FormatDownloadTime(60), L"60 seconds");
    EXPECT_EQ(FormatDownloadTime(61), L"1 minutes, 1 seconds");
    EXPECT_EQ(FormatDownloadTime(207), L"3 minutes, 27 seconds");
}

} // namespace

namespace {

TEST_F(HTMLExportTest, ACancelledExportStopsBetweenPages)
{
    std::vector<std::pair<int, int>> steps;
    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings, [&](int done, int total) {
        steps.emplace_back(done, total);
        return done < 1;
    });
    EXPECT_FALSE(result.exported);
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}}));
    EXPECT_TRUE(fs::exists(Out() / "index.html"));
    EXPECT_FALSE(fs::exists(Out() / "page2.html"));
    EXPECT_EQ(AsSet(result.writtenFiles), FilesBelow(Out())) << "the list still tells what was written";
}

} // namespace

#include "web/export/engine/HTMLExportFile.h"

namespace {

TEST(HTMLExportFileTest, FilesAreConvertedToTheirCodePageAndWrittenWhole)
{
    vt::test::TempDir dir;
    struct Case {
        int codePage;
        bool bom;
        std::string expected;
    };
    const Case cases[] = {
        {1252, true, "\x80 caf\xE9"},
        {65001, true, "\xEF\xBB\xBF\xE2\x82\xAC caf\xC3\xA9"},
        {65001, false, "\xE2\x82\xAC caf\xC3\xA9"},
        {28591, false, "? caf\xE9"},
    };
    for (const auto& c : cases) {
        const fs::path path = dir / "sub" / ("page" + std::to_string(c.codePage) + (c.bom ? "b" : "") + ".html");
        HTMLExportFile file(path, c.codePage, c.bom);
        file.Write(L"\u20AC caf\u00E9");
        ASSERT_TRUE(file.Close());
        EXPECT_EQ(vt::test::ReadFileBytes(path), c.expected) << c.codePage;
    }
    // A folder in the way: the file cannot be written, and nothing is left.
    vt::test::WriteFileBytes(dir / "blocked", "x");
    HTMLExportFile blocked(dir / "blocked" / "page.html", 65001);
    blocked.Write(L"text");
    std::string error;
    EXPECT_FALSE(blocked.Close(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(vt::test::ReadFileBytes(dir / "blocked"), "x");
}

} // namespace
