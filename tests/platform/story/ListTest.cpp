#include "ComposeSupport.h"

#include "platform/story/CColorAtt.h"
#include "platform/story/CListCounter.h"
#include "platform/story/CNumberFormatter.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CVisitorDraw.h"
#include "support/golden/GoldenImage.h"

#include <gtest/gtest.h>

using namespace Story;
using namespace story_test;

namespace {

// One paragraph of a list: its kind and level, and what else it sets.
struct Item {
    int type;
    int level = 0;
    std::vector<std::pair<int, CVariant>> more = {};
};

void SetList(Flow& flow, size_t paragraph, const Item& item)
{
    const auto& paragraphs = flow.story->GetParagraphs();
    CParaAttsDelta change;
    change.Add(ParaAttNo::kListType, CVariant(int32_t(item.type)));
    change.Add(ParaAttNo::kListLevel, CVariant(int32_t(item.level)));
    for (const auto& [number, value] : item.more)
        change.Add(number, value);
    flow.story->ApplyDelta(paragraphs[paragraph].start, paragraphs[paragraph].start, change);
}

std::wstring Paragraphs(size_t count)
{
    std::wstring text;
    for (size_t i = 0; i < count; ++i)
        text += (i ? L"\n" : L"") + std::wstring(L"Item ") + std::to_wstring(i);
    return text;
}

// The glyphs of a line's marker, for comparing markers between compositions.
std::vector<uint32_t> MarkerGlyphs(const CLine& line)
{
    std::vector<uint32_t> glyphs;
    for (const CLineRun& run : line.markRuns)
        glyphs.insert(glyphs.end(), run.glyphs.begin(), run.glyphs.end());
    return glyphs;
}

const CLine& FirstLineOf(const Flow& flow, size_t paragraph)
{
    for (size_t c = 0; c < flow.layout->GetColumnCount(); ++c)
        for (const CLine& line : flow.Lines(c))
            if (line.paragraph == paragraph && line.paragraphStart)
                return line;
    throw std::runtime_error("paragraph not composed");
}

} // namespace

TEST(Lists, MarkersCountThroughTheList)
{
    constexpr int kB = CParaAtts::kBulletList;
    constexpr int kN = CParaAtts::kNumberedList;
    const CVariant restart(int32_t(1));
    const struct {
        const char* name;
        std::vector<Item> items;  // paragraphs; type 0 is outside lists
        std::vector<std::wstring> markers;
    } cases[] = {
        {"numbers count on", {{kN}, {kN}, {kN}}, {L"1.", L"2.", L"3."}},
        {"bullets", {{kB}, {kB, 0, {{ParaAttNo::kListBullet, CVariant(std::wstring(L"-"))}}}}, {L"\u2022", L"-"}},
        {"a paragraph outside lists ends the list", {{kN}, {kN}, {0}, {kN}}, {L"1.", L"2.", L"", L"1."}},
        {"levels count apart and a shallower one restarts the deeper",
         {{kN}, {kN, 1}, {kN, 1}, {kN}, {kN, 1}},
         {L"1.", L"1.", L"2.", L"2.", L"1."}},
        {"a deeper level's paragraphs leave the outer count",
         {{kN}, {kB, 1}, {kB, 1}, {kN}},
         {L"1.", L"\u2022", L"\u2022", L"2."}},
        {"a bullet of the same level starts the numbers again", {{kN}, {kN}, {kB}, {kN}}, {L"1.", L"2.", L"\u2022", L"1."}},
        {"restart and first number",
         {{kN, 0, {{ParaAttNo::kListStart, CVariant(int32_t(5))}}},
          {kN},
          {kN, 0, {{ParaAttNo::kListRestart, restart}}},
          {kN}},
         {L"5.", L"6.", L"1.", L"2."}},
        {"number styles and suffix",
         {{kN, 0, {{ParaAttNo::kListNumbers, CVariant(int32_t(NumberFormat::kLowerRoman))}}},
          {kN, 0,
           {{ParaAttNo::kListNumbers, CVariant(int32_t(NumberFormat::kLowerRoman))},
            {ParaAttNo::kListSuffix, CVariant(std::wstring(L")"))}}},
          {kN, 1, {{ParaAttNo::kListNumbers, CVariant(int32_t(NumberFormat::kUpperLetter))}}}},
         {L"i.", L"ii)", L"A."}},
        {"levels and kinds out of range are held to the range",
         {{kN, 40}, {7, 8}, {-3}},
         {L"1.", L"2.", L""}},
    };
    for (const auto& c : cases) {
        Flow flow(Paragraphs(c.items.size()));
        for (size_t p = 0; p < c.items.size(); ++p)
            SetList(flow, p, c.items[p]);
        EXPECT_EQ(CListCounter::Markers(*flow.story, flow.story->GetParagraphCache()), c.markers) << c.name;
    }
}

TEST(Lists, TextStandsInByLevelAndTheMarkerHangsBeforeIt)
{
    Flow flow(L"One two three four five six seven eight nine ten eleven twelve\nPlain\nNested item", {CRect(0, 0, 120, 1000)});
    SetList(flow, 0, {CParaAtts::kNumberedList});
    SetList(flow, 2, {CParaAtts::kBulletList, 1, {{ParaAttNo::kListIndent, CVariant(int32_t(24))}}});
    flow.Compose();
    const double step = kUnitsPerInch / 4.0;
    // Every line of the list paragraph stands in by one step; only its first has a marker.
    size_t lines = 0;
    for (const CLine& line : flow.Lines())
        if (line.paragraph == 0) {
            EXPECT_NEAR(line.left, step, 1e-6);
            EXPECT_EQ(line.markRuns.empty(), !line.paragraphStart);
            ++lines;
        }
    ASSERT_GT(lines, 1u);
    const CLine& first = FirstLineOf(flow, 0);
    ASSERT_FALSE(MarkerGlyphs(first).empty());
    EXPECT_NEAR(first.markRuns.front().left, 0.0, 1e-6);
    EXPECT_LE(first.markRuns.back().left + first.markRuns.back().width, first.left);
    EXPECT_NEAR(FirstLineOf(flow, 1).left, 0.0, 1e-6);
    EXPECT_TRUE(FirstLineOf(flow, 1).markRuns.empty());
    // Level 1 with its own step of 24: the text at two steps, the bullet one step before.
    const CLine& nested = FirstLineOf(flow, 2);
    EXPECT_NEAR(nested.left, 48.0, 1e-6);
    ASSERT_FALSE(nested.markRuns.empty());
    EXPECT_NEAR(nested.markRuns.front().left, 24.0, 1e-6);
    // The marker stands on the line's baseline, in the first character's size.
    EXPECT_NEAR(nested.markRuns.front().size, first.runs.front().size, 1e-6);
}

// The first line of a list paragraph draws its marker and its tab leaders both.
TEST(Lists, TheFirstLineKeepsItsTabLeadersBesideTheMarker)
{
    Flow flow(L"Soup\t12", {CRect(0, 0, 300, 200)});
    flow.SetPara(0, 0, ParaAttNo::kTabs, CVariant(std::wstring(L"200:R:.")));
    SetList(flow, 0, {CParaAtts::kBulletList});
    flow.Compose();
    const CLine& line = flow.Lines().front();
    const size_t tab = 4;
    size_t markers = 0, leaders = 0;
    for (const CLineRun& run : line.markRuns) {
        if (run.marker) {
            EXPECT_LE(run.left + run.width, line.left + 1e-6) << "the marker hangs before the text";
            markers += run.glyphs.size();
        } else {
            EXPECT_EQ(run.start, tab);
            EXPECT_GE(run.left, line.charLeft[tab] - 1e-6);
            EXPECT_LE(run.left + run.width, line.charRight[tab] + 1e-6);
            leaders += run.glyphs.size();
        }
    }
    EXPECT_GT(markers, 0u);
    EXPECT_GT(leaders, 5u);
    ASSERT_FALSE(line.markRuns.empty());
    EXPECT_TRUE(line.markRuns.front().marker) << "the marker's runs come first";
}

TEST(Lists, AMarkerWiderThanTheStepPushesTheFirstLineOnly)
{
    Flow flow(L"Wide marker with text that runs over more than one line of the column", {CRect(0, 0, 150, 1000)});
    SetList(flow, 0,
            {CParaAtts::kNumberedList, 0,
             {{ParaAttNo::kListStart, CVariant(int32_t(123456))}, {ParaAttNo::kListIndent, CVariant(int32_t(6))}}});
    flow.Compose();
    const auto& lines = flow.Lines();
    ASSERT_GT(lines.size(), 1u);
    const CLineRun& marker = lines[0].markRuns.back();
    EXPECT_GT(lines[0].left, marker.left + marker.width);
    EXPECT_NEAR(lines[1].left, 6.0, 1e-6);
}

TEST(Lists, RightToLeftMarkersHangOnTheRight)
{
    Flow flow(L"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645", {CRect(0, 0, 200, 1000)});
    SetList(flow, 0, {CParaAtts::kBulletList});
    flow.Compose();
    const CLine& line = flow.Lines().front();
    EXPECT_NEAR(line.right, 200 - kUnitsPerInch / 4.0, 1e-6);
    ASSERT_FALSE(line.markRuns.empty());
    EXPECT_GE(line.markRuns.front().left, line.right);
    EXPECT_NEAR(line.markRuns.back().left + line.markRuns.back().width, 200.0, 1e-6);
}

// An edit early in the story renumbers paragraphs that columns past the edit
// show; they must not keep their old markers.
TEST(Lists, EditsRenumberTheColumnsAfterThem)
{
    const std::vector<CRect> columns = {CRect(0, 0, 200, 40), CRect(0, 100, 200, 140), CRect(0, 200, 200, 1000)};
    Flow flow(Paragraphs(12), columns);
    for (size_t p = 0; p < 12; ++p)
        SetList(flow, p, {CParaAtts::kNumberedList});
    flow.Compose();
    ASSERT_GT(flow.Lines(2).size(), 2u);
    const auto check = [&](const char* step) {
        Flow fresh(flow.story->GetText(), columns);
        for (size_t p = 0; p < fresh.story->GetParagraphs().size(); ++p)
            fresh.story->ApplyDelta(fresh.story->GetParagraphs()[p].start, fresh.story->GetParagraphs()[p].start,
                                    *flow.story->GetParaAtts(flow.story->GetParagraphs()[p].start));
        fresh.Compose();
        for (size_t c = 0; c < columns.size(); ++c) {
            ASSERT_EQ(flow.Lines(c).size(), fresh.Lines(c).size()) << step << " column " << c;
            for (size_t i = 0; i < flow.Lines(c).size(); ++i)
                EXPECT_EQ(MarkerGlyphs(flow.Lines(c)[i]), MarkerGlyphs(fresh.Lines(c)[i]))
                    << step << " column " << c << " line " << i;
        }
    };
    // A new paragraph in the first column: everything after it counts one more (9 becomes 10).
    flow.story->InsertText(2, L"x\nNew");
    flow.Compose();
    check("insert");
    EXPECT_NE(MarkerGlyphs(flow.Lines(2).back()).size(), MarkerGlyphs(flow.Lines(0).front()).size());
    // Restarting in the first column renumbers the rest.
    CParaAttsDelta restart;
    restart.Add(ParaAttNo::kListRestart, CVariant(int32_t(1)));
    flow.story->ApplyDelta(flow.story->GetParagraphs()[1].start, flow.story->GetParagraphs()[1].start, restart);
    flow.Compose();
    check("restart");
    // Typing inside a paragraph renumbers nothing and still composes alike.
    flow.story->InsertText(3, L"abc");
    flow.Compose();
    check("typing");
}

TEST(Lists, MarkersAreDrawnInTheFirstCharactersColour)
{
    Flow flow(L"Item", {CRect(0, 0, 200, 100)});
    SetList(flow, 0, {CParaAtts::kBulletList, 0, {{ParaAttNo::kListIndent, CVariant(int32_t(40))}}});
    CGlyphAttsDelta big;
    big.Add(GlyphAttNo::kSize, CVariant(int32_t(3000)));
    big.AddAtt(GlyphAttNo::kColour, new CColorRGBAtt(0x00FF00));
    flow.story->ApplyDelta(0, flow.story->GetLength(), big);
    flow.Compose();
    auto rc = vt::test::MakeWhiteRC(200, 100, 1.0);
    CVisitorDraw draw(*rc);
    EXPECT_TRUE(draw.Walk(*flow.layout));
    // Green ink in the first 40 points, the marker's step.
    int marker = 0;
    const CLine& line = flow.Lines().front();
    for (int y = int(line.top); y < int(line.bottom); ++y)
        for (int x = 0; x < 40; ++x)
            if (const uint32_t pixel = rc->GetPixel(x, y);
                ((pixel >> 8) & 0xFF) > 200 && ((pixel >> 16) & 0xFF) < 80 && (pixel & 0xFF) < 80)
                ++marker;
    EXPECT_GT(marker, 20);
}
