// Where floating anchored objects go against the areas around their anchor,
// and whether they stay within the areas they are kept in.
#include "text/FloatingPlacement.h"

#include <gtest/gtest.h>

namespace {

using S = AnchoredObjectSettings;

// A column from 100 to 500 across and 0 to 1000 down, a paragraph indented
// by 20 on each side, an anchor at x 250 on a line from 300 to 320.
FloatingPlacement::Areas TestAreas()
{
    FloatingPlacement::Areas areas;
    areas.column = {100, 0, 500, 1000};
    areas.textMargin = {120, 0, 480, 1000};
    areas.glyph = {250, 300, 250, 320};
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

    // Outside its area it is not held to it.
    S outside;
    outside.h.align = S::OUTSIDE_BEFORE;
    EXPECT_TRUE(FloatingPlacement::Place(outside, 80, 50, CRect(), TestAreas()).fits);
}
