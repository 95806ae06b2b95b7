// Where floating anchored objects go against the areas around their anchor,
// and whether they stay within the areas they are kept in.
#include "text/FloatingPlacement.h"

#include <gtest/gtest.h>

namespace {

using S = AnchoredObjectSettings;

// A column from 100 to 500 across and 0 to 1000 down, a paragraph indented
// by 20 on each side, an anchor at x 250 on a line from 300 to 320; the
// frame 10 beyond the column, the page's margins from 0 to 600 across and
// -100 to 1100 down, the page 50 beyond them.
FloatingPlacement::Areas TestAreas()
{
    FloatingPlacement::Areas areas;
    areas.column = {100, 0, 500, 1000};
    areas.textMargin = {120, 0, 480, 1000};
    areas.glyph = {250, 300, 250, 320};
    areas.frame = {90, -10, 510, 1010};
    areas.pageMargin = {0, -100, 600, 1100};
    areas.page = {-50, -150, 650, 1150};
    return areas;
}

} // namespace

TEST(FloatingPlacement, AlignsEachAxisAgainstItsAreaWithMarginsAndOffsets)
{
    // A box of 80 by 50 with wrap margins 5, 6, 7, 8 (left, top, right, bottom).
    const CRect margins(5, 6, 7, 8);
    struct Case {
        S::Axis h, v;
        double left, top;
    };
    const Case cases[] = {
        // Inside left against the column, top at the anchor's line.
        {{S::INSIDE_LEFT, S::AREA_COLUMN}, {S::INSIDE_LEFT, S::AREA_GLYPH}, 105, 300},
        {{S::INSIDE_RIGHT, S::AREA_TEXT_MARGIN}, {S::INSIDE_RIGHT, S::AREA_COLUMN}, 480 - 80 - 7, 950},
        {{S::INSIDE_CENTER, S::AREA_COLUMN}, {S::INSIDE_CENTER, S::AREA_GLYPH}, 260, 285},
        {{S::OUTSIDE_BEFORE, S::AREA_COLUMN}, {S::OUTSIDE_BEFORE, S::AREA_GLYPH}, 100 - 80 - 7, 250},
        {{S::OUTSIDE_AFTER, S::AREA_GLYPH}, {S::OUTSIDE_AFTER, S::AREA_GLYPH}, 255, 320},
        // Absolute offsets add as they are; relative ones are parts of the box, rounded.
        {{S::INSIDE_LEFT, S::AREA_COLUMN, true, false, 0, 40}, {S::INSIDE_LEFT, S::AREA_GLYPH, true, false, 0, -30},
         145, 270},
        {{S::INSIDE_LEFT, S::AREA_COLUMN, true, true, 12.5}, {S::INSIDE_LEFT, S::AREA_GLYPH, true, true, 25}, 115,
         313},
        // The frame, the page's margins and the page.
        {{S::INSIDE_RIGHT, S::AREA_FRAME}, {S::INSIDE_LEFT, S::AREA_FRAME}, 510 - 80 - 7, -10},
        {{S::INSIDE_LEFT, S::AREA_PAGE_MARGIN}, {S::INSIDE_RIGHT, S::AREA_PAGE_MARGIN}, 5, 1050},
        {{S::INSIDE_CENTER, S::AREA_PAGE}, {S::INSIDE_CENTER, S::AREA_PAGE}, 260, 475},
    };
    for (const Case& c : cases) {
        S settings;
        settings.h = c.h;
        settings.v = c.v;
        const auto at = FloatingPlacement::Place(settings, 80, 50, margins, TestAreas());
        EXPECT_DOUBLE_EQ(at.left, c.left) << "h align " << c.h.align << " area " << c.h.area;
        EXPECT_DOUBLE_EQ(at.top, c.top) << "v align " << c.v.align << " area " << c.v.area;
        EXPECT_TRUE(at.fits);
    }
}

TEST(FloatingPlacement, AnObjectKeptWithinItsAreaFitsOnlyInsideIt)
{
    S settings;
    // Pushed past the column's right edge.
    settings.h.absOffset = 350;
    EXPECT_FALSE(FloatingPlacement::Place(settings, 80, 50, CRect(), TestAreas()).fits);
    settings.h.isKeepWithin = false;
    EXPECT_TRUE(FloatingPlacement::Place(settings, 80, 50, CRect(), TestAreas()).fits);

    // Taller than what is left of the column below its anchor's line.
    S tall;
    EXPECT_TRUE(FloatingPlacement::Place(tall, 80, 700, CRect(), TestAreas()).fits);
    EXPECT_FALSE(FloatingPlacement::Place(tall, 80, 701, CRect(), TestAreas()).fits);
    tall.v.isKeepWithin = false;
    EXPECT_TRUE(FloatingPlacement::Place(tall, 80, 701, CRect(), TestAreas()).fits);

    // Outside its area it is held to the page's margins instead.
    S outside;
    outside.h.align = S::OUTSIDE_BEFORE;
    EXPECT_TRUE(FloatingPlacement::Place(outside, 80, 50, CRect(), TestAreas()).fits);
    outside.h.absOffset = -21;
    EXPECT_FALSE(FloatingPlacement::Place(outside, 80, 50, CRect(), TestAreas()).fits);
}

TEST(FloatingPlacement, ALeftHandPageMirrorsTheHorizontalAlignAndOffset)
{
    struct Case {
        S::Align align;
        bool mirror, leftPage;
        S::Align used;
        double left;
    };
    // A box of 80 against the column (100 to 500), offset by 30.
    const Case cases[] = {
        {S::INSIDE_LEFT, true, true, S::INSIDE_RIGHT, 500 - 80 - 30},
        {S::INSIDE_RIGHT, true, true, S::INSIDE_LEFT, 100 - 30},
        {S::OUTSIDE_BEFORE, true, true, S::OUTSIDE_AFTER, 500 - 30},
        {S::OUTSIDE_AFTER, true, true, S::OUTSIDE_BEFORE, 100 - 80 - 30},
        {S::INSIDE_CENTER, true, true, S::INSIDE_CENTER, 260 - 30},
        // A right-hand page, or mirroring off, leaves it as set.
        {S::INSIDE_LEFT, true, false, S::INSIDE_LEFT, 100 + 30},
        {S::INSIDE_LEFT, false, true, S::INSIDE_LEFT, 100 + 30},
    };
    for (const Case& c : cases) {
        S settings;
        settings.h = {c.align, S::AREA_COLUMN, false, false, 0, 30};
        settings.isMirror = c.mirror;
        auto areas = TestAreas();
        areas.leftPage = c.leftPage;
        const auto at = FloatingPlacement::Place(settings, 80, 50, CRect(), areas);
        EXPECT_EQ(at.hAlign, c.used) << c.align << " " << c.mirror << c.leftPage;
        EXPECT_DOUBLE_EQ(at.left, c.left) << c.align << " " << c.mirror << c.leftPage;
    }
}

TEST(FloatingPlacement, PositionsSnapToWholeUnits)
{
    auto areas = TestAreas();
    areas.glyph = {250.4, 300.6, 250.4, 320.2};
    S settings;
    settings.h.area = S::AREA_GLYPH;
    const auto at = FloatingPlacement::Place(settings, 80, 10, CRect(5, 0, 0, 0), areas);
    EXPECT_DOUBLE_EQ(at.left, 255);
    EXPECT_DOUBLE_EQ(at.top, 301);
}

TEST(FloatingPlacement, OutOfThePlainFlowObjectsGoToTheAreasTopLeftAndAreNotHeldAtTheBottom)
{
    S settings;
    settings.h = {S::INSIDE_RIGHT, S::AREA_COLUMN};
    settings.v = {S::INSIDE_RIGHT, S::AREA_COLUMN};
    auto areas = TestAreas();
    areas.plain = false;
    const auto at = FloatingPlacement::Place(settings, 80, 2000, CRect(), areas);
    EXPECT_DOUBLE_EQ(at.left, 100);
    EXPECT_DOUBLE_EQ(at.top, 0);
    EXPECT_TRUE(at.fits);
}
