// The rows of the site file tree: what each says of its file, and each
// rename or move as one undoable step that the export then follows, with
// the refusals the user is told about.
#include "commands/CommandTestDoc.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebPageProperties.h"
#include "document/rss/CRSSFeeds.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/HotSpot.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/HyperLinkAttProxy.h"
#include "text/StoryRoot.h"
#include "web/export/engine/DocumentExportSettings.h"
#include "web/export/engine/RegisterExportClasses.h"
#include "web/export/engine/SitePublisher.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/site/edit/WebEditCommandRSS.h"
#include "web/site/edit/WebEditCommandSiteTree.h"
#include "web/site/edit/WebEditCommandStoryHyperlink.h"
#include "web/site/filetree/EnsureSiteFolders.h"
#include "web/site/filetree/InstallWebFileTreeItems.h"
#include "web/site/filetree/WebFileTreeItemDir.h"
#include "web/site/files/SiteFolders.h"
#include "web/site/files/WebSiteDirectory.h"
#include "web/site/walk/WebFileDirUpdateVisitor.h"
#include "web/site/walk/WebFileUpdateVisitor.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Kind = WebFileTreeItem::Kind;

Kernel::CPtr<OrvelGDI::BitmapResource> Picture(const wchar_t* name)
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(4, 4, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    resource->SetFileName(name);
    return resource;
}

// What the user was told, and the answers given to questions.
struct Told {
    std::vector<std::wstring> warnings;
    WebFileTreeItem::Ui Ui()
    {
        WebFileTreeItem::Ui ui;
        ui.warn = [this](const std::wstring& text) { warnings.push_back(text); };
        ui.confirm = [](const std::wstring&) { return true; };
        ui.askLowerCase = [](const std::wstring&) { return 0; };
        return ui;
    }
};

class WebFileTreeItems : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterExportClasses();
        InstallWebFileTreeItems();
    }

    void SetUp() override
    {
        d.doc.GetSiteSettings().searchEngineFlags = 12;
        d.PageSpread(0)->GetWebPageProperties().SetPageName(L"Home");
        d.PageSpread(1)->GetWebPageProperties().SetPageName(L"About");
        d.PageSpread(1)->GetWebPageProperties().SetFileName(L"about.html");
        picture = new BitmapObject(Picture(L"/p/Logo Big.png").get());
        picture->InitialiseInRect(CRect(0, 0, 7500, 7500));
        picture->SetObjectName(L"Logo");
        d.PageSpread(0)->GetTopLayer()->AppendChild(picture);

        Kernel::CPtr<FileResource> brochure(new FileResource);
        brochure->SetFileName(L"/tmp/Brochure.pdf");
        spot = new HotSpot;
        spot->InitialiseInRect(CRect(0, 0, 7500, 7500));
        spot->SetObjectName(L"Spot");
        Hyperlink toFile;
        toFile.SetFile(brochure.get(), L"");
        spot->SetHyperlink(&toFile);
        d.PageSpread(1)->GetTopLayer()->AppendChild(spot);
    }

    // The walk's item of a kind (the first reported).
    std::unique_ptr<WebFileTreeItem> Item(Kind kind, int nth = 0)
    {
        WebFileUpdateVisitor walk(&d.doc);
        walk.Run();
        for (auto& reported : walk.GetItems())
            if (reported.item && reported.item->GetKind() == kind && nth-- == 0)
                return std::move(reported.item);
        return nullptr;
    }

    vt::test::CmdDoc d{2};
    BitmapObject* picture = nullptr;
    HotSpot* spot = nullptr;
    Told told;
};

TEST_F(WebFileTreeItems, EachRowSaysWhatItsFileIsForAndWhatMayBeDone)
{
    struct Row {
        Kind kind;
        int nth;
        const wchar_t* text;
        const wchar_t* description;
        int image;
        bool move, rename, changeExtension;
        const wchar_t* allowed;
        const wchar_t* defaultExtension;
    };
    const Row rows[] = {
        {Kind::kSpread, 0, L"index.html", L"Home", 4, true, true, true,
         L"html,htm,xhtml,shtml,php,asp,aspx,jsp,pl,cfm", L"html"},
        {Kind::kSpread, 1, L"about.html", L"About", 3, true, true, true,
         L"html,htm,xhtml,shtml,php,asp,aspx,jsp,pl,cfm", L"html"},
        {Kind::kHyperlinkedFile, 0, L"Brochure.pdf", L"File linked from Spot", 2, true, true, true, L"", L""},
        {Kind::kSitemap, 0, L"sitemap.xml", L"Search Engine Sitemap File", 10, false, true, false, L"xml", L"xml"},
        {Kind::kRobot, 0, L"robots.txt", L"Search Engine Robots File", 11, false, false, true, L"", L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        auto item = Item(row.kind, row.nth);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetDisplayText(), row.text);
        EXPECT_EQ(item->GetDescription(), row.description);
        int image = 0, selected = 0;
        item->GetImages(image, selected);
        EXPECT_EQ(image, row.image);
        EXPECT_EQ(item->CanMove(), row.move);
        EXPECT_EQ(item->CanRename(), row.rename);
        EXPECT_EQ(item->CanChangeExtension(), row.changeExtension);
        std::wstring allowed, extension;
        item->GetExtensionRules(allowed, extension);
        EXPECT_EQ(allowed, row.allowed);
        EXPECT_EQ(extension, row.defaultExtension);
        EXPECT_NE(item->GetEditCommand(), nullptr);
    }
}

TEST_F(WebFileTreeItems, APicturesSettingsTakeItsNewNameAndFolder)
{
    WebExportInfo* placed = picture->GetWebExportInfo(true);
    placed->webPictureOption = WebExportInfo::kUserName;
    placed->GetOutputFile().SetSavedPath(L"vtimages/");
    placed->GetOutputFile().SetFileName(L"logo-big.png");
    auto item = Item(Kind::kDrawObject);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetDisplayText(), L"logo-big.png");
    EXPECT_EQ(item->GetDescription(), L"Object Logo");
    std::wstring allowed, extension;
    item->GetExtensionRules(allowed, extension);
    EXPECT_EQ(allowed, L"gif;png;jpg;jpeg");
    EXPECT_EQ(extension, L"png");
    ASSERT_TRUE(item->CanRename());
    const int steps = d.Stack().GetSize();
    ASSERT_TRUE(item->Rename(L"logo.png", {}, told.Ui()));
    EXPECT_EQ(d.Stack().GetSize(), steps + 1) << "one undoable step";
    EXPECT_EQ(d.Stack().GetUndo(0), L"Edit Export Options");
    const WebExportInfo* settings = picture->GetWebExportInfo();
    EXPECT_EQ(settings->webPictureOption, WebExportInfo::kUserName);
    EXPECT_EQ(settings->GetOutputFile().GetFileName(), L"logo.png");
    EXPECT_EQ(settings->GetOutputFile().GetSavedPath(), L"vtimages/");

    auto moved = Item(Kind::kDrawObject);
    ASSERT_TRUE(moved->MoveTo(GetSiteRootFolder(&d.doc)->FindChild(L"vtscripts"), told.Ui()));
    EXPECT_EQ(picture->GetWebExportInfo()->GetOutputFile().GetSavedPath(), L"vtscripts/");
    EXPECT_EQ(picture->GetWebExportInfo()->GetOutputFile().GetFileName(), L"logo.png");

    ASSERT_TRUE(d.Stack().Undo());
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(picture->GetWebExportInfo()->GetOutputFile().GetFileName(), L"logo-big.png");
    EXPECT_EQ(picture->GetWebExportInfo()->GetOutputFile().GetSavedPath(), L"vtimages/");
    EXPECT_TRUE(told.warnings.empty());
}

TEST_F(WebFileTreeItems, ALinkedFileAndAPageMoveAndRenameAsOneStepEach)
{
    WebSiteDirectory* root = GetSiteRootFolder(&d.doc);
    auto* docs = new WebSiteDirectory(WebSiteDirectory::kUser, L"docs");
    root->AppendChild(docs);

    auto linked = Item(Kind::kHyperlinkedFile);
    ASSERT_TRUE(linked->MoveTo(docs, told.Ui()));
    EXPECT_EQ(spot->GetHyperlink()->GetOutputFile().GetSavedPath(), L"docs/");
    ASSERT_TRUE(Item(Kind::kHyperlinkedFile)->Rename(L"guide.pdf", {}, told.Ui()));
    EXPECT_EQ(Item(Kind::kHyperlinkedFile)->GetDisplayText(), L"guide.pdf");

    auto about = Item(Kind::kSpread, 1);
    ASSERT_TRUE(about->MoveTo(docs, told.Ui()));
    EXPECT_EQ(d.PageSpread(1)->GetWebPageProperties().GetWebSiteDirConn().GetSavedPath(), L"docs/");
    // Another page writes index.html into the root, not into docs/.
    ASSERT_TRUE(Item(Kind::kSpread, 1)->Rename(L"index.html", {}, told.Ui()));
    EXPECT_EQ(d.PageSpread(1)->GetWebPageProperties().GetFileName(), L"index.html");
    EXPECT_EQ(d.Stack().GetUndo(0), L"Set page file name");

    ASSERT_TRUE(d.Stack().Undo());
    ASSERT_TRUE(d.Stack().Undo());
    ASSERT_TRUE(d.Stack().Undo());
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(spot->GetHyperlink()->GetOutputFile().GetSavedPath(), L"");
    EXPECT_EQ(spot->GetHyperlink()->GetOutputFile().GetFileName(), L"");
    EXPECT_EQ(d.PageSpread(1)->GetWebPageProperties().GetWebSiteDirConn().GetSavedPath(), L"");
    EXPECT_EQ(d.PageSpread(1)->GetWebPageProperties().GetFileName(), L"about.html");
    EXPECT_TRUE(told.warnings.empty());
}

TEST_F(WebFileTreeItems, RefusedNamesChangeNothingAndTellTheUserWhy)
{
    const int steps = d.Stack().GetSize();
    // A page may not write the file another page writes, whatever the case.
    EXPECT_FALSE(Item(Kind::kSpread, 1)->Rename(L"INDEX.html", {}, told.Ui()));
    ASSERT_EQ(told.warnings.size(), 1u);
    EXPECT_NE(told.warnings[0].find(L"INDEX.html"), std::wstring::npos);

    const std::pair<const wchar_t*, const wchar_t*> sitemapNames[] = {
        {L"", L"You must choose a name for the file"},
        {L"map?.xml", L"This filename includes invalid characters"},
        {L".xml", L"Please include at least one character before the '.xml' extension"},
    };
    for (const auto& [name, message] : sitemapNames) {
        told.warnings.clear();
        EXPECT_FALSE(Item(Kind::kSitemap)->Rename(name, {}, told.Ui())) << name;
        EXPECT_EQ(told.warnings, std::vector<std::wstring>{message});
    }
    EXPECT_EQ(d.Stack().GetSize(), steps);

    ASSERT_TRUE(Item(Kind::kSitemap)->Rename(L" map.xml ", {}, told.Ui()));
    EXPECT_EQ(Item(Kind::kSitemap)->GetDisplayText(), L"map.xml");
    // Published under that name, and the robots file points at it.
    d.doc.GetSiteSettings().siteBaseUrl = L"https://example.org/";
    vt::test::TempDir out;
    const PublishResult published = PublishSiteToFolder(&d.doc, out.Path(), MakeDocumentExportSettings(d.doc));
    ASSERT_TRUE(published.exported);
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "map.xml"));
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "sitemap.xml"));
    std::ifstream robots(out.Path() / "robots.txt");
    const std::string text((std::istreambuf_iterator<char>(robots)), {});
    EXPECT_NE(text.find("Sitemap: https://example.org/map.xml"), std::string::npos) << text;
    EXPECT_FALSE(Item(Kind::kRobot)->Rename(L"bots.txt", {}, told.Ui()));
    EXPECT_FALSE(Item(Kind::kRobot)->MoveTo(GetSiteRootFolder(&d.doc)->FindChild(L"vtimages"), told.Ui()));
}

TEST_F(WebFileTreeItems, FoldersKeepTheRootFixedAndTheChosenFoldersUndeletable)
{
    WebSiteDirectory* root = GetSiteRootFolder(&d.doc);
    WebSiteDirectory* images = root->FindChild(L"vtimages");
    auto* other = new WebSiteDirectory(WebSiteDirectory::kUser, L"Other");
    root->AppendChild(other);
    auto* inner = new WebSiteDirectory(WebSiteDirectory::kUser, L"inner");
    other->AppendChild(inner);

    struct FolderRow {
        WebSiteDirectory* folder;
        const wchar_t* description;
        int image;
        bool move, rename, remove;
    };
    const FolderRow rows[] = {
        {root, L"", 1, false, false, false},
        {images, L"Directory for images", 5, true, true, false},
        {root->FindChild(L"vtscripts"), L"Directory for script files", 6, true, true, false},
        {other, L"Directory", 1, true, true, true},
    };
    for (const FolderRow& row : rows) {
        WebFileTreeItemDir item(&d.doc, row.folder);
        SCOPED_TRACE(item.GetDisplayText());
        EXPECT_TRUE(item.IsFolder());
        EXPECT_EQ(item.GetDescription(), row.description);
        int image = 0, selected = 0;
        item.GetImages(image, selected);
        EXPECT_EQ(image, row.image);
        EXPECT_EQ(item.CanMove(), row.move);
        EXPECT_EQ(item.CanRename(), row.rename);
        EXPECT_EQ(item.CanDelete(), row.remove);
    }

    WebFileTreeItemDir item(&d.doc, other);
    const int steps = d.Stack().GetSize();
    EXPECT_FALSE(item.MoveTo(other, told.Ui()));
    EXPECT_TRUE(told.warnings.empty()) << "onto itself: nothing, silently";
    EXPECT_FALSE(item.MoveTo(inner, told.Ui()));
    EXPECT_EQ(told.warnings, std::vector<std::wstring>{L"You cannot move a folder into one of its own children"});
    told.warnings.clear();
    const auto taken = [](const std::wstring& name) { return name == L"vtimages"; };
    EXPECT_FALSE(item.Rename(L"vtimages", taken, told.Ui()));
    EXPECT_EQ(told.warnings, std::vector<std::wstring>{L"An item with that name already exists"});
    EXPECT_FALSE(WebFileTreeItemDir(&d.doc, root).Rename(L"top", taken, told.Ui()));
    EXPECT_EQ(d.Stack().GetSize(), steps);

    told.warnings.clear();
    const auto everything = [](const std::wstring&) { return true; };
    ASSERT_TRUE(item.Rename(L"OTHER", everything, told.Ui())) << "its own name in other letters";
    EXPECT_EQ(other->GetName(), L"OTHER");
    ASSERT_TRUE(item.MoveTo(images, told.Ui()));
    EXPECT_EQ(WebSiteDirectory::GetUrlPath(inner), L"vtimages/OTHER/inner/");
    EXPECT_TRUE(told.warnings.empty());
    ASSERT_TRUE(d.Stack().Undo());
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(WebSiteDirectory::GetUrlPath(inner), L"Other/inner/");
}

} // namespace

namespace {

TEST_F(WebFileTreeItems, ATypedPathGetsItsMissingFoldersEachAsAnUndoableStep)
{
    WebSiteDirectory* root = GetSiteRootFolder(&d.doc);
    const int steps = d.Stack().GetSize();
    std::vector<std::wstring> asked;
    const auto lower = [&asked](const std::wstring& question) {
        asked.push_back(question);
        return 1;
    };
    ASSERT_TRUE(EnsureSiteFolders(d.doc, L"a//Media/f.txt", lower));
    ASSERT_NE(root->FindByPath(L"a/media/"), nullptr);
    EXPECT_EQ(root->FindByPath(L"a/media/")->GetName(), L"media") << "lower-cased as the user agreed";
    EXPECT_EQ(root->FindByPath(L"a/media/f.txt/"), nullptr) << "the last part is the file";
    EXPECT_EQ(d.Stack().GetSize(), steps + 2);
    EXPECT_EQ(asked.size(), 1u);

    // Existing folders (in any case) are used; a cancelled question asks no
    // more for the path, and the folders are still made as typed.
    asked.clear();
    const auto cancel = [&asked](const std::wstring& question) {
        asked.push_back(question);
        return -1;
    };
    ASSERT_TRUE(EnsureSiteFolders(d.doc, L"A/MEDIA/Clips/Big/x.mp4", cancel));
    EXPECT_EQ(asked.size(), 1u);
    ASSERT_NE(root->FindByPath(L"a/media/Clips/Big/"), nullptr);
    EXPECT_EQ(root->FindByPath(L"a/media/Clips/Big/")->GetName(), L"Big");
    EXPECT_EQ(d.Stack().GetSize(), steps + 4);

    // A name no server can hold is not made, and says so.
    EXPECT_FALSE(EnsureSiteFolders(d.doc, L"b/../c/f.txt", {}));
    EXPECT_NE(root->FindChild(L"b"), nullptr) << "what was made before stays";
    EXPECT_EQ(root->FindChild(L"c"), nullptr);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(root->FindChild(L"b"), nullptr);
}

} // namespace

namespace {

TEST_F(WebFileTreeItems, FeedRowsOpenTheEditorOfTheirFeedChannelOrArticle)
{
    auto feeds = std::make_unique<CRSSFeeds>();
    CRSSFeed* feed = feeds->AddFeed();
    feed->GetOutputFile().SetFileName(L"news.xml");
    Kernel::CPtr<FileResource> logo(new FileResource);
    logo->SetFileName(L"/tmp/logo.png");
    for (int c = 0; c < 2; ++c) {
        auto image = std::make_unique<Hyperlink>();
        image->SetFile(logo.get(), L"");
        CRSSChannel* channel = feed->AddChannel();
        channel->SetTitle(c == 0 ? L"Daily" : L"Weekly");
        channel->ExchangeImageLink(std::move(image));
    }
    d.doc.SetRSSFeeds(std::move(feeds));

    auto row = Item(Kind::kRSSFeed);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetDisplayText(), L"news.xml");
    EXPECT_EQ(row->GetDescription(), L"RSS Feed Daily") << "named by its first channel";
    EXPECT_NE(dynamic_cast<WebEditCommandRSSFeed*>(row->GetEditCommand()), nullptr);
    // The feed's own file is renamed and moved, each one undo step.
    CRSSFeed* held = dynamic_cast<CRSSFeeds*>(d.doc.GetRSSFeeds())->GetFeed(0);
    ASSERT_TRUE(row->CanRename());
    ASSERT_TRUE(row->CanMove());
    ASSERT_TRUE(row->Rename(L"daily.xml", nullptr, told.Ui()));
    EXPECT_EQ(held->GetOutputFile().GetFileName(), L"daily.xml");
    ASSERT_TRUE(row->MoveTo(GetSiteRootFolder(&d.doc)->FindChild(L"vtscripts"), told.Ui()));
    EXPECT_EQ(held->GetOutputFile().GetSavedPath(), L"vtscripts/");
    // Renaming its folder takes the feed's file along (it kept the old path).
    WebFileDirUpdateVisitor folderRenamed(&d.doc, L"vtscripts/", L"js/");
    folderRenamed.Run();
    EXPECT_EQ(held->GetOutputFile().GetSavedPath(), L"js/");
    d.Stack().Undo();
    d.Stack().Undo();
    EXPECT_EQ(held->GetOutputFile().GetFileName(), L"news.xml");
    EXPECT_EQ(held->GetOutputFile().GetSavedPath(), L"");

    auto first = Item(Kind::kRSSChannelImage, 0);
    auto second = Item(Kind::kRSSChannelImage, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(dynamic_cast<WebEditCommandRSSChannel*>(first->GetEditCommand()), nullptr);
    EXPECT_TRUE(first->GetEditCommand()->CanEditFromFiles());
    EXPECT_EQ(second->GetDescription(), L"RSS Channel Weekly Image");
    EXPECT_FALSE(first->IsSame(*second)) << "two channels' pictures are two rows";
    EXPECT_TRUE(first->IsSame(*Item(Kind::kRSSChannelImage, 0)));
}

TEST_F(WebFileTreeItems, ATextLinksFileIsRenamedAndMovedThroughItsRun)
{
    StoryRoot root(nullptr, nullptr);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"read the guide now");
    d.doc.SetStoryRoot(&root);
    Kernel::CPtr<FileResource> guide(new FileResource);
    guide->SetFileName(L"/tmp/Guide.pdf");
    Hyperlink toFile;
    toFile.SetFile(guide.get(), L"");
    Kernel::CPtr<HyperLinkAttProxy> att(new HyperLinkAttProxy(&toFile));
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(Story::GlyphAttNo::kHyperlink, att.get());
    story->ApplyDelta(5, 14, delta);
    auto fileOf = [&](size_t at) {
        const auto atts = story->GetGlyphAtts(at);
        const auto* link = dynamic_cast<const HyperLinkAttProxy*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink));
        return link ? link->GetFile().GetOutputFile() : WebOutputFile();
    };

    auto row = Item(Kind::kHyperlinkedTextFile);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetDescription(), L"File linked from overflowed text") << "no frame shows this text";
    EXPECT_NE(dynamic_cast<WebEditCommandStoryHyperlink*>(row->GetEditCommand()), nullptr);
    ASSERT_TRUE(row->CanRename());
    ASSERT_TRUE(row->Rename(L"manual.pdf", {}, told.Ui()));
    ASSERT_TRUE(row->MoveTo(GetSiteRootFolder(&d.doc)->FindChild(L"vtimages"), told.Ui()));
    // Every character of the run carries the changed link.
    for (size_t at : {5u, 13u}) {
        EXPECT_EQ(fileOf(at).GetFileName(), L"manual.pdf") << at;
        EXPECT_EQ(fileOf(at).GetSavedPath(), L"vtimages/") << at;
    }
    EXPECT_EQ(Item(Kind::kHyperlinkedTextFile)->GetDisplayText(), L"manual.pdf");
    ASSERT_TRUE(d.Stack().Undo());
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(fileOf(5).GetFileName(), L"");
    EXPECT_EQ(fileOf(5).GetSavedPath(), L"");

    // A run that no longer carries one link is refused.
    Story::CGlyphAttsDelta none;
    Kernel::CPtr<HyperLinkAttProxy> plain(new HyperLinkAttProxy(nullptr));
    none.AddAtt(Story::GlyphAttNo::kHyperlink, plain.get());
    story->ApplyDelta(9, 10, none);
    EXPECT_FALSE(row->Rename(L"other.pdf", {}, told.Ui()));
    d.Stack().Clear();
    d.doc.SetStoryRoot(nullptr);
}

TEST_F(WebFileTreeItems, SiteStructureRowsOpenTheirNodesEditors)
{
    RegisterSiteTreeClasses();
    WebSiteProperties* site = WebSiteProperties::Ensure(d.doc);
    auto* html = new WebTreeHtmlPage(nullptr, 1);
    html->SetTitle(L"Extra");
    html->GetOutputFile().SetFileName(L"extra.html");
    site->GetRoot().AppendChild(html);
    auto* offsite = new WebTreeExternalLink(&d.doc);
    Kernel::CPtr<FileResource> sheet(new FileResource);
    sheet->SetFileName(L"/tmp/Sheet.pdf");
    auto link = std::make_unique<Hyperlink>();
    link->SetFile(sheet.get(), L"");
    offsite->SetHyperlink(std::move(link));
    site->GetRoot().AppendChild(offsite);

    auto page = Item(Kind::kHtmlPage);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(dynamic_cast<WebEditCommandHtmlPage*>(page->GetEditCommand()), nullptr);
    EXPECT_EQ(page->GetDescription(), L"HTML Page Extra");
    auto away = Item(Kind::kOffsitePage);
    ASSERT_NE(away, nullptr);
    EXPECT_NE(dynamic_cast<WebEditCommandOffsitePage*>(away->GetEditCommand()), nullptr);
    ASSERT_TRUE(away->Rename(L"sheet.pdf", {}, told.Ui()));
    EXPECT_EQ(offsite->GetHyperlink()->GetOutputFile().GetFileName(), L"sheet.pdf");

    // A node deleted before its editor was asked for gives none.
    auto later = Item(Kind::kHtmlPage);
    Tree::RemoveFromTree(html);
    EXPECT_EQ(later->GetEditCommand(), nullptr);
}

} // namespace
