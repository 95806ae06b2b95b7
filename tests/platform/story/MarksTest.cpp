#include "ComposeSupport.h"

#include "platform/story/CParaAtts.h"
#include "platform/story/CVisitorDraw.h"
#include "support/golden/GoldenImage.h"

#include <gtest/gtest.h>

using namespace Story;
using namespace story_test;

namespace {

size_t MarkGlyphs(const CLine& line, size_t at)
{
    size_t count = 0;
    for (const CLineRun& run : line.markRuns)
        if (run.start == at)
            count += run.glyphs.size();
    return count;
}

} // namespace

TEST(Marks, TabStopsKeepTheirLeadersAndSkipMalformedItems)
{
    const auto tabs = CParaAtts::ParseTabs(L"100:R:.;50:L;x:L;60:C:;70:L:ab;80:C:-");
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0], (CParaAtts::Tab{50, 'L', 0}));
    EXPECT_EQ(tabs[1], (CParaAtts::Tab{80, 'C', L'-'}));
    EXPECT_EQ(tabs[2], (CParaAtts::Tab{100, 'R', L'.'}));
    EXPECT_EQ(CParaAtts::FormatTabs(tabs), L"50:L;80:C:-;100:R:.");
    EXPECT_EQ(CParaAtts::ParseTabs(CParaAtts::FormatTabs(tabs)), tabs);
}

TEST(Marks, ALeaderFillsTheTabsGapUpToTheStop)
{
    Flow flow(L"Soup\t12\nBread\t4", {CRect(0, 0, 300, 200)});
    flow.SetPara(0, 5, ParaAttNo::kTabs, CVariant(std::wstring(L"150:R:.")));
    flow.Compose();
    const auto& lines = flow.Lines();
    ASSERT_EQ(lines.size(), 2u);
    const CLine& line = lines[0];
    const size_t tab = 4;
    const double gapLeft = line.charLeft[tab], gapRight = line.charRight[tab];
    ASSERT_GT(gapRight - gapLeft, 50.0);
    const size_t dots = MarkGlyphs(line, tab);
    ASSERT_GT(dots, 5u);
    const CLineRun& leader = line.markRuns.back();
    EXPECT_GE(leader.left, gapLeft - 1e-6);
    EXPECT_NEAR(leader.left + leader.width, gapRight, 1e-6) << "the dots end at the stop's text";
    EXPECT_LT(gapRight - gapLeft - leader.width, leader.width / double(dots)) << "no room for one more dot";
    // A tab without a leader, and a story without marks shown, draw nothing else.
    EXPECT_TRUE(lines[1].markRuns.empty());
}

TEST(Marks, FormattingMarksShowWhereTheLayoutAsks)
{
    Flow flow(L"a b\tc\u2028d\nend", {CRect(0, 0, 300, 200)});
    flow.Compose();
    for (const CLine& line : flow.Lines())
        EXPECT_TRUE(line.markRuns.empty());
    flow.layout->Set(CLayout::kShowMarks, true);
    flow.layout->Uncompose();
    flow.Compose();
    const auto& lines = flow.Lines();
    ASSERT_EQ(lines.size(), 3u);  // the line break ends the first line
    const std::wstring& text = flow.story->GetText();
    const size_t space = text.find(L' '), tab = text.find(L'\t'), mark = text.find(L'\n');
    EXPECT_EQ(MarkGlyphs(lines[0], space), 1u);
    EXPECT_EQ(MarkGlyphs(lines[0], tab), 1u);
    EXPECT_EQ(MarkGlyphs(lines[0], text.find(L'\u2028')), 1u);
    EXPECT_EQ(MarkGlyphs(lines[1], mark), 1u) << "a pilcrow ends the paragraph";
    EXPECT_TRUE(lines[2].markRuns.empty()) << "the story's last paragraph has no end to show";
    // The dot stands inside its space.
    for (const CLineRun& run : lines[0].markRuns)
        if (run.start == space) {
            EXPECT_GE(run.left, lines[0].charLeft[space] - 1e-6);
            EXPECT_LE(run.left + run.width, lines[0].charRight[space] + 1e-6);
        }
}

TEST(Marks, SkewedGlyphsLeanAboutTheBaseline)
{
    // The horizontal middle of the ink above and below the x-height's middle.
    auto lean = [](int skew) {
        Flow flow(L"l", {CRect(0, 0, 100, 100)});
        flow.SetGlyph(0, 1, GlyphAttNo::kSize, CVariant(int32_t(6000)));
        flow.SetGlyph(0, 1, GlyphAttNo::kSkew, CVariant(int32_t(skew)));
        flow.Compose();
        auto rc = vt::test::MakeWhiteRC(100, 100, 1.0);
        CVisitorDraw draw(*rc);
        draw.Walk(*flow.layout);
        const CLine& line = flow.Lines().front();
        const int middle = int(line.baseline - line.ascent / 2);
        double sum[2] = {0, 0}, count[2] = {0, 0};
        for (int y = int(line.top); y < int(line.baseline); ++y)
            for (int x = 0; x < 100; ++x)
                if ((rc->GetPixel(x, y) & 0xFF) < 128) {
                    sum[y < middle] += x;
                    count[y < middle] += 1;
                }
        return count[0] > 0 && count[1] > 0 ? sum[1] / count[1] - sum[0] / count[0] : -1000.0;
    };
    EXPECT_NEAR(lean(0), 0.0, 2.0);
    EXPECT_GT(lean(300), 8.0) << "30 degrees leans the top right";
    EXPECT_LT(lean(-300), -8.0);
}
