#include "ComposeSupport.h"

#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CVisitorDraw.h"
#include "platform/story/CWrapShape.h"
#include "support/golden/GoldenImage.h"

using namespace Story;
using namespace story_test;

namespace {

const wchar_t kBody[] =
    L"Text flows from column to column and from frame to frame, in the order the frames are linked, and "
    L"justified lines stretch their spaces so that both edges stay straight while the last line of each "
    L"paragraph keeps its natural width.";

// Two frames of two columns each, side by side on a 300 x 200 point page.
const std::vector<CRect> kColumns = {CRect(10, 30, 72, 190), CRect(83, 30, 145, 190), CRect(155, 30, 217, 190),
                                     CRect(228, 30, 290, 190)};

struct Page {
    Flow flow;
    Kernel::CPtr<CWrapShape> shape;

    Page()
        : flow(std::wstring(L"Flowing text\n") + kBody + L"\n"
                   + L"\u0627\u0644\u0646\u0635 \u064A\u062A\u062F\u0641\u0642 \u0645\u0646 \u0639\u0645\u0648\u062F "
                     L"\u0625\u0644\u0649 \u0639\u0645\u0648\u062F \u0648\u0645\u0646 \u0625\u0637\u0627\u0631 "
                     L"\u0625\u0644\u0649 \u0625\u0637\u0627\u0631.\n"
                   + kBody + L"\n" + L"\u6587\u5B57\u306F\u5217\u304B\u3089\u5217\u3078\u3001\u67A0\u304B\u3089"
                                     L"\u67A0\u3078\u3068\u6D41\u308C\u307E\u3059\u3002\u884C\u672B\u306F\u63C3"
                                     L"\u3048\u3089\u308C\u307E\u3059\u3002\n"
                   + kBody,
               kColumns)
    {
        CStyleSheet& sheet = *flow.root.GetStyleSheet();
        CGlyphAttsDelta defaults;
        defaults.Add(GlyphAttNo::kFontName, CVariant(std::wstring(L"DejaVu Serif")));
        defaults.Add(GlyphAttNo::kSize, CVariant(int32_t(700)));
        sheet.SetDefaults(defaults, CParaAttsDelta());
        Style(L"Heading", CStyleSheet::Kind::Paragraph, {{GlyphAttNo::kSize, 1400}, {GlyphAttNo::kBold, 1}},
              {{ParaAttNo::kAlignment, CParaAtts::kCentre}, {ParaAttNo::kSpaceAfter, 4}});
        Style(L"Body", CStyleSheet::Kind::Paragraph, {}, {{ParaAttNo::kAlignment, CParaAtts::kJustify},
                                                          {ParaAttNo::kSpaceAfter, 3}});
        Style(L"Strong", CStyleSheet::Kind::Character, {{GlyphAttNo::kBold, 1}}, {});
        Style(L"Note", CStyleSheet::Kind::Character, {{GlyphAttNo::kItalic, 1}, {GlyphAttNo::kUnderline, 1}}, {});

        CStory& story = *flow.story;
        const auto& paragraphs = story.GetParagraphs();
        story.ApplyDelta(0, 1, *CParaAttsDelta::ApplyStyle(L"Heading"));
        story.ApplyDelta(paragraphs[1].start, story.GetLength(), *CParaAttsDelta::ApplyStyle(L"Body"));
        CGlyphAttsDelta arabic;
        arabic.Add(GlyphAttNo::kFontName, CVariant(std::wstring(L"Noto Sans Arabic")));
        arabic.Add(GlyphAttNo::kLanguage, CVariant(std::wstring(L"ar")));
        story.ApplyDelta(paragraphs[2].start, paragraphs[3].start - 1, arabic);
        CGlyphAttsDelta cjk;
        cjk.Add(GlyphAttNo::kFontName, CVariant(std::wstring(L"Noto Sans CJK SC")));
        story.ApplyDelta(paragraphs[4].start, paragraphs[5].start - 1, cjk);
        CGlyphAttsDelta strong;
        strong.SetStyleName(L"Strong");
        strong.AddAtt(GlyphAttNo::kColour, new CColorRGBAtt(0x2020C0));
        story.ApplyDelta(paragraphs[1].start + 5, paragraphs[1].start + 10, strong);
        CGlyphAttsDelta note;
        note.SetStyleName(L"Note");
        story.ApplyDelta(paragraphs[3].start + 10, paragraphs[3].start + 30, note);

        shape.reset(new CWrapShape({{{104, 70}, {124, 70}, {134, 90}, {124, 110}, {104, 110}, {94, 90}}},
                                   CWrapShape::kBothSides, 2));
        flow.Column(1).AddWrapShape(shape.get());
        flow.Compose();
    }

    void Style(const wchar_t* name, CStyleSheet::Kind kind, std::vector<std::pair<int, int>> glyph,
               std::vector<std::pair<int, int>> para)
    {
        CStyleSheet& sheet = *flow.root.GetStyleSheet();
        sheet.AddStyle(name, kind);
        CGlyphAttsDelta g;
        for (auto [n, v] : glyph)
            g.Add(n, CVariant(int32_t(v)));
        CParaAttsDelta p;
        for (auto [n, v] : para)
            p.Add(n, CVariant(int32_t(v)));
        sheet.SetStyleAtts(name, g, p);
    }
};

} // namespace

TEST(StoryDraw, MixedScriptsFlowThroughTwoFramesAroundAShape)
{
    Page page;
    const Flow& flow = page.flow;
    EXPECT_FALSE(flow.layout->IsOverflowing());
    for (size_t c = 0; c < kColumns.size(); ++c)
        EXPECT_FALSE(flow.Lines(c).empty()) << c;
    // Lines beside the shape leave it free.
    double left = 0;
    double right = 0;
    for (const CLine& line : flow.Lines(1)) {
        if (!page.shape->Extent(line.top, line.bottom, left, right))
            continue;
        for (size_t i = 0; i < line.charLeft.size(); ++i) {
            if (line.charRight[i] > line.charLeft[i]) {
                EXPECT_TRUE(line.charRight[i] <= left + 1e-6 || line.charLeft[i] >= right - 1e-6);
            }
        }
    }

    auto rc = vt::test::MakeWhiteRC(600, 400, 0.5);
    {
        rc->PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(0xE0E0E0)));
        rc->PushPen(OrvelGDI::CGDIPen::GetNull());
        for (const CRect& area : kColumns)
            rc->Rectangle(area.left, area.top, area.right, area.bottom);
        const auto& outline = page.shape->GetPolygons().front();
        const size_t count = outline.size();
        rc->PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(0x40B0F0)));
        rc->PolyPolygon(outline.data(), &count, 1);
        rc->PopBrush();
        rc->PopPen();
        rc->PopBrush();
    }
    CVisitorDraw draw(*rc);
    EXPECT_TRUE(draw.Walk(*page.flow.layout));
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "story", "two_frames", vt::test::kGoldenTolerance));
}
