#include "ComposeSupport.h"

#include "platform/story/CAnchorPos.h"
#include "platform/story/CSelection.h"
#include "platform/story/CVHitTest.h"

#include <gtest/gtest.h>

using namespace Story;
using namespace story_test;

namespace {

const wchar_t kText[] = L"Hit tests map points to positions and back again, over lines and columns.\nSecond "
                        L"paragraph of the test story.";

size_t Hit(CLayout& layout, double x, double y, CVHitTest* test = nullptr)
{
    CVHitTest local;
    CVHitTest& t = test ? *test : local;
    EXPECT_TRUE(t.HitTest(layout, {x, y})) << x << "," << y;
    return t.GetResult().GetOffset();
}

} // namespace

TEST(HitTest, EveryPositionRoundTripsThroughItsCaret)
{
    Flow flow(kText, {CRect(0, 0, 120, 45), CRect(140, 0, 260, 200)});
    flow.Compose();
    for (size_t offset = 0; offset <= flow.story->GetLength(); ++offset) {
        const CLayPos at = CVHitTest::Locate(*flow.layout, offset);
        ASSERT_TRUE(at.IsValid()) << offset;
        EXPECT_EQ(Hit(*flow.layout, at.x, at.y - 1), offset) << "offset " << offset;
    }
}

TEST(HitTest, PointsOffLinesAndBetweenColumns)
{
    Flow flow(kText, {CRect(0, 0, 120, 45), CRect(140, 0, 260, 200)});
    flow.Compose();
    const auto& first = flow.Lines(0);
    const auto& second = flow.Lines(1);
    ASSERT_GE(first.size(), 2u);
    // Left of a line: its start; right of a line: its end (before the next line's first character).
    EXPECT_EQ(Hit(*flow.layout, -50, first[1].baseline), first[1].start);
    EXPECT_EQ(Hit(*flow.layout, 125, first[1].baseline), first[1].end);
    // In the gutter, nearer to the second column: its lines.
    EXPECT_EQ(Hit(*flow.layout, 137, second[0].baseline), second[0].start);
    // Below the text of the last column: the nearest line, its end for a point past it.
    EXPECT_EQ(Hit(*flow.layout, 259, 199), flow.story->GetLength());

    CVHitTest strict;
    strict.SetStrictness(CVHitTest::kInsideLine);
    EXPECT_FALSE(strict.HitTest(*flow.layout, {125, first[1].baseline}));
    EXPECT_FALSE(strict.HadHit());
    CVHitTest near;
    near.SetMaxColumnDistance(10);
    EXPECT_FALSE(near.HitTest(*flow.layout, {400, 10}));
    EXPECT_TRUE(near.HitTest(*flow.layout, {265, 10}));
}

TEST(HitTest, BidiBoundariesTakeTheLogicalSide)
{
    // "ab " then an Arabic word at offsets 3 to 7 laid out right to left, then " cd".
    Flow flow(L"ab \u0645\u0631\u062D\u0628\u0627 cd");
    flow.SetGlyph(3, 8, GlyphAttNo::kFontName, CVariant(std::wstring(L"Noto Sans Arabic")));
    flow.Compose();
    const CLine& line = flow.Lines()[0];
    const double y = line.baseline;
    // Just inside the right edge of the word's first character: before it.
    EXPECT_EQ(Hit(*flow.layout, line.charRight[3] - 0.3, y), 3u);
    // Just inside the left edge of its last character: after it.
    EXPECT_EQ(Hit(*flow.layout, line.charLeft[7] + 0.3, y), 8u);
    // The caret of the word's start stands at its right edge, of the position after it at its left.
    EXPECT_NEAR(CVHitTest::Locate(*flow.layout, 3).x, line.charRight[3], 1e-6);
    EXPECT_NEAR(CVHitTest::Locate(*flow.layout, 9).x, line.charLeft[9], 1e-6);
}

TEST(HitTest, AnchorsStayOnTheirCharacter)
{
    Flow flow(L"one two three");
    CAnchorPos anchor(flow.story.get(), 4);  // on the 't' of "two"
    auto onT = [&] { return flow.story->GetText().substr(anchor.GetOffset(), 3) == L"two"; };
    flow.story->InsertText(0, L"zero ");
    EXPECT_TRUE(onT());
    flow.story->InsertText(anchor.GetOffset(), L"[");
    EXPECT_TRUE(onT());
    flow.story->DeleteText(0, 5);
    EXPECT_TRUE(onT());
    flow.story->InsertText(anchor.GetOffset() + 1, L"-");  // after it: stays
    EXPECT_EQ(flow.story->GetText().substr(anchor.GetOffset(), 2), L"t-");
    // Deleting its character leaves it where the deletion was.
    const size_t at = anchor.GetOffset();
    flow.story->DeleteText(at - 2, at + 3);
    EXPECT_EQ(anchor.GetOffset(), at - 2);
    CAnchorPos copy = anchor;
    flow.story->SetText(L"x");
    EXPECT_LE(anchor.GetOffset(), 1u);
    EXPECT_EQ(copy.GetOffset(), anchor.GetOffset());
    flow.story.reset();
    flow.root.Reinit();
    flow.layout.reset();
    EXPECT_EQ(anchor.GetStory(), nullptr);
}

TEST(HitTest, CaretsStayOnTheirLineWhenTextRunsPastIt)
{
    // Hanging spaces of an end-aligned line, and a word wider than its column.
    Flow flow(std::wstring(40, L' ') + L"x\nAnExtraordinarilyLongWord", {CRect(0, 0, 40, 100), CRect(50, 0, 90, 100)});
    flow.SetPara(0, 0, ParaAttNo::kAlignment, CVariant(int32_t(2)));
    flow.Compose();
    for (size_t offset = 0; offset <= flow.story->GetLength(); ++offset) {
        const CLayPos at = CVHitTest::Locate(*flow.layout, offset);
        ASSERT_TRUE(at.IsValid()) << offset;
        const CLine& line = at.column->GetLines()[at.line];
        EXPECT_GE(at.x, line.left) << offset;
        EXPECT_LE(at.x, line.right) << offset;
        const size_t found = Hit(*flow.layout, at.x, at.y);
        EXPECT_TRUE(found >= line.start && found <= line.end) << offset << " found " << found;
    }
}

TEST(HitTest, ASelectionsLayoutBoundsCoverItsCharactersOnEveryLineTheyStandOn)
{
    Flow flow(kText, {CRect(0, 0, 200, 40), CRect(300, 0, 500, 1000)});
    Kernel::CPtr<CSelection> selection(new CSelection(flow.story.get()));
    O2DDblRect bounds;
    selection->SetRange(0, 3);
    EXPECT_FALSE(selection->GetLayoutBounds(bounds)) << "nothing composed yet";
    flow.Compose();
    ASSERT_GE(flow.Lines(0).size(), 2u);
    const CLine& first = flow.Lines(0)[0];
    const CLine& second = flow.Lines(0)[1];

    // "Hit" alone: its own characters on the first line.
    ASSERT_TRUE(selection->GetLayoutBounds(bounds));
    EXPECT_DOUBLE_EQ(bounds.left, first.charLeft[0]);
    EXPECT_DOUBLE_EQ(bounds.right, first.charRight[2]);
    EXPECT_DOUBLE_EQ(bounds.top, first.top);
    EXPECT_DOUBLE_EQ(bounds.bottom, first.bottom);

    // From the first line into the second: both lines' height.
    selection->SetRange(first.end - 2, second.start + 2);
    ASSERT_TRUE(selection->GetLayoutBounds(bounds));
    EXPECT_DOUBLE_EQ(bounds.top, first.top);
    EXPECT_DOUBLE_EQ(bounds.bottom, second.bottom);
    EXPECT_LE(bounds.left, second.charLeft[0]);

    // Into the next column: the union reaches its lines too.
    const CLine& later = flow.Lines(1)[0];
    selection->SetRange(0, later.start + 1);
    ASSERT_TRUE(selection->GetLayoutBounds(bounds));
    EXPECT_GE(bounds.right, later.charRight[0]);

    selection->SetCaret(4);
    EXPECT_FALSE(selection->GetLayoutBounds(bounds)) << "a caret selects nothing";
}
