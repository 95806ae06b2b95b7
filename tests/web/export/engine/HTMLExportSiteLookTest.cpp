#include "SiteFixture.h"

#include "attributes/RegisterAttributeClasses.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebPageProperties.h"
#include "document/RegisterDocumentClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "attributes/WebOutputFile.h"
#include "document/records/DocColours.h"
#include "document/records/WebBackgroundInfo.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/geometry/O2DLtRotate.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "support/TempDir.h"
#include "web/export/engine/SitePublisher.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/site/walk/WebFileUpdateVisitor.h"

#include <gtest/gtest.h>

#include <regex>
#include <span>

namespace fs = std::filesystem;

namespace {

Kernel::CPtr<OrvelGDI::BitmapResource> Swatch(OrvelGDI::PictureFormat format, uint8_t red)
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(3, 2, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            uint8_t* p = bitmap.GetRow(y) + 3 * x;
            p[0] = red;
            p[1] = 10;
            p[2] = 20;
        }
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap, format));
    return resource;
}

class SiteLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto colours = std::make_unique<DocColours>();
        WebBackgroundInfo* background = colours->GetBackgroundInfo();
        const OrvelGDI::CRGBColour blue(0xCC0000u);
        background->SetBackgroundColour(&blue);
        const OrvelGDI::CRGBColour cream(0xE0F8FFu);
        background->SetPageColour(&cream);
        // Bottom: a PNG copied as it is, under its own (hostile) name;
        // top: a BMP, which browsers need drawn as PNG.
        png = Swatch(OrvelGDI::PictureFormat::kPNG, 200);
        const fs::path hostile = dir.Path() / "tile\"<b>.png";
        vt::test::WriteFileBytes(hostile, png->GetResourceData());
        ASSERT_TRUE(png->Create(hostile, true));
        auto bottom = std::make_unique<WebBackgroundImageInfo>();
        bottom->SetImage(png.get());
        bottom->SetRepeat(WebBackgroundImageInfo::kRepeatX);
        background->AddImage(std::move(bottom));
        auto top = std::make_unique<WebBackgroundImageInfo>();
        top->SetImage(Swatch(OrvelGDI::PictureFormat::kBMP, 30).get());
        top->SetAttachment(WebBackgroundImageInfo::kFixed);
        top->SetPosition(WebBackgroundImageInfo::kBottomRight);
        background->AddImage(std::move(top));
        ASSERT_TRUE(site.doc.SetKeyedObject(L"DocColours", std::move(colours)));
        site.settings.pictures.useOriginalNames = true;

        // The favicon's stored folder tries to leave the site.
        const fs::path iconFile = dir.Path() / "site icon.ico";
        vt::test::WriteFileBytes(iconFile, std::string("\0\0\1\0\1\0icon", 10));
        Kernel::CPtr<FileResource> iconResource(new FileResource);
        ASSERT_TRUE(iconResource->Create(iconFile, true));
        WebOutputFile output;
        output.SetSavedPath(L"../../etc/");
        output.SetFileName(L"favicon.ico");
        ASSERT_TRUE(site.doc.SetKeyedObject(L"FavIcon", std::make_unique<ResourceOutputPair>(iconResource, &output)));
    }

    SiteFixture site;
    vt::test::TempDir dir;
    Kernel::CPtr<OrvelGDI::BitmapResource> png;
    fs::path Out() const { return dir.Path() / "site"; }
};

TEST_F(SiteLookTest, BackgroundPicturesAndFaviconArePublishedInsideTheSiteAndUsedByEveryPage)
{
    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::set<std::wstring> written(result.writtenFiles.begin(), result.writtenFiles.end());
    EXPECT_EQ(written, FilesBelow(Out()));
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "etc" / "favicon.ico"));
    ASSERT_TRUE(fs::exists(Out() / "favicon.ico")) << "a folder outside the site falls back to the root";
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / "favicon.ico"), std::string("\0\0\1\0\1\0icon", 10));

    // The PNG is copied byte for byte under a web-safe name; the BMP, on
    // top, is drawn to PNG.
    const std::string css = ReadText(Out() / "vtstyles.css");
    std::smatch rule;
    ASSERT_TRUE(std::regex_search(css, rule,
                                  std::regex("body\\{background-color:#0000cc;background-image:url\\(\"([^\"]+)\"\\),"
                                             "url\\(\"([^\"]+)\"\\);background-repeat:repeat,repeat-x;"
                                             "background-attachment:fixed,scroll;background-position:bottom right,"
                                             "top center;\\}")))
        << css;
    const std::string drawn = rule[1], copied = rule[2];
    EXPECT_EQ(copied.rfind("vtimages/tile", 0), 0u) << copied;
    EXPECT_EQ(copied.find_first_of("\"<>"), std::string::npos) << copied;
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / copied), png->GetResourceData());
    const std::string drawnBytes = vt::test::ReadFileBytes(Out() / drawn);
    const OrvelGDI::CLtBitmap top = OrvelGDI::PictureCodecs::Read(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(drawnBytes.data()), drawnBytes.size()));
    EXPECT_EQ(OrvelGDI::PictureCodecs::Detect(std::span<const uint8_t>(
                  reinterpret_cast<const uint8_t*>(drawnBytes.data()), drawnBytes.size())),
              OrvelGDI::PictureFormat::kPNG);
    EXPECT_EQ(top.GetWidth(), 3);
    EXPECT_EQ(top.GetHeight(), 2);
    EXPECT_NE(css.find(".vt-page{background-color:#fff8e0}"), std::string::npos) << css;

    std::vector<fs::path> pages;
    for (const std::wstring& page : result.pagePaths) {
        pages.push_back(Out() / OCToPath(page));
        EXPECT_NE(ReadText(pages.back()).find("<link rel=\"icon\" href=\"favicon.ico\">"), std::string::npos);
    }
    EXPECT_EQ(RunHtmlChecker(pages), "");
}

TEST_F(SiteLookTest, TheFileWalkListsTheFaviconAndNamedBackgroundPictures)
{
    using Kind = WebFileTreeItem::Kind;
    auto reports = [this] {
        WebFileUpdateVisitor walk(&site.doc);
        walk.SetPictureOptions(site.settings.pictures);
        EXPECT_EQ(walk.Run(), 0);
        std::vector<std::pair<Kind, std::wstring>> found;
        for (const auto& entry : walk.GetItems())
            if (entry.item->GetKind() == Kind::kFavIcon || entry.item->GetKind() == Kind::kDocColoursBkImage)
                found.emplace_back(entry.item->GetKind(), entry.folder + entry.item->GetDisplayText());
        return found;
    };
    // The copied PNG has a file of its own; the drawn BMP is named by the export.
    auto found = reports();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].first, Kind::kDocColoursBkImage);
    EXPECT_EQ(found[0].second.rfind(L"tile", 0), 0u) << OCToUtf8(found[0].second);
    EXPECT_EQ(found[0].second.find_first_of(L"\"<>"), std::wstring::npos) << OCToUtf8(found[0].second);
    EXPECT_EQ(found[1].first, Kind::kFavIcon);
    EXPECT_EQ(found[1].second.substr(found[1].second.rfind(L'/') + 1), L"favicon.ico");

    // A name the user gave the picture is the one listed.
    auto* colours = dynamic_cast<DocColours*>(site.doc.GetKeyedObject(L"DocColours"));
    WebExportInfo* settings = colours->GetBackgroundInfo()->GetImageAt(1)->GetExportInfo(true);
    settings->webPictureOption = WebExportInfo::kUserName;
    settings->GetOutputFile().SetFileName(L"sky.png");
    found = reports();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[1], std::make_pair(Kind::kDocColoursBkImage, std::wstring(L"sky.png")));
}

TEST_F(SiteLookTest, PicturesTheUserPlacedArePublishedWhereTheFileWalkListsThem)
{
    using Kind = WebFileTreeItem::Kind;
    auto place = [](WebExportInfo* settings, const wchar_t* folder, const wchar_t* name) {
        settings->webPictureOption = WebExportInfo::kUserName;
        settings->GetOutputFile().SetSavedPath(folder);
        settings->GetOutputFile().SetFileName(name);
    };
    auto* colours = dynamic_cast<DocColours*>(site.doc.GetKeyedObject(L"DocColours"));
    // The copied PNG tries to leave the site; the BMP is drawn and named.
    place(colours->GetBackgroundInfo()->GetImageAt(0)->GetExportInfo(true), L"../../etc/", L"tile.png");
    place(colours->GetBackgroundInfo()->GetImageAt(1)->GetExportInfo(true), L"back/", L"sky.png");
    place(site.linkedPictures[0]->GetWebExportInfo(true), L"photos/", L"first.png");
    // A drawn object the user named.
    place(site.linkedPictures[1]->GetWebExportInfo(true), L"photos/deep/", L"second.png");
    site.linkedPictures[1]->Transform(O2DLtRotate(0.3, O2DDblPoint{0, 0}));

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::set<std::wstring> written(result.writtenFiles.begin(), result.writtenFiles.end());
    EXPECT_EQ(written, FilesBelow(Out()));

    WebFileUpdateVisitor walk(&site.doc);
    walk.SetPictureOptions(site.settings.pictures);
    ASSERT_EQ(walk.Run(), 0);
    std::set<std::wstring> listed;
    for (const auto& entry : walk.GetItems())
        if (entry.item->GetKind() == Kind::kDrawObject || entry.item->GetKind() == Kind::kDocColoursBkImage)
            listed.insert(entry.folder + entry.item->GetDisplayText());
    const std::set<std::wstring> expected{L"../../etc/tile.png", L"back/sky.png", L"photos/first.png",
                                          L"photos/deep/second.png"};
    EXPECT_EQ(listed, expected);
    for (const wchar_t* path : {L"back/sky.png", L"photos/first.png", L"photos/deep/second.png"})
        EXPECT_TRUE(written.count(path)) << OCToUtf8(path);
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / "photos" / "first.png"),
              site.linkedPictures[0]->GetResource()->GetResourceData());
    // The place outside the site is refused: the picture goes to the
    // pictures folder, and the user is told.
    EXPECT_TRUE(written.count(L"vtimages/tile.png"));
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "etc" / "tile.png"));
    bool told = false;
    for (const WebExportWarning& warning : result.warnings.GetWarnings())
        told |= warning.text.find(L"../../etc/tile.png") != std::wstring::npos;
    EXPECT_TRUE(told);
    const std::string page = ReadText(Out() / OCToPath(result.pagePaths[0]));
    EXPECT_NE(page.find("src=\"photos/first.png\""), std::string::npos) << page;
    EXPECT_NE(ReadText(Out() / "vtstyles.css").find("url(\"back/sky.png\")"), std::string::npos);
}

TEST_F(SiteLookTest, PagesWithABackgroundOfTheirOwnOrTheirMastersShowItInPlaceOfTheSites)
{
    using Kind = WebFileTreeItem::Kind;
    // Page 2 holds its own background: a colour and a PNG under a hostile name.
    const fs::path hostile = dir.Path() / "page \"bg\" <style>.png";
    const auto pagePng = Swatch(OrvelGDI::PictureFormat::kPNG, 90);
    vt::test::WriteFileBytes(hostile, pagePng->GetResourceData());
    ASSERT_TRUE(pagePng->Create(hostile, true));
    auto own = std::make_unique<WebBackgroundInfo>();
    own->SetBackgroundType(WebBackgroundInfo::kOwn);
    const OrvelGDI::CRGBColour red(0x0000FFu);
    own->SetBackgroundColour(&red);
    auto picture = std::make_unique<WebBackgroundImageInfo>();
    picture->SetImage(pagePng.get());
    picture->SetRepeat(WebBackgroundImageInfo::kRepeatY);
    own->AddImage(std::move(picture));
    site.pages[1]->GetWebPageProperties().SetBackground(std::move(own));

    // Page 3 follows its master, whose background is its own: a colour, a
    // page colour and a picture.
    auto* master = new Spread;
    site.doc.InsertMasterSpread(master);
    auto masterLayer = std::make_shared<LayerInfo>();
    masterLayer->SetPrimary(false);
    auto* layer = new Layer(masterLayer, 1);
    site.pages[2]->PrependChild(layer);
    layer->SetPageItem(0, master);
    auto masters = std::make_unique<WebBackgroundInfo>();
    masters->SetBackgroundType(WebBackgroundInfo::kOwn);
    const OrvelGDI::CRGBColour green(0x00FF00u);
    masters->SetBackgroundColour(&green);
    masters->SetPageColour(&green);
    auto masterPicture = std::make_unique<WebBackgroundImageInfo>();
    masterPicture->SetImage(png.get());
    masters->AddImage(std::move(masterPicture));
    master->GetWebPageProperties().SetBackground(std::move(masters));
    auto follows = std::make_unique<WebBackgroundInfo>();
    follows->SetBackgroundType(WebBackgroundInfo::kMaster);
    site.pages[2]->GetWebPageProperties().SetBackground(std::move(follows));

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::set<std::wstring> written(result.writtenFiles.begin(), result.writtenFiles.end());
    EXPECT_EQ(written, FilesBelow(Out()));
    const std::string css = ReadText(Out() / "vtstyles.css");
    // The body and page-area classes each page carries, and their rules.
    auto look = [&](size_t page) {
        const std::string html = ReadText(Out() / OCToPath(result.pagePaths[page]));
        std::smatch body, area;
        std::pair<std::string, std::string> rules;
        if (std::regex_search(html, body, std::regex("<body class=\"(vt-b\\d+)\"")) &&
            std::regex_search(html, area, std::regex("<div class=\"vt-page (vt-g\\d+)")) &&
            std::regex_search(css, body, std::regex("\\." + body[1].str() + "\\{([^}]*)\\}")) &&
            std::regex_search(css, area, std::regex("\\." + area[1].str() + "\\{([^}]*)\\}")))
            rules = {body[1], area[1]};
        return rules;
    };
    EXPECT_EQ(look(0), std::make_pair(std::string(), std::string())) << "the home page keeps the site's background";
    const auto [ownBody, ownArea] = look(1);
    std::smatch url;
    ASSERT_TRUE(std::regex_search(ownBody, url,
                                  std::regex("^background-color:#ff0000;background-image:url\\(\"(vtimages/[^\"]+)\"\\);"
                                             "background-repeat:repeat-y;")))
        << ownBody;
    EXPECT_EQ(url[1].str().find_first_of("\"<> "), std::string::npos) << url[1];
    bool copied = false;
    for (const std::wstring& file : written)
        copied |= file.rfind(L"vtimages/page", 0) == 0 &&
                  vt::test::ReadFileBytes(Out() / OCToPath(file)) == pagePng->GetResourceData();
    EXPECT_TRUE(copied);
    EXPECT_EQ(ownArea, "background-color:transparent") << "the site's page colour does not show through";
    const auto [masterBody, masterArea] = look(2);
    EXPECT_EQ(masterBody.rfind("background-color:#00ff00;background-image:url(\"vtimages/tile", 0), 0u) << masterBody;
    EXPECT_EQ(masterArea, "background-color:#00ff00");
    std::vector<fs::path> pages;
    for (const std::wstring& page : result.pagePaths)
        pages.push_back(Out() / OCToPath(page));
    EXPECT_EQ(RunHtmlChecker(pages), "");

    // The file walk lists each page's background pictures with the spread
    // that holds them; a single page's own files leave out its master's.
    auto reports = [this](Spread* only) {
        WebFileUpdateVisitor walk(&site.doc);
        walk.SetPictureOptions(site.settings.pictures);
        EXPECT_EQ(only ? walk.VisitSinglePage(only) : walk.Run(), 0);
        std::vector<std::pair<Spread*, std::wstring>> found;
        for (const auto& entry : walk.GetItems())
            if (entry.item->GetKind() == Kind::kBkImage)
                found.emplace_back(entry.item->GetSpread(), entry.item->GetDisplayText());
        return found;
    };
    const auto all = reports(nullptr);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].first, site.pages[1]);
    EXPECT_TRUE(written.count(L"vtimages/" + all[0].second)) << OCToUtf8(all[0].second);
    EXPECT_EQ(all[1].first, master);
    EXPECT_EQ(reports(site.pages[1]).size(), 1u);
    EXPECT_TRUE(reports(site.pages[2]).empty());
}

} // namespace

namespace {

TEST_F(SiteLookTest, TheFaviconSurvivesSaveAndReopen)
{
    RegisterAttributeClasses();
    RegisterDocumentClasses();
    RegisterPictureClasses();
    const fs::path path = dir / "site.vtp";
    KendrelDoc doc;
    doc.OnNewDocument();
    doc.SetKeyedObject(L"FavIcon", std::make_unique<ResourceOutputPair>(
                                       *dynamic_cast<ResourceOutputPair*>(site.doc.GetKeyedObject(L"FavIcon"))));
    ASSERT_TRUE(doc.OnSaveDocument(path));
    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    auto* icon = dynamic_cast<ResourceOutputPair*>(back.GetKeyedObject(L"FavIcon"));
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->GetResource());
    EXPECT_EQ(icon->GetOutputFile().GetFileName(), L"favicon.ico");
    icon->GetResource()->LoadResource();
    EXPECT_EQ(icon->GetResource()->GetResourceData(), std::string("\0\0\1\0\1\0icon", 10));
}

// The user's own class and style on the body and the page area join the
// background's class and the page's size: a tag carries each attribute once.
TEST_F(SiteLookTest, UserClassesAndStylesJoinThePagesOwn)
{
    auto own = std::make_unique<WebBackgroundInfo>();
    own->SetBackgroundType(WebBackgroundInfo::kOwn);
    const OrvelGDI::CRGBColour red(0x0000FFu);
    own->SetBackgroundColour(&red);
    site.pages[1]->GetWebPageProperties().SetBackground(std::move(own));
    site.pages[1]->SetFragment(6813, L"color:navy");
    site.pages[1]->SetFragment(6815, L"CLASS='theirs \"x\"' data-x=\"1\" class=more style=\"margin:0\"");
    site.pages[1]->SetFragment(9820, L"class=\"wide\" id=\"main\"");

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string page = ReadText(Out() / OCToPath(result.pagePaths[1]));
    std::smatch body;
    ASSERT_TRUE(std::regex_search(page, body, std::regex("<body ([^>]*)>"))) << page;
    EXPECT_TRUE(std::regex_match(body[1].str(), std::regex("class=\"vt-b\\d+ theirs &quot;x&quot; more\" "
                                                           "style=\"color:navy;margin:0\" data-x=\"1\"")))
        << body[1];
    std::smatch area;
    ASSERT_TRUE(std::regex_search(page, area, std::regex("<div (class=\"vt-page[^>]*)>"))) << page;
    EXPECT_TRUE(std::regex_match(area[1].str(), std::regex("class=\"vt-page vt-g\\d+ vt-centred wide\" "
                                                           "style=\"width:\\d+px;height:\\d+px\" id=\"main\"")))
        << area[1];
    EXPECT_EQ(RunHtmlChecker({Out() / OCToPath(result.pagePaths[1])}), "");
}

} // namespace
