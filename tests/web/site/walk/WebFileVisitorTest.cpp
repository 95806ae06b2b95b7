#include "web/site/walk/WebFileDirUpdateVisitor.h"
#include "web/site/walk/WebFileUpdateVisitor.h"
#include "web/site/walk/WebHyperlinkTargetVisitor.h"
#include "web/KindStandIns.h"

#include "attributes/Hyperlink.h"
#include "attributes/HyperlinkTarget.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebPageProperties.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/HotSpot.h"
#include "platform/story/CFactory.h"
#include "text/StoryRoot.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "text/HyperLinkAttProxy.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "web/export/engine/RegisterExportClasses.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Kind = WebFileTreeItem::Kind;

Kernel::CPtr<OrvelGDI::BitmapResource> Picture()
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(4, 4, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    return resource;
}

// A two-page site: a picture the user named and placed, a picture the
// export names itself, a link to a file and a link to a picture.
class WebFileWalkTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterExportClasses();
        doc.GetSiteSettings().searchEngineFlags = 0;
        for (int i = 0; i < 2; ++i) {
            auto* spread = new Spread;
            doc.InsertSpread(spread);
            spread->InsertPage(nullptr, nullptr);
            spread->LayoutPages(600000, 450000, false);
            pages.push_back(spread);
        }
        pages[1]->GetWebPageProperties().SetFileName(L"about.html");
        pages[1]->GetWebPageProperties().GetWebSiteDirConn().SetSavedPath(L"a/");

        named = new BitmapObject(Picture().get());
        named->InitialiseInRect(CRect(0, 0, 7500, 7500));
        WebExportInfo* settings = named->GetWebExportInfo(true);
        settings->webPictureOption = WebExportInfo::kUserName;
        settings->GetOutputFile().SetSavedPath(L"a/c/");
        settings->GetOutputFile().SetFileName(L"logo.png");
        pages[0]->AppendChild(named);

        unnamed = new BitmapObject(Picture().get());
        unnamed->InitialiseInRect(CRect(0, 0, 7500, 7500));
        unnamed->GetWebExportInfo(true)->webPictureOption = WebExportInfo::kUserFormat;
        unnamed->GetWebExportInfo(false)->GetOutputFile().SetSavedPath(L"a/");
        pages[0]->AppendChild(unnamed);

        Kernel::CPtr<FileResource> brochure(new FileResource);
        brochure->SetFileName(L"/tmp/Brochure.pdf");
        fileSpot = new HotSpot;
        fileSpot->InitialiseInRect(CRect(0, 0, 7500, 7500));
        Hyperlink toFile;
        toFile.SetFile(brochure.get(), L"ab/");
        fileSpot->SetHyperlink(&toFile);
        pages[1]->AppendChild(fileSpot);

        imageSpot = new HotSpot;
        imageSpot->InitialiseInRect(CRect(0, 0, 7500, 7500));
        Hyperlink toImage;
        toImage.SetImage();
        imageSpot->SetHyperlink(&toImage);
        pages[1]->AppendChild(imageSpot);
    }

    std::vector<std::pair<Kind, std::wstring>> Reports()
    {
        WebFileUpdateVisitor walk(&doc);
        EXPECT_EQ(walk.Run(), 0);
        std::vector<std::pair<Kind, std::wstring>> reports;
        for (const auto& entry : walk.GetItems())
            reports.emplace_back(entry.item->GetKind(), entry.folder + entry.item->GetDisplayText());
        return reports;
    }

    KendrelDoc doc;
    std::vector<Spread*> pages;
    BitmapObject* named = nullptr;
    BitmapObject* unnamed = nullptr;
    HotSpot* fileSpot = nullptr;
    HotSpot* imageSpot = nullptr;
};

TEST_F(WebFileWalkTest, EveryPageAndEveryFileOfItsObjectsIsReportedOnce)
{
    using Report = std::pair<Kind, std::wstring>;
    const std::vector<Report> expected = {{Kind::kSpread, L"index.html"},
                                          {Kind::kDrawObject, L"a/c/logo.png"},
                                          {Kind::kSpread, L"a/about.html"},
                                          {Kind::kHyperlinkedFile, L"ab/Brochure.pdf"}};
    EXPECT_EQ(Reports(), expected);

    // A link to a picture reports its file once the file has a name.
    WebOutputFile shown;
    shown.SetSavedPath(L"big/");
    shown.SetFileName(L"photo.jpg");
    imageSpot->GetHyperlink()->SetOutputFile(shown);
    const std::vector<Report> withImage = Reports();
    EXPECT_NE(std::find(withImage.begin(), withImage.end(), Report{Kind::kHyperlinkedImage, L"big/photo.jpg"}),
              withImage.end());

    // A file the object's HTML code brings comes with the object, before its link.
    Kernel::CPtr<FileResource> script(new FileResource);
    script->SetFileName(L"/tmp/menu.js");
    WebOutputFile scripts;
    scripts.SetSavedPath(L"vtscripts/");
    fileSpot->AddResourcePair(std::make_unique<ResourceOutputPair>(script, &scripts));
    const std::vector<Report> withCode = Reports();
    const auto code = std::find(withCode.begin(), withCode.end(), Report{Kind::kAnnoResource, L"vtscripts/menu.js"});
    ASSERT_NE(code, withCode.end());
    ASSERT_NE(code + 1, withCode.end());
    EXPECT_EQ(*(code + 1), (Report{Kind::kHyperlinkedFile, L"ab/Brochure.pdf"}));

    // So does a file the page's own code brings, right after the page.
    WebOutputFile pageScripts;
    pageScripts.SetSavedPath(L"js/");
    pages[0]->AddResourcePair(std::make_unique<ResourceOutputPair>(script, &pageScripts));
    const std::vector<Report> withPageCode = Reports();
    ASSERT_GE(withPageCode.size(), 2u);
    EXPECT_EQ(withPageCode[1], (Report{Kind::kAnnoResource, L"js/menu.js"}));
}

TEST_F(WebFileWalkTest, AnObjectsOwnMenuReportsTheFilesItsEntriesLinkToInMenuOrder)
{
    Kernel::CPtr<FileResource> first(new FileResource), nested(new FileResource);
    first->SetFileName(L"/tmp/first.pdf");
    nested->SetFileName(L"/tmp/nested.pdf");
    auto top = std::make_unique<HyperlinkTree>();
    top->SetFile(first.get(), L"docs/");
    auto child = std::make_unique<HyperlinkTree>();
    child->SetFile(nested.get(), L"");
    top->AppendChild(std::move(child));
    auto address = std::make_unique<HyperlinkTree>();
    address->SetURL(L"https://example.org/");
    top->InsertAsLastSibling(std::move(address));
    imageSpot->GetNavTreeOptions(true)->SetCustomTree(std::move(top), true);

    std::vector<std::wstring> menuFiles;
    for (const auto& [kind, path] : Reports())
        if (kind == Kind::kNavTreeFile)
            menuFiles.push_back(path);
    EXPECT_EQ(menuFiles, (std::vector<std::wstring>{L"docs/first.pdf", L"nested.pdf"}));
}

TEST_F(WebFileWalkTest, TheRobotsAndSitemapFilesFollowTheSiteFlags)
{
    auto count = [&](Kind kind) {
        const auto reports = Reports();
        return std::count_if(reports.begin(), reports.end(), [&](const auto& r) { return r.first == kind; });
    };
    EXPECT_EQ(count(Kind::kRobot) + count(Kind::kSitemap), 0);
    doc.GetSiteSettings().searchEngineFlags = 12;
    EXPECT_EQ(count(Kind::kRobot), 1);
    EXPECT_EQ(count(Kind::kSitemap), 1);
    doc.GetSiteSettings().searchEngineFlags = 4;
    EXPECT_EQ(count(Kind::kRobot), 1);
    EXPECT_EQ(count(Kind::kSitemap), 0);
}

TEST_F(WebFileWalkTest, TheSiteStructureReportsItsHtmlPagesAndOffsiteFilesBeforeThePages)
{
    WebSiteProperties* site = WebSiteProperties::Ensure(doc);
    ASSERT_NE(site, nullptr);
    auto* html = new WebTreeHtmlPage(&doc, 1);
    html->GetOutputFile().SetSavedPath(L"extra/");
    html->GetOutputFile().SetFileName(L"mine.html");
    site->InsertNode(html, nullptr, true, true, false);
    // An off-site link to a file publishes it; one to an address publishes nothing.
    Kernel::CPtr<FileResource> price(new FileResource);
    price->SetFileName(L"/tmp/Price List.pdf");
    for (bool toFile : {true, false}) {
        auto* out = new WebTreeExternalLink(&doc);
        auto link = std::make_unique<Hyperlink>();
        if (toFile)
            link->SetFile(price.get(), L"docs/");
        else
            link->SetURL(L"https://example.org/");
        out->SetHyperlink(std::move(link));
        site->InsertNode(out, nullptr, true, true, false);
    }
    const auto reports = Reports();
    ASSERT_GE(reports.size(), 2u);
    using Report = std::pair<Kind, std::wstring>;
    const std::set<Report> first{reports[0], reports[1]};
    EXPECT_EQ(first, (std::set<Report>{{Kind::kHtmlPage, L"extra/mine.html"}, {Kind::kOffsitePage, L"docs/Price List.pdf"}}));
    // The site structure lists the pages too: they are reported once, with their objects.
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const auto& r) { return r.first == Kind::kSpread; }), 2);
    EXPECT_EQ(reports[2].first, Kind::kSpread);

    // So a renamed folder carries the HTML page's file along.
    WebFileDirUpdateVisitor(&doc, L"extra/", L"more/").Run();
    EXPECT_EQ(html->GetOutputFile().GetStoredPath(), L"more/mine.html");
}

TEST_F(WebFileWalkTest, ASinglePageReportsItsOwnFileOnly)
{
    WebFileUpdateVisitor walk(&doc);
    EXPECT_EQ(walk.VisitSinglePage(pages[1]), 0);
    ASSERT_EQ(walk.GetItems().size(), 1u);
    EXPECT_EQ(walk.GetItems()[0].item->GetKind(), Kind::kSpread);
    EXPECT_EQ(walk.GetItems()[0].item->GetSpread(), pages[1]);
}

TEST_F(WebFileWalkTest, RenamingAFolderRewritesWhatLiesInAndBelowItOnly)
{
    // "A/" differs by case and "ab/" only begins with the same letter.
    pages[0]->GetWebPageProperties().GetWebSiteDirConn().SetSavedPath(L"A/");
    WebFileDirUpdateVisitor rename(&doc, L"a/", L"b/");
    EXPECT_EQ(rename.Run(), 0);
    EXPECT_EQ(rename.GetChangedCount(), 2);
    EXPECT_EQ(pages[1]->GetWebPageProperties().GetWebSiteDirConn().GetSavedPath(), L"b/");
    EXPECT_EQ(named->GetWebExportInfo(false)->GetOutputFile().GetSavedPath(), L"b/c/");
    EXPECT_EQ(pages[0]->GetWebPageProperties().GetWebSiteDirConn().GetSavedPath(), L"A/");
    EXPECT_EQ(fileSpot->GetHyperlink()->GetOutputFile().GetSavedPath(), L"ab/");
    // A picture the export names keeps its settings' folder untouched.
    EXPECT_EQ(unnamed->GetWebExportInfo(false)->GetOutputFile().GetSavedPath(), L"a/");

    // Undo runs the walk with the paths swapped.
    WebFileDirUpdateVisitor undo(&doc, L"b/", L"a/");
    undo.Run();
    EXPECT_EQ(pages[1]->GetWebPageProperties().GetWebSiteDirConn().GetSavedPath(), L"a/");
    EXPECT_EQ(named->GetWebExportInfo(false)->GetOutputFile().GetSavedPath(), L"a/c/");
}

} // namespace

namespace {

TEST_F(WebFileWalkTest, FrameNamesOfLinksAreListedOnceInTheOrderMet)
{
    auto linkTo = [](DrawObject* object, int kind, const std::wstring& frame) {
        Hyperlink link;
        link.SetURL(L"https://example.org/");
        link.SetTarget(HyperlinkTarget(kind, frame));
        object->SetHyperlink(&link);
    };
    linkTo(named, HyperlinkTarget::kNamed, L"side");
    linkTo(unnamed, HyperlinkTarget::kNew, L"ignored");
    linkTo(fileSpot, HyperlinkTarget::kNamed, L"main");
    linkTo(imageSpot, HyperlinkTarget::kNamed, L"side");
    EXPECT_EQ(WebHyperlinkTargetVisitor(&doc, nullptr).GetFrameNames(), (std::vector<std::wstring>{L"side", L"main"}));
    EXPECT_EQ(WebHyperlinkTargetVisitor(&doc, pages[1]).GetFrameNames(), (std::vector<std::wstring>{L"main", L"side"}));

    // With the links included: the text's links and the site tree's off-site
    // links too, after the objects, each name still once.
    StoryRoot root(nullptr, nullptr);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"news and more news and a new tab");
    const std::pair<size_t, const wchar_t*> textLinks[] = {{0, L"news"}, {9, L"side"}, {25, L"_blank"}};
    for (const auto& [at, target] : textLinks) {
        Kernel::CPtr<Story::CHyperLinkAtt> link(
            new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://example.org/", target));
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, link.get());
        story->ApplyDelta(at, at + 4, delta);
    }
    doc.SetStoryRoot(&root);
    auto* out = new WebTreeExternalLink(&doc);
    auto offsite = std::make_unique<Hyperlink>();
    offsite->SetURL(L"https://example.com/");
    offsite->SetTarget(HyperlinkTarget(HyperlinkTarget::kNamed, L"outside"));
    out->SetHyperlink(std::move(offsite));
    WebSiteProperties::Ensure(doc)->InsertNode(out, nullptr, true, true, false);

    EXPECT_EQ(WebHyperlinkTargetVisitor(&doc, nullptr).GetFrameNames(), (std::vector<std::wstring>{L"side", L"main"}))
        << "without the links, only the pages' objects";
    EXPECT_EQ(WebHyperlinkTargetVisitor(&doc, pages[1], true).GetFrameNames(),
              (std::vector<std::wstring>{L"main", L"side", L"news", L"outside"}));
    doc.SetStoryRoot(nullptr);
}

TEST_F(WebFileWalkTest, InlineFramesAreListedEachWithAName)
{
    using vt::test::KindStandIn;
    auto* titled = new KindStandIn(KindStandIn::Kind::kInlineFrame);
    titled->SetObjectID(L"news");
    pages[0]->AppendChild(titled);
    auto* bare = new KindStandIn(KindStandIn::Kind::kInlineFrame);
    pages[1]->AppendChild(bare);
    ASSERT_TRUE(bare->GetObjectID().empty());

    WebHyperlinkTargetVisitor targets(&doc, nullptr);
    EXPECT_EQ(targets.GetInlineFrames(), (std::vector<DrawObject*>{titled, bare}));
    EXPECT_EQ(titled->GetObjectID(), L"news");
    EXPECT_FALSE(bare->GetObjectID().empty()) << "a frame without a name is given one";
    EXPECT_NE(bare->GetObjectID(), L"news");
}

} // namespace

namespace {

// Links the run of the frame's text to a file published in `folder`.
void LinkTextToFile(Story::CStory& story, size_t from, size_t to, const wchar_t* file, const wchar_t* folder)
{
    Kernel::CPtr<FileResource> resource(new FileResource);
    resource->SetFileName(file);
    WebOutputFile output;
    output.SetSavedPath(folder);
    Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy(HyperLinkAttProxy::kLinkFile));
    link->SetFile(ResourceOutputPair(resource, &output));
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(Story::GlyphAttNo::kHyperlink, link.get());
    story.ApplyDelta(from, to, delta);
}

std::wstring LinkFolderAt(const Story::CStory& story, size_t at)
{
    const auto atts = story.GetGlyphAtts(at);
    const auto* link = atts ? dynamic_cast<const HyperLinkAttProxy*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink)) : nullptr;
    return link ? link->GetFile().GetOutputFile().GetSavedPath() : L"(no link)";
}

TEST_F(WebFileWalkTest, FilesThatTextLinksToAreReportedAndFollowTheirFolder)
{
    StoryRoot root(nullptr, nullptr);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"Read the price list or the menu.");
    LinkTextToFile(*story, 9, 19, L"/tmp/Prices.pdf", L"a/docs/");
    LinkTextToFile(*story, 27, 31, L"/tmp/Menu.pdf", L"a2/");
    doc.SetStoryRoot(&root);

    using Report = std::pair<Kind, std::wstring>;
    const std::vector<Report> reports = Reports();
    for (const Report& wanted : {Report{Kind::kHyperlinkedTextFile, L"a/docs/Prices.pdf"},
                                 Report{Kind::kHyperlinkedTextFile, L"a2/Menu.pdf"}})
        EXPECT_EQ(std::count(reports.begin(), reports.end(), wanted), 1) << OCToUtf8(wanted.second);

    WebFileDirUpdateVisitor rename(&doc, L"a/", L"b/");
    rename.Run();
    EXPECT_EQ(LinkFolderAt(*story, 12), L"b/docs/");
    EXPECT_EQ(LinkFolderAt(*story, 28), L"a2/");
    EXPECT_EQ(LinkFolderAt(*story, 2), L"(no link)") << "the text around the link keeps none";
    EXPECT_EQ(story->GetText(), L"Read the price list or the menu.");
    doc.SetStoryRoot(nullptr);
}

} // namespace
