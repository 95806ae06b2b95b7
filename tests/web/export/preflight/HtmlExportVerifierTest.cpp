#include "web/export/preflight/HtmlExportVerifier.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "objects/shapes/HotSpot.h"
#include "objects/text/Frame.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "support/TempDir.h"
#include "web/export/engine/RegisterExportClasses.h"
#include "web/visitors/WebSite.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;
using vt::test::PictureIn;

namespace {

// Two pages saved in a folder of their own, each with a picture and a
// clickable area leading to the other page.
struct Site {
    Site()
    {
        vt::test::RegisterWebVisitorTestClasses();
        RegisterExportClasses();
        fs::create_directories(dir / "site");
        doc.SetPathName(dir / "site" / "site.vtd");
        for (int i = 0; i < 2; ++i) {
            auto* spread = new Spread;
            doc.InsertSpread(spread);
            spread->InsertPage(nullptr, nullptr);
            spread->LayoutPages(600000, 450000, false);
            pages.push_back(spread);
            PictureIn(spread, L"picture", vt::test::Picture(static_cast<uint8_t>(40 + i)).get());
            Link(spread, [i](Hyperlink& link) { link.SetPage(1 - i); });
        }
        settings.baseUrl = L"https://example.org/";
    }
    HotSpot* Link(Spread* page, const std::function<void(Hyperlink&)>& set)
    {
        auto* spot = new HotSpot;
        spot->InitialiseInRect(CRect(0, 0, 75000, 75000));
        Hyperlink link;
        set(link);
        spot->SetHyperlink(&link);
        page->AppendChild(spot);
        return spot;
    }
    // A picture whose resource is linked to `file`, which may not exist.
    DrawObject* LinkedPicture(Spread* page, const fs::path& file)
    {
        Kernel::CPtr<OrvelGDI::BitmapResource> resource = vt::test::Picture(90);
        resource->SetFileName(file);
        resource->SetEmbedding(false);
        return PictureIn(page, L"linked", resource.get());
    }
    std::vector<HtmlExportProblem> Problems() const { return HtmlExportVerifier(&doc, settings).Run(); }

    vt::test::TempDir dir;
    mutable KendrelDoc doc;
    std::vector<Spread*> pages;
    HTMLExportSettings settings;
};

TEST(HtmlExportVerifierTest, ASoundSiteHasNoProblems)
{
    Site site;
    vt::test::WriteFileBytes(site.dir / "site" / "inside.png", "PNG");
    site.LinkedPicture(site.pages[0], site.dir / "site" / "inside.png");
    const auto problems = site.Problems();
    for (const auto& problem : problems)
        ADD_FAILURE() << std::string(problem.text.begin(), problem.text.end());
}

TEST(HtmlExportVerifierTest, FindsWhatTheExportWouldChangeOrLeaveOut)
{
    Site site;
    // Page 2 takes the home page's file; a sitemap without the site's address.
    site.pages[1]->GetWebPageProperties().SetFileName(L"index.html");
    site.settings.baseUrl.clear();
    HotSpot* script = site.Link(site.pages[0], [](Hyperlink& l) { l.SetURL(L"javascript:alert(1)"); });
    HotSpot* nowhere = site.Link(site.pages[1], [](Hyperlink& l) { l.SetPage(7); });
    HotSpot* noHtmlPage = site.Link(site.pages[1], [](Hyperlink& l) { l.SetHtmlPage(5); });
    // Text links: one hostile, one to a missing page, one sound.
    auto* frame = new Frame;
    frame->InitialiseInRect(CRect(150000, 30000, 600000, 150000));
    frame->GetOrCreateLayout();
    frame->SetText(L"run here, go there, fine");
    site.pages[0]->AppendChild(frame);
    const auto link = [&](size_t from, size_t to, int32_t type, const wchar_t* address) {
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt(type, address));
        frame->GetStory(0)->ApplyDelta(from, to, delta);
    };
    link(0, 8, Story::CHyperLinkAtt::kURL, L"javascript:steal()");
    link(10, 18, Story::CHyperLinkAtt::kPage, L"12");
    link(20, 24, Story::CHyperLinkAtt::kPage, L"1");
    DrawObject* missing = site.LinkedPicture(site.pages[0], site.dir / "site" / "gone.png");
    vt::test::WriteFileBytes(site.dir / "private.png", "PNG");
    DrawObject* outside = site.LinkedPicture(site.pages[1], site.dir / "private.png");

    std::map<HtmlExportProblem::Kind, std::vector<const HtmlExportProblem*>> byKind;
    const auto problems = site.Problems();
    for (const auto& problem : problems)
        byKind[problem.kind].push_back(&problem);
    ASSERT_EQ(byKind[HtmlExportProblem::kSettings].size(), 2u);
    EXPECT_NE(byKind[HtmlExportProblem::kSettings][0]->text.find(L"\"index.html\""), std::wstring::npos);
    EXPECT_NE(byKind[HtmlExportProblem::kSettings][1]->text.find(L"sitemap"), std::wstring::npos);
    ASSERT_EQ(byKind[HtmlExportProblem::kLink].size(), 5u);
    EXPECT_EQ(byKind[HtmlExportProblem::kLink][0]->object, script);
    EXPECT_NE(byKind[HtmlExportProblem::kLink][0]->text.find(L"page 1"), std::wstring::npos);
    EXPECT_EQ(byKind[HtmlExportProblem::kLink][1]->object, nowhere);
    EXPECT_NE(byKind[HtmlExportProblem::kLink][1]->text.find(L"page 2"), std::wstring::npos);
    EXPECT_EQ(byKind[HtmlExportProblem::kLink][2]->object, noHtmlPage);
    EXPECT_NE(byKind[HtmlExportProblem::kLink][2]->text.find(L"HTML page"), std::wstring::npos);
    EXPECT_EQ(byKind[HtmlExportProblem::kLink][3]->object, frame);
    EXPECT_NE(byKind[HtmlExportProblem::kLink][3]->text.find(L"javascript:steal()"), std::wstring::npos);
    EXPECT_EQ(byKind[HtmlExportProblem::kLink][4]->object, frame);
    EXPECT_NE(byKind[HtmlExportProblem::kLink][4]->text.find(L"does not exist"), std::wstring::npos);
    ASSERT_EQ(byKind[HtmlExportProblem::kMissingFile].size(), 1u);
    EXPECT_EQ(byKind[HtmlExportProblem::kMissingFile][0]->object, missing);
    ASSERT_EQ(byKind[HtmlExportProblem::kOutsideFile].size(), 1u);
    EXPECT_EQ(byKind[HtmlExportProblem::kOutsideFile][0]->object, outside);
    EXPECT_EQ(problems.size(), 9u);
}

} // namespace
