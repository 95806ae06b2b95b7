// Text frames are published as text; with the setting, as pictures.
#include "SiteFixture.h"

#include "document/Spread.h"
#include "objects/text/Frame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/common/font/OCFontMap.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "support/TempDir.h"
#include "text/DocumentStoryRoot.h"
#include "web/export/engine/FrameHtmlWriter.h"
#include "web/export/engine/SitePublisher.h"

#include <gtest/gtest.h>

#include <regex>
#include <span>

namespace {

Frame* AddFrame(Spread& page, const CRect& rect, const std::wstring& text, bool html)
{
    auto* frame = new Frame;
    frame->InitialiseInRect(rect);
    frame->GetOrCreateLayout();
    frame->SetText(text);
    frame->SetHtmlFrame(html);
    page.AppendChild(frame);
    return frame;
}

} // namespace

TEST(HTMLExportFrame, AFramesTextStaysTextEscapedAndStyled)
{
    SiteFixture site;
    vt::test::TempDir dir;
    Frame* html = AddFrame(*site.pages[0], CRect(150000, 30000, 450000, 120000),
                           L"Fish & chips <today>\nSecond paragraph", true);
    html->SetOverflowOption(Frame::kOverflowAuto);
    html->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 250, 230))));
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kBold, CVariant(int32_t(1)));
    html->GetStory(0)->ApplyDelta(0, 4, bold);
    AddFrame(*site.pages[0], CRect(150000, 200000, 450000, 260000), L"ordinary frame", false);

    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    const size_t at = home.find("class=\"vt-obj vt-text\"");
    ASSERT_NE(at, std::string::npos) << home;
    const std::string div = home.substr(at, home.find("</div>", at) - at);
    EXPECT_NE(div.find("overflow:auto;"), std::string::npos);
    EXPECT_NE(div.find("background-color:#fffae6"), std::string::npos) << div;
    // Runs carry classes of the site style sheet.
    const size_t fish = div.find("\">Fish</span>");
    ASSERT_NE(fish, std::string::npos) << div;
    const size_t classAt = div.rfind("class=\"", fish) + 7;
    const std::string boldClass = div.substr(classAt, fish - classAt);
    const std::string css = ReadText(dir.Path() / "vtstyles.css");
    const size_t rule = css.find("." + boldClass + "{");
    ASSERT_NE(rule, std::string::npos) << css;
    EXPECT_NE(css.substr(rule, css.find('}', rule) - rule).find("font-weight:bold"), std::string::npos) << css;
    EXPECT_NE(div.find("&amp; chips &lt;today&gt;"), std::string::npos) << div;
    const size_t end = div.find("</p>");
    ASSERT_NE(end, std::string::npos);
    EXPECT_NE(div.find("<p class=\"vt-p", end), std::string::npos) << "two paragraphs: " << div;
    // An ordinary frame is text as well.
    EXPECT_NE(home.find("ordinary frame"), std::string::npos);
    EXPECT_NE(home.find("vt-text", at + 30), std::string::npos);
    // The page passes the HTML checker.
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html"}), "");
}

TEST(HTMLExportFrame, TheSettingDrawsTextAsPictures)
{
    SiteFixture site;
    vt::test::TempDir dir;
    AddFrame(*site.pages[0], CRect(150000, 200000, 450000, 260000), L"drawn as a picture", false);
    site.settings.textAsPictures = true;
    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    EXPECT_EQ(home.find("drawn as a picture"), std::string::npos);
    EXPECT_EQ(home.find("vt-text"), std::string::npos);
}

// What HTML text cannot show is drawn: the frame stays a picture.
TEST(HTMLExportFrame, FramesHtmlCannotShowAreDrawn)
{
    const std::pair<const char*, void (*)(Frame&)> cases[] = {
        {"turned", [](Frame& f) { f.Transform(O2DLtRotate(0.3, O2DDblPoint{300000, 230000})); }},
        {"see-through", [](Frame& f) { f.SetBrushTransparency(OrvelGDI::CTransparencyFlat(128)); }},
    };
    for (const auto& [what, change] : cases) {
        SiteFixture site;
        vt::test::TempDir dir;
        Frame* frame = AddFrame(*site.pages[0], CRect(150000, 200000, 450000, 260000), L"drawn as a picture", false);
        change(*frame);
        ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported) << what;
        const std::string home = ReadText(dir.Path() / "index.html");
        EXPECT_EQ(home.find("drawn as a picture"), std::string::npos) << what;
        EXPECT_NE(home.find("id=\"txt_1\""), std::string::npos) << what << ": the frame is missing\n" << home;
    }
}

// An outline (or border) is drawn as a picture behind the frame; its text
// stays text.
TEST(HTMLExportFrame, AnOutlinedFrameKeepsItsTextAsTextOverAPictureOfItsLook)
{
    SiteFixture site;
    vt::test::TempDir dir;
    Frame* frame = AddFrame(*site.pages[0], CRect(150000, 200000, 450000, 260000), L"still <text>", false);
    frame->SetPenFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 0, 0))));
    const PublishResult result = PublishSiteToFolder(&site.doc, dir.Path(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    std::smatch look;
    ASSERT_TRUE(std::regex_search(home, look, std::regex("<img class=\"vt-obj\" src=\"([^\"]+)\" alt=\"\" style=\"[^\"]+\">"
                                                         "\\s*<div id=\"txt_1\" class=\"vt-obj vt-text\"")))
        << home;
    EXPECT_NE(home.find("still &lt;text&gt;"), std::string::npos) << home;
    // The picture holds the outline and no text: its middle is clear.
    const std::string bytes = vt::test::ReadFileBytes(dir.Path() / look[1].str());
    const OrvelGDI::CLtBitmap picture = OrvelGDI::PictureCodecs::Read(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_EQ(picture.GetBitsPerPixel(), 32);
    auto alpha = [&](int x, int y) { return picture.GetRow(y)[4 * x + 3]; };
    EXPECT_GT(alpha(picture.GetWidth() / 2, 0), 0) << "the outline's top edge";
    for (int x = picture.GetWidth() / 4; x < 3 * picture.GetWidth() / 4; ++x)
        ASSERT_EQ(alpha(x, picture.GetHeight() / 2), 0) << "no text drawn at " << x;
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html"}), "");
}

TEST(HTMLExportFrame, OverflowOptionsBecomeTheirStyles)
{
    EXPECT_EQ(FrameHtmlWriter::OverflowStyle(Frame::kOverflowHidden), L"overflow:hidden;");
    EXPECT_EQ(FrameHtmlWriter::OverflowStyle(Frame::kOverflowVisible), L"");
    EXPECT_EQ(FrameHtmlWriter::OverflowStyle(Frame::kOverflowScrollBar), L"overflow:scroll;");
    EXPECT_EQ(FrameHtmlWriter::OverflowStyle(Frame::kOverflowAuto), L"overflow:auto;");
}

TEST(HTMLExportFrame, AMissingFaceIsPublishedWithTheSubstituteItWasLaidOutIn)
{
    // As the program runs: the document's text lives in its own story root.
    DocumentStoryRoot::Install();
    SiteFixture site;
    KendrelDoc::SetStoryRootMaker(nullptr);
    vt::test::TempDir dir;
    site.doc.GetFontMap().SetMapping({L"Vt Nowhere Grotesk", {{L"Vt Also Absent", 0}, {L"DejaVu Serif", 0}}});
    Frame* frame = nullptr;
    {
        StoryRootScope scope(site.doc.GetStoryRoot());
        frame = AddFrame(*site.pages[0], CRect(150000, 30000, 450000, 120000), L"Stand-in", true);
        AddFrame(*site.pages[0], CRect(150000, 200000, 450000, 260000), L"Own face", true);
    }
    Story::CGlyphAttsDelta face;
    face.Add(Story::GlyphAttNo::kFontName, CVariant(std::wstring(L"Vt Nowhere Grotesk")));
    frame->GetStory(0)->ApplyDelta(0, frame->GetStory(0)->GetLength(), face);

    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    const std::string css = ReadText(dir.Path() / "vtstyles.css");
    const std::pair<const char*, const char*> cases[] = {
        {">Stand-in</span>", "font-family:\"Vt Nowhere Grotesk\",\"DejaVu Serif\";"},
        {">Own face</span>", "font-family:\"DejaVu Sans\";"},
    };
    for (const auto& [text, family] : cases) {
        const size_t at = home.find(text);
        ASSERT_NE(at, std::string::npos) << home;
        const size_t classAt = home.rfind("class=\"", at) + 7;
        const std::string rule = "." + home.substr(classAt, at - 1 - classAt) + "{";
        const size_t ruleAt = css.find(rule);
        ASSERT_NE(ruleAt, std::string::npos) << rule << css;
        EXPECT_NE(css.substr(ruleAt, css.find('}', ruleAt) - ruleAt).find(family), std::string::npos) << text << css;
    }
}
