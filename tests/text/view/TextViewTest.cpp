// Where composed text is: points of a two-column frame to story positions,
// and the highlight of selections, measured and drawn.
#include "objects/tables/RegisterTableObjectClasses.h"
#include "objects/tables/TableObject.h"
#include "objects/text/Frame.h"
#include "objects/text/PathTextObject.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"
#include "text/view/PathTextHitTest.h"
#include "text/view/SimpleTextSelectionHighlighter.h"
#include "text/view/TextHitTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kUnitsPerPixel = 500;

// An object standing in the text, as wide as a letter.
class Box : public Story::CGlyphPlaceHolder {
public:
    double GetWidth() const override { return 6000; }
    double GetAscent() const override { return 6000; }
};

// An object placed away from its line, below the text.
class FloatingBox : public Story::CGlyphPlaceHolder {
public:
    double GetWidth() const override { return 0; }
    double GetAscent() const override { return 0; }
    FloatResult PlaceFloating(const Story::CLayout&, const Story::CColumn&, const Story::CLine&, const Story::CLineRun&,
                              Floating& placed) const override
    {
        placed.left = 20000;
        placed.top = 40000;
        placed.width = placed.height = 15000;
        return kFloated;
    }
};

struct FrameScene {
    FrameScene()
    {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        frame = std::make_unique<Frame>();
        frame->InitialiseInRect(CRect(0, 0, 200000, 60000));
        frame->SetColumnCount(2);
        frame->SetColumnGap(20000);
        frame->GetOrCreateLayout();
        const std::wstring letters = L"alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi "
                                     L"omicron pi rho sigma tau upsilon phi chi psi omega ";
        frame->SetText(letters + letters + letters);
        root->FullUpdate();
    }
    Story::CStory& Story() const { return *frame->GetStory(0); }
    Story::CColumn& Column(int i) const { return *frame->GetColumn(i); }
    // The middle of the line holding the offset, just right of the caret before it.
    O2DDblPoint Before(size_t offset, double dx = 200) const
    {
        for (int c = 0; c < frame->GetColumnCount(); ++c)
            for (const Story::CLine& line : Column(c).GetLines())
                if (line.Contains(offset))
                    return {line.CaretX(offset) + dx, (line.top + line.bottom) / 2};
        ADD_FAILURE() << "offset " << offset << " is in no line";
        return {};
    }

    std::unique_ptr<Story::CRoot> root{std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000)};
    StoryRootScope scope{root.get()};
    std::unique_ptr<Frame> frame;
};

} // namespace

TEST(TextHitTest, PointsOfAFrameGiveTheirStoryPositions)
{
    FrameScene s;
    ASSERT_FALSE(s.Column(1).GetLines().empty()) << "the text must reach the second column";
    const size_t second = s.Column(1).GetStart();
    const Story::CLine& top = s.Column(0).GetLines().front();
    const CRect gap(s.Column(0).GetArea().right, 0, s.Column(1).GetArea().left, 60000);
    struct Case {
        const char* name;
        O2DDblPoint point;
        bool hit;
        size_t offset;
    } cases[] = {
        {"first letter", s.Before(0), true, 0},
        {"inside a word", s.Before(8), true, 8},
        {"second column's start", s.Before(second), true, second},
        {"left of a line", {-1500, (top.top + top.bottom) / 2}, true, 0},
        {"in the gap, nearer the second column", {gap.right - 2000.0, s.Before(second).y}, true, second},
        {"far outside every column", {900000, 900000}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextHitTest hit(c.point, false, nullptr);
        hit.SetMaxColumnDistance(5000);
        EXPECT_EQ(hit.HitTestFrame(*s.frame), c.hit);
        if (c.hit) {
            EXPECT_EQ(hit.GetResult().GetOffset(), c.offset);
        }
    }
}

TEST(TextHitTest, StayingInALayoutAndStrictTestsMissWhatTheyShould)
{
    FrameScene s;
    FrameScene other;
    TextHitTest stay(s.Before(3), true, other.frame->GetTextLayout(0));
    EXPECT_FALSE(stay.HitTestFrame(*s.frame));
    TextHitTest own(s.Before(3), true, s.frame->GetTextLayout(0));
    EXPECT_TRUE(own.HitTestFrame(*s.frame));
    // Strict: below the last line of the second column is on no line.
    const Story::CLine& last = s.Column(1).GetLines().back();
    TextHitTest strict({last.left + 1000, last.bottom + 3000}, false, nullptr);
    strict.SetStrictness(Story::CVHitTest::kInsideLine);
    EXPECT_FALSE(strict.HitTestFrame(*s.frame));
}

TEST(TextHitTest, AnAddedRangeClickedAgainIsTakenOut)
{
    FrameScene s;
    Kernel::CPtr<Story::CSelection> selection(new Story::CSelection(&s.Story()));
    selection->SetRange(0, 5);
    selection->FastAddRange(10, 20);
    TextHitTest inside(s.Before(12), false, nullptr);
    ASSERT_TRUE(inside.HitTestFrame(*s.frame));
    ASSERT_TRUE(TextHitTest::ApplyHitToSelection(inside, *selection, false, true));
    ASSERT_EQ(selection->GetRanges().size(), 1u) << "the range clicked into went";
    EXPECT_EQ(selection->GetRanges()[0].from, 0u);
    EXPECT_EQ(selection->GetRanges()[0].to, 5u);
    // Clicked into the last range left: a caret is added, the range stays.
    TextHitTest again(s.Before(2), false, nullptr);
    ASSERT_TRUE(again.HitTestFrame(*s.frame));
    ASSERT_TRUE(TextHitTest::ApplyHitToSelection(again, *selection, false, true));
    EXPECT_EQ(selection->GetRanges().size(), 2u);
}

TEST(TextHitTest, AClickOnAnObjectInTheTextSelectsItsGlyph)
{
    FrameScene s;
    ASSERT_TRUE(s.Story().InsertPlaceHolder(6, new Box));
    s.root->FullUpdate();
    Kernel::CPtr<Story::CSelection> selection(new Story::CSelection(&s.Story()));
    selection->SetCaret(2);
    struct Case {
        const char* name;
        bool stay;
        bool extend;
        size_t from, to;
    } cases[] = {
        {"a plain click", false, false, 6, 7},
        {"staying in the layout with the anchor elsewhere", true, false, 6, 6},
        {"extending", false, true, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection->SetCaret(2);
        TextHitTest hit(s.Before(6, 100), c.stay, s.frame->GetTextLayout(0));
        ASSERT_TRUE(hit.HitTestFrame(*s.frame));
        ASSERT_EQ(hit.GetResult().GetOffset(), 6u);
        ASSERT_TRUE(TextHitTest::ApplyHitToSelection(hit, *selection, c.extend, false));
        EXPECT_EQ(selection->GetRanges().back().from, c.from);
        EXPECT_EQ(selection->GetRanges().back().to, c.to);
    }
}

TEST(TextSelectionHighlight, MergedLinesMakeOneOutline)
{
    const O2DDblRect first(50, 0, 100, 10);
    const O2DDblRect block(0, 10, 120, 40);
    const auto outline = SimpleTextSelectionHighlighter::MergedOutline(&first, &block);
    const std::vector<O2DDblPoint> expected = {{50, 0}, {100, 0}, {100, 10}, {120, 10},
                                               {120, 40}, {0, 40}, {0, 10}, {50, 10}};
    EXPECT_EQ(outline, expected);
    EXPECT_EQ(SimpleTextSelectionHighlighter::MergedOutline(nullptr, &block).size(), 4u);
    EXPECT_EQ(SimpleTextSelectionHighlighter::MergedOutline(&first, nullptr).front(), O2DDblPoint(50, 0));
}

TEST(TextSelectionHighlight, BoundsCoverTheSelectedLinesOfEachColumn)
{
    FrameScene s;
    const auto& lines = s.Column(0).GetLines();
    ASSERT_GE(lines.size(), 3u);
    // From the middle of the first line to the end of the third.
    const size_t from = lines[0].start + 3;
    const size_t to = lines[2].end;
    for (bool merge : {false, true}) {
        SCOPED_TRACE(merge ? "merged" : "line by line");
        Kernel::CPtr<Story::CSelection> selection(new Story::CSelection(&s.Story()));
        selection->SetRange(from, to);
        SimpleTextSelectionHighlighter highlighter(nullptr, !merge, merge, true);
        highlighter.VisitSelection(*selection, *s.frame->GetTextLayout(0));
        const O2DDblRect bounds = highlighter.GetColumnHighlightBounds(&s.Column(0));
        if (merge) {
            // The whole outline: from the first line's top to the third's bottom.
            EXPECT_DOUBLE_EQ(bounds.top, lines[0].top);
            EXPECT_DOUBLE_EQ(bounds.bottom, lines[2].bottom);
            EXPECT_LE(bounds.left, lines[1].charLeft.front());
        } else {
            // The last piece drawn: the third line.
            EXPECT_DOUBLE_EQ(bounds.top, lines[2].top);
            EXPECT_DOUBLE_EQ(bounds.bottom, lines[2].bottom);
        }
        EXPECT_EQ(highlighter.GetColumnHighlightBounds(&s.Column(1)), O2DDblRect());
    }
}

TEST(TextSelectionHighlight, TheSelectedTextIsTintedAndTheRestIsNot)
{
    FrameScene s;
    const auto& lines = s.Column(0).GetLines();
    ASSERT_GE(lines.size(), 2u);
    Kernel::CPtr<Story::CSelection> selection(new Story::CSelection(&s.Story()));
    // The second half of the first line and all of the second.
    const size_t from = lines[0].start + 6;
    selection->SetRange(from, lines[1].end);
    const auto pixelOf = [](const O2DDblPoint& p) {
        return CPoint(int(p.x / kUnitsPerPixel), int(p.y / kUnitsPerPixel));
    };
    for (bool light : {true, false}) {
        SCOPED_TRACE(light ? "light" : "outline");
        OrvelGDI::CAlphaBitmapRC rc(420, 140);
        rc.Clear(0xFFFFFFFF);
        rc.PushWorldTransform(O2DLtGeneral(1 / kUnitsPerPixel, 0, 0, 0, 1 / kUnitsPerPixel, 0));
        SimpleTextSelectionHighlighter highlighter(&rc, light, !light, false);
        highlighter.VisitSelection(*selection, *s.frame->GetTextLayout(0));
        rc.PopWorldTransform();
        // Inside the block, on the second line: blue-tinted white.
        const CPoint inside = pixelOf({(lines[1].left + lines[1].right) / 4, (lines[1].top + lines[1].bottom) / 2});
        const uint32_t tinted = rc.GetPixel(inside.x, inside.y);
        const uint32_t red = (tinted >> 16) & 0xFF, blue = tinted & 0xFF;
        EXPECT_LT(red, 0xFFu) << std::hex << tinted;
        EXPECT_GT(blue, red) << std::hex << tinted;
        // Before the selection's start on the first line: untouched.
        const CPoint before = pixelOf({lines[0].CaretX(lines[0].start + 1), (lines[0].top + lines[0].bottom) / 2});
        EXPECT_EQ(rc.GetPixel(before.x, before.y), 0xFFFFFFFFu);
    }
}

TEST(PathTextHitTest, APointFallsBeforeOrAfterTheNearestGlyphByTheNormalThroughItsMiddle)
{
    RegisterTextClasses();
    RegisterTextObjectClasses();
    std::unique_ptr<Story::CRoot> root = std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000);
    StoryRootScope scope(root.get());
    O2DPolyCurve path;
    O2DCurve& line = path.AddNew();
    line.StartCurve(CPoint(0, 0));
    line.AddLine(CPoint(400000, 0));
    PathTextObject object(path);
    PathTextCurve* curve = object.GetOrCreateCurve(0);
    ASSERT_NE(curve, nullptr);
    curve->SetStart(0.25);
    curve->GetStory()->SetText(L"abcdef");
    object.RecalcBounds();
    curve->Compose();
    const Story::CLine& flat = curve->GetColumn()->GetLines().front();
    // The middle of glyph k along the line (the curve runs along x).
    const auto middle = [&](size_t k) {
        return curve->GetStartDistance() + (flat.charLeft[k] + flat.charRight[k]) / 2;
    };
    struct Case {
        const char* name;
        O2DDblPoint point;
        size_t expected;
    } cases[] = {
        {"just before the middle of c", {middle(2) - 300, -2000}, 2},
        {"just after it", {middle(2) + 300, -2000}, 3},
        {"on the normal itself", {middle(2), -2000}, 3},
        {"below the line, before a", {middle(0) - 300, 1500}, 0},
        {"far past the end", {middle(5) + 90000, 0}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathTextHitTest hit(c.point, false, &object);
        ASSERT_TRUE(hit.HitTestPathText());
        EXPECT_EQ(hit.GetResult().GetStory(), curve->GetStory());
        EXPECT_EQ(hit.GetResult().GetOffset(), c.expected);
    }
    // Without whole glyphs the test point is each glyph's far edge.
    PathTextHitTest edges({middle(2) + 300, -2000}, false, &object);
    edges.SetHitGlyphs(false);
    ASSERT_TRUE(edges.HitTestPathText());
    EXPECT_EQ(edges.GetResult().GetOffset(), 2u);
}

TEST(TextHitTest, APointInATableFindsTheTextOfTheCellUnderIt)
{
    RegisterTextClasses();
    RegisterTextObjectClasses();
    RegisterTableObjectClasses();
    std::unique_ptr<Story::CRoot> root{std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000)};
    StoryRootScope scope{root.get()};
    TableObject table;
    table.InitialiseInRect(CRect(0, 0, 200000, 100000));
    ASSERT_TRUE(table.CreateTable(nullptr, 2, 2));
    Table::CTable& grid = *table.GetTable();
    for (Table::CCell* cell : grid.GetCells())
        cell->SetText(L"cell " + std::to_wstring(cell->GetX()) + std::to_wstring(cell->GetY()));
    // The lower row is one merged cell.
    ASSERT_TRUE(grid.SetRangeBreaks(Table::CRange(0, 1, 2, 2), true));
    table.Recompose();
    const auto middle = [&](int x, int y) {
        const CRect box = grid.GetCell(x, y)->GetBBox();
        return O2DDblPoint((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
    };
    struct Case {
        const char* name;
        O2DDblPoint point;
        Story::CStory* story;  // null: nothing is hit
    } cases[] = {
        {"the second cell of the top row", middle(1, 0), grid.GetCell(1, 0)->GetStory()},
        {"covered by the merged cell", middle(1, 1), grid.GetCell(0, 1)->GetStory()},
        {"outside every cell", O2DDblPoint(-5000, -5000), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextHitTest hit(c.point, false, nullptr);
        EXPECT_EQ(hit.HitTestTable(table), c.story != nullptr);
        if (c.story) {
            EXPECT_EQ(hit.GetStory(), c.story);
            EXPECT_LE(hit.GetResult().GetOffset(), c.story->GetLength());
        }
    }
}

TEST(TextSelectionHighlight, AnObjectPlacedAwayFromItsLineShowsSelectedWithItsText)
{
    RegisterTextClasses();
    RegisterTextObjectClasses();
    std::unique_ptr<Story::CRoot> root{std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000)};
    StoryRootScope scope{root.get()};
    Frame frame;
    frame.InitialiseInRect(CRect(0, 0, 200000, 60000));
    frame.GetOrCreateLayout();
    frame.SetText(L"one two three");
    Story::CStory& story = *frame.GetStory(0);
    ASSERT_TRUE(story.InsertPlaceHolder(4, new FloatingBox));
    root->FullUpdate();
    const auto tintedAt = [&](size_t from, size_t to, bool boundsOnly, O2DDblRect* bounds) {
        Kernel::CPtr<Story::CSelection> selection(new Story::CSelection(&story));
        selection->SetRange(from, to);
        OrvelGDI::CAlphaBitmapRC rc(420, 140);
        rc.Clear(0xFFFFFFFF);
        rc.PushWorldTransform(O2DLtGeneral(1 / kUnitsPerPixel, 0, 0, 0, 1 / kUnitsPerPixel, 0));
        SimpleTextSelectionHighlighter highlighter(&rc, true, false, boundsOnly);
        highlighter.VisitSelection(*selection, *frame.GetTextLayout(0));
        rc.PopWorldTransform();
        if (bounds)
            *bounds = highlighter.GetColumnHighlightBounds(frame.GetColumn(0));
        // The middle of the object's box.
        return rc.GetPixel(int(27500 / kUnitsPerPixel), int(47500 / kUnitsPerPixel)) != 0xFFFFFFFFu;
    };
    O2DDblRect bounds;
    EXPECT_TRUE(tintedAt(0, story.GetLength(), false, &bounds)) << "the object is in the selection";
    EXPECT_GE(bounds.bottom, 55000) << "the bounds take the object in";
    EXPECT_FALSE(tintedAt(0, 3, false, nullptr)) << "only the first word";
    EXPECT_FALSE(tintedAt(0, story.GetLength(), true, &bounds)) << "bounds only: nothing drawn";
    EXPECT_GE(bounds.bottom, 55000);
}
