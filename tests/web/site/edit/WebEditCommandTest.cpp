#include "commands/CommandTestDoc.h"

#include "web/site/edit/IWebEditHost.h"
#include "web/site/edit/WebEditCommandDrawObject.h"
#include "web/site/edit/WebEditCommandEditHTML.h"
#include "web/site/edit/WebEditCommandSiteTree.h"
#include "web/site/edit/WebEditCommandExportOptions.h"
#include "web/site/edit/WebEditCommandFileManager.h"
#include "web/site/edit/WebEditCommandHyperlink.h"
#include "web/site/edit/WebEditCommandImageExportInfo.h"
#include "web/site/edit/WebEditCommandRobotsFile.h"
#include "web/site/edit/WebEditCommandSitemapFile.h"
#include "web/site/edit/WebEditCommandSpread.h"
#include "web/site/edit/WebEditCommandStoryHyperlink.h"
#include "web/site/edit/WebEditCommandFormatText.h"
#include "objects/text/Frame.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/story/CParaAttsDelta.h"
#include "text/CStoryProxy.h"
#include "platform/kernel/CVariant.h"
#include "text/ColourAtt.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/HyperLinkAttProxy.h"
#include "text/StoryRoot.h"
#include "web/site/edit/WebEditCommandActions.h"
#include "web/site/edit/WebEditCommandHtmlId.h"
#include "commands/objects/InsertObject.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "objects/shapes/HotSpot.h"
#include "web/export/engine/RegisterExportClasses.h"
#include "web/objects/video/VideoObject.h"
#include "web/site/walk/WebFileUpdateVisitor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes down every call, in order.
class RecordingHost : public IWebEditHost {
public:
    KendrelDoc* GetDocument() const override { return nullptr; }
    void ShowObject(DrawObject*) override { calls.push_back("show object"); }
    void ShowSpread(Spread*) override { calls.push_back("show spread"); }
    void ShowPage(Page*) override { calls.push_back("show page"); }
    unsigned GetEditCommandId(DrawObject*) override { return editId; }
    void PostCommand(unsigned id) override { calls.push_back("post " + std::to_string(id)); }
    void EditObject(DrawObject*, DrawObject** replacement) override
    {
        calls.push_back("edit object");
        *replacement = replaceWith;
    }
    void EditObjectHyperlink(DrawObject*) override { calls.push_back("edit link"); }
    void EditHtmlId(DrawObject*) override { calls.push_back("edit id"); }
    void EditWebObjectProperties(DrawObject*, int page) override
    {
        calls.push_back("web properties " + std::to_string(page));
    }
    void EditActions(DrawObject*) override { calls.push_back("actions"); }
    void EditSiteProperties(int page) override { calls.push_back("site properties " + std::to_string(page)); }
    void EditPageProperties(Spread*, int page) override { calls.push_back("page properties " + std::to_string(page)); }
    void OpenSiteManager(int page) override { calls.push_back("site manager " + std::to_string(page)); }
    void EditHtmlPageProperties(WebTreeHtmlPage*) override { calls.push_back("html page"); }
    void EditMasterPageProperties(Spread*) override { calls.push_back("master properties"); }
    void EditOffsiteLink(WebTreeExternalLink*) override { calls.push_back("offsite link"); }
    void ShowTextPosition(Story::CStory*, size_t from) override { calls.push_back("show text " + std::to_string(from)); }
    void EditTextLink(Story::CStory*, size_t from, size_t to) override
    {
        calls.push_back("edit text link " + std::to_string(from) + "-" + std::to_string(to));
    }
    bool EditTextFormat(Story::CStory*, int page, Story::CParaAttsDelta& paragraphs,
                        Story::CGlyphAttsDelta& glyphs) override
    {
        calls.push_back("text format " + std::to_string(page));
        return formatText && formatText(paragraphs, glyphs);
    }
    std::function<bool(Story::CParaAttsDelta&, Story::CGlyphAttsDelta&)> formatText;
    void EditHtmlCode(HTMLAnnotationListOwner*, DrawObject* object) override
    {
        calls.push_back(object ? "object code" : "page code");
    }
    bool EditWebExportSettings(DrawObject*, WebExportInfo& settings) override
    {
        calls.push_back("export settings");
        if (editSettings)
            editSettings(settings);
        return confirmSettings;
    }

    unsigned editId = 0;
    std::function<void(WebExportInfo&)> editSettings;
    bool confirmSettings = false;
    DrawObject* replaceWith = nullptr;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST(WebEditCommand, ObjectsAreShownBeforeTheirEditorOpens)
{
    HotSpot spot;
    RecordingHost host;
    WebEditCommandDrawObject command(&spot);
    command.Edit(host);
    EXPECT_EQ(host.calls, Calls{"show object"}) << "no edit command: nothing posted";
    host.calls.clear();
    host.editId = 41000;
    command.Edit(host);
    EXPECT_EQ(host.calls, (Calls{"show object", "post 41000"}));
}

TEST(WebEditCommand, OnlyObjectsWithTheirOwnEditorAreEditedFromTheFileList)
{
    HotSpot spot;
    VideoObject video;
    RecordingHost host;
    WebEditCommandDrawObject plain(&spot), media(&video);
    EXPECT_FALSE(plain.CanEditFromFiles());
    plain.EditFromFiles(host);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(media.CanEditFromFiles());
    media.EditFromFiles(host);
    EXPECT_EQ(host.calls, Calls{"edit object"});

    // A replaced object is the one the row stands for afterwards.
    VideoObject replacement;
    host.replaceWith = &replacement;
    media.EditFromResources(host);
    EXPECT_EQ(media.GetObject(), &replacement);
}

TEST(WebEditCommand, TheFileManagerOpensOnlyThroughEdit)
{
    RecordingHost host;
    WebEditCommandFileManager command(L"media/clip.mp4");
    EXPECT_FALSE(command.CanEditFromFiles());
    command.EditFromFiles(host);
    EXPECT_TRUE(host.calls.empty());
    command.Edit(host);
    EXPECT_EQ(host.calls, Calls{"site manager 19"});
    EXPECT_EQ(static_cast<WebEditCommandFileManager&>(*command.Clone()).GetSitePath(), L"media/clip.mp4");
}

TEST(WebEditCommand, ACopyOfTheExportOptionsOpensTheLastPageShown)
{
    HotSpot spot;
    RecordingHost host;
    WebEditCommandExportOptions command(&spot, 3);
    command.Edit(host);
    command.Clone()->Edit(host);
    EXPECT_EQ(host.calls, (Calls{"show object", "web properties 3", "show object", "web properties -1"}));
}

TEST(WebEditCommand, LinksWithoutAHyperlinkListNoFiles)
{
    HotSpot spot;
    WebEditCommandHyperlink command(&spot);
    EXPECT_FALSE(command.ListsFiles());
    Hyperlink link;
    link.SetURL(L"https://example.org/");
    spot.SetHyperlink(&link);
    EXPECT_TRUE(command.ListsFiles());
    EXPECT_TRUE(command.CanEditFromFiles());
}

class WebEditCommandFiles : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterExportClasses();
        doc.GetSiteSettings().searchEngineFlags = 12;
        for (int i = 0; i < 2; ++i) {
            auto* spread = new Spread;
            doc.InsertSpread(spread);
            spread->InsertPage(nullptr, nullptr);
            spread->LayoutPages(600000, 450000, false);
        }
    }
    std::vector<WebFileTreeItem::Kind> Kinds(WebEditCommand& command)
    {
        WebFileUpdateVisitor walk(&doc);
        command.VisitFiles(walk);
        std::vector<WebFileTreeItem::Kind> kinds;
        for (const auto& entry : walk.GetItems())
            kinds.push_back(entry.item->GetKind());
        return kinds;
    }
    KendrelDoc doc;
};

TEST_F(WebEditCommandFiles, RobotsAndSitemapRowsReportBothFilesInTheirOwnOrder)
{
    using Kind = WebFileTreeItem::Kind;
    WebEditCommandRobotsFile robots;
    WebEditCommandSitemapFile sitemap;
    EXPECT_EQ(Kinds(robots), (std::vector<Kind>{Kind::kRobot, Kind::kSitemap}));
    EXPECT_EQ(Kinds(sitemap), (std::vector<Kind>{Kind::kSitemap, Kind::kRobot}));
    RecordingHost host;
    robots.Edit(host);
    EXPECT_EQ(host.calls, Calls{"site properties 15"});
}

TEST_F(WebEditCommandFiles, APageRowReportsThePagesOwnFileOnly)
{
    auto* spot = new HotSpot;
    doc.GetSpread(1)->AppendChild(spot);
    WebEditCommandSpread page(doc.GetSpread(1), 2);
    ASSERT_EQ(Kinds(page), std::vector<WebFileTreeItem::Kind>{WebFileTreeItem::Kind::kSpread});
    RecordingHost host;
    page.EditFromFiles(host);
    EXPECT_EQ(host.calls, (Calls{"show page", "page properties 2"}));
}

} // namespace

namespace {

TEST(WebEditCommand, PictureExportSettingsChangeOnlyWhenConfirmedAsOneUndoStep)
{
    vt::test::CmdDoc d(1);
    QuickShape* shape = d.AddShape(0, CRect(0, 0, 7500, 7500));
    shape->GetWebExportInfo(true)->webPictureOption = WebExportInfo::kPictureDefault;
    RecordingHost host;
    host.editSettings = [](WebExportInfo& settings) {
        settings.webPictureOption = WebExportInfo::kUserName;
        settings.GetOutputFile().SetFileName(L"logo.png");
    };
    WebEditCommandImageExportInfo command(shape, &d.doc);

    // A cancelled sheet: its edits of the copy never reach the object.
    command.Edit(host);
    EXPECT_EQ(host.calls, (Calls{"show object", "export settings"}));
    EXPECT_EQ(shape->GetWebExportInfo(false)->webPictureOption, WebExportInfo::kPictureDefault);
    EXPECT_EQ(d.Stack().GetSize(), 0);

    host.confirmSettings = true;
    command.Edit(host);
    EXPECT_EQ(d.Stack().GetSize(), 1);
    EXPECT_EQ(shape->GetWebExportInfo(false)->webPictureOption, WebExportInfo::kUserName);
    EXPECT_EQ(shape->GetWebExportInfo(false)->GetOutputFile().GetFileName(), L"logo.png");
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(shape->GetWebExportInfo(false)->webPictureOption, WebExportInfo::kPictureDefault);
    EXPECT_TRUE(shape->GetWebExportInfo(false)->GetOutputFile().GetFileName().empty());
    EXPECT_EQ(d.Stack().GetSize(), 0) << "one step in all";
}

} // namespace

namespace {

// What an update walk over one row reports: folder and name of each file.
std::vector<std::wstring> FilesOf(WebEditCommand& command, KendrelDoc* document)
{
    WebFileUpdateVisitor walk(document);
    command.VisitFiles(walk);
    std::vector<std::wstring> files;
    for (const auto& entry : walk.GetItems())
        files.push_back(entry.folder + entry.item->GetDisplayText());
    return files;
}

TEST(WebEditCommand, SiteStructureRowsEditTheirSheetAndNameTheirOwnFile)
{
    KendrelDoc doc;
    RecordingHost host;
    WebTreeHtmlPage page(&doc, 1);
    page.GetOutputFile().SetSavedPath(L"extra/");
    page.GetOutputFile().SetFileName(L"order.html");
    WebEditCommandHtmlPage pageRow(&page);
    EXPECT_FALSE(pageRow.CanShow());
    pageRow.EditFromFiles(host);
    EXPECT_EQ(FilesOf(pageRow, &doc), std::vector<std::wstring>{L"extra/order.html"});

    Kernel::CPtr<FileResource> price(new FileResource);
    price->SetFileName(L"/tmp/Price List.pdf");
    WebTreeExternalLink toFile(&doc), toAddress(&doc);
    auto fileLink = std::make_unique<Hyperlink>();
    fileLink->SetFile(price.get(), L"docs/");
    toFile.SetHyperlink(std::move(fileLink));
    auto addressLink = std::make_unique<Hyperlink>();
    addressLink->SetURL(L"https://example.org/");
    toAddress.SetHyperlink(std::move(addressLink));
    WebEditCommandOffsitePage fileRow(&toFile), addressRow(&toAddress);
    fileRow.Edit(host);
    EXPECT_EQ(FilesOf(fileRow, &doc), std::vector<std::wstring>{L"docs/Price List.pdf"});
    EXPECT_TRUE(FilesOf(addressRow, &doc).empty());
    EXPECT_EQ(host.calls, (Calls{"html page", "offsite link"}));
}

TEST(WebEditCommand, HtmlCodeRowsShowTheObjectAndNameTheFilesTheCodeBrings)
{
    RegisterExportClasses();
    KendrelDoc doc;
    HotSpot spot;
    Kernel::CPtr<FileResource> script(new FileResource);
    script->SetFileName(L"/tmp/menu.js");
    WebOutputFile where;
    where.SetSavedPath(L"vtscripts/");
    spot.AddResourcePair(std::make_unique<ResourceOutputPair>(script, &where));
    WebEditCommandEditHTML row(&spot, &spot);
    RecordingHost host;
    row.Edit(host);
    EXPECT_EQ(host.calls, (Calls{"show object", "object code"}));
    EXPECT_EQ(FilesOf(row, &doc), std::vector<std::wstring>{L"vtscripts/menu.js"});

    // A page's code shows nothing first.
    WebEditCommandEditHTML pageCode(nullptr, &spot);
    host.calls.clear();
    pageCode.Edit(host);
    EXPECT_FALSE(pageCode.CanShow());
    EXPECT_EQ(host.calls, Calls{"page code"});
}

} // namespace

namespace {

TEST(WebEditCommand, AMasterIsShownAtItsFirstPageThenEditedEvenFromTheFileList)
{
    Spread master;
    master.InsertPage(nullptr, nullptr);
    RecordingHost host;
    WebEditCommandMasterSpread row(&master);
    row.EditFromFiles(host);
    EXPECT_EQ(host.calls, (Calls{"show page", "master properties"}));
    auto copy = row.Clone();
    host.calls.clear();
    copy->Edit(host);
    EXPECT_EQ(host.calls, (Calls{"show page", "master properties"}));
    WebEditCommandMasterSpread none(nullptr);
    host.calls.clear();
    none.Edit(host);
    EXPECT_TRUE(host.calls.empty());
}

} // namespace

namespace {

TEST(WebEditCommand, RowsOfAnObjectThatUndoDeletedDoNothing)
{
    vt::test::CmdDoc d(1);
    auto* shape = new QuickShape();
    shape->InitialiseInRect(CRect(0, 0, 1000, 1000));
    shape->SetFragment(6831, L"<!--code-->");
    d.Run(Kernel::CPtr<DocumentCmd>(new InsertObject(shape, d.PageSpread(0)->GetTopLayer())));
    Spread* page = d.PageSpread(0);

    std::vector<std::unique_ptr<WebEditCommand>> rows;
    rows.push_back(std::make_unique<WebEditCommandDrawObject>(shape));
    rows.push_back(std::make_unique<WebEditCommandHyperlink>(shape));
    rows.push_back(std::make_unique<WebEditCommandHtmlId>(shape));
    rows.push_back(std::make_unique<WebEditCommandActions>(shape));
    rows.push_back(std::make_unique<WebEditCommandEditHTML>(shape, shape));
    rows.push_back(std::make_unique<WebEditCommandExportOptions>(shape, 2));
    rows.push_back(std::make_unique<WebEditCommandImageExportInfo>(shape, &d.doc));
    for (const auto& row : rows)
        EXPECT_TRUE(row->CanEdit());

    // Undone, then a new edit drops the redo step and the object with it.
    ASSERT_TRUE(d.Stack().Undo());
    d.Run(Kernel::CPtr<DocumentCmd>(new InsertObject(new QuickShape(), page->GetTopLayer())));

    RecordingHost host;
    host.editId = 41000;
    host.confirmSettings = true;
    for (const auto& row : rows) {
        std::unique_ptr<WebEditCommand> copy = row->Clone();
        for (WebEditCommand* command : {row.get(), copy.get()}) {
            EXPECT_FALSE(command->CanShow());
            EXPECT_FALSE(command->CanEdit() && command->CanEditFromFiles());
            command->Show(host);
            command->Edit(host);
            command->EditFromFiles(host);
            command->EditFromResources(host);
            EXPECT_TRUE(FilesOf(*command, &d.doc).empty());
        }
    }
    EXPECT_TRUE(host.calls.empty()) << host.calls.front();
    EXPECT_EQ(static_cast<WebEditCommandDrawObject&>(*rows[0]).GetObject(), nullptr);
}

TEST(WebEditCommand, RowsOfDeletedPagesAndSiteNodesDoNothing)
{
    KendrelDoc doc;
    auto* spread = new Spread;
    spread->InsertPage(nullptr, nullptr);
    auto* master = new Spread;
    auto* htmlPage = new WebTreeHtmlPage();
    auto* offsite = new WebTreeExternalLink(&doc);
    std::vector<std::unique_ptr<WebEditCommand>> rows;
    rows.push_back(std::make_unique<WebEditCommandSpread>(spread, 1));
    rows.push_back(std::make_unique<WebEditCommandMasterSpread>(master));
    rows.push_back(std::make_unique<WebEditCommandHtmlPage>(htmlPage));
    rows.push_back(std::make_unique<WebEditCommandOffsitePage>(offsite));
    rows.push_back(std::make_unique<WebEditCommandEditHTML>(nullptr, htmlPage));
    delete spread;
    delete master;
    delete htmlPage;
    delete offsite;
    RecordingHost host;
    for (const auto& row : rows) {
        row->Show(host);
        row->Edit(host);
        row->EditFromFiles(host);
        EXPECT_FALSE(row->CanShow());
        EXPECT_TRUE(FilesOf(*row, &doc).empty());
    }
    EXPECT_TRUE(host.calls.empty()) << host.calls.front();
}

} // namespace

namespace {

TEST(WebEditCommand, ATextLinkRowShowsItsRunEditsItsLinkAndNamesItsFileWhileTheTextIsThere)
{
    RegisterExportClasses();
    KendrelDoc doc;
    StoryRoot root(nullptr, nullptr);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"Get the price list.");
    Kernel::CPtr<FileResource> prices(new FileResource);
    prices->SetFileName(L"/tmp/Prices.pdf");
    WebOutputFile where;
    where.SetSavedPath(L"docs/");
    Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy(HyperLinkAttProxy::kLinkFile));
    link->SetFile(ResourceOutputPair(prices, &where));
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(Story::GlyphAttNo::kHyperlink, link.get());
    story->ApplyDelta(8, 18, delta);

    WebEditCommandStoryHyperlink row(story.get(), 8, 18), plain(story.get(), 0, 3);
    RecordingHost host;
    row.Edit(host);
    EXPECT_EQ(host.calls, (Calls{"show text 8", "edit text link 8-18"}));
    EXPECT_EQ(FilesOf(*row.Clone(), &doc), std::vector<std::wstring>{L"docs/Prices.pdf"});
    EXPECT_TRUE(FilesOf(plain, &doc).empty()) << "text without a file link";

    // Text taken out of the document, or cut shorter than the run: nothing.
    WebEditCommandStoryHyperlink beyond(story.get(), 8, 40);
    EXPECT_FALSE(beyond.CanEdit());
    root.Remove(story.get());
    host.calls.clear();
    row.Edit(host);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(row.CanShow());
    EXPECT_TRUE(FilesOf(row, &doc).empty());
}

} // namespace

namespace {

TEST(WebEditCommand, TextFormatEditsAreOneUndoStepAndKeepHtmlTextToWhatHtmlShows)
{
    vt::test::CmdDoc d(1);
    Frame* frame = d.AddFrame(0, CRect(0, 0, 300000, 100000), L"plain words");
    auto* story = dynamic_cast<CStoryProxy*>(frame->GetStory(0));
    ASSERT_NE(story, nullptr);
    story->SetHtmlText(true);
    const auto boldAt = [story](size_t at) {
        const CVariant* bold = story->GetGlyphAtts(at)->Get(Story::GlyphAttNo::kBold);
        return bold && bold->ToInt() == 1;
    };

    WebEditCommandFormatText row(frame, 3, &d.doc);
    RecordingHost host;
    row.Edit(host);
    EXPECT_EQ(host.calls, (Calls{"show object", "text format 3"})) << "cancelled";
    EXPECT_EQ(d.Stack().GetSize(), 0);

    // Bold and a gradient colour: the gradient cannot be HTML text.
    host.formatText = [](Story::CParaAttsDelta&, Story::CGlyphAttsDelta& glyphs) {
        glyphs.Add(Story::GlyphAttNo::kBold, CVariant(1));
        glyphs.AddAtt(Story::GlyphAttNo::kColour, new ColourAtt(OrvelGDI::CFillLinear()));
        return true;
    };
    row.Edit(host);
    ASSERT_EQ(d.Stack().GetSize(), 1);
    EXPECT_EQ(d.Stack().GetUndo(0), L"Text Formatting");
    EXPECT_TRUE(boldAt(4));
    const auto* colour = dynamic_cast<const ColourAtt*>(story->GetGlyphAtts(4)->GetAtt(Story::GlyphAttNo::kColour));
    ASSERT_NE(colour, nullptr);
    EXPECT_TRUE(colour->GetFill()->IsSolid());
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_FALSE(boldAt(4));

    // A paragraph change names the step after paragraphs.
    host.formatText = [](Story::CParaAttsDelta& paragraphs, Story::CGlyphAttsDelta&) {
        paragraphs.Add(Story::ParaAttNo::kSpaceAfter, CVariant(6000));
        return true;
    };
    row.Edit(host);
    EXPECT_EQ(d.Stack().GetUndo(0), L"Paragraph Formatting");

    // Not a text object, or deleted: nothing.
    HotSpot spot;
    WebEditCommandFormatText notText(&spot, 0, &d.doc);
    host.calls.clear();
    notText.Edit(host);
    EXPECT_TRUE(host.calls.empty());
}

} // namespace
