#pragma once
// Where a floating anchored object goes: the top-left of its box, worked out
// from its settings and the areas around its anchor, and whether it stays
// within the areas its settings keep it in.
#include "platform/geometry/CRect.h"

#include <cmath>
#include "text/AnchoredObjectSettings.h"

class FloatingPlacement {
public:
    struct Box {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };
    // The areas an axis can be placed against, in the column's space. The
    // frame, page-margin and page areas are the column's where the column
    // does not know its page.
    struct Areas {
        Box glyph;      // the anchor: its x, its line's top and bottom
        Box textMargin; // the column less the paragraph's indents
        Box column;
        Box frame;
        Box pageMargin;
        Box page;
        // The column lies on the left-hand page of facing pages.
        bool leftPage = false;
        // Where placement is plain (not an overflow column): outside the
        // flow, the object is placed at the area's top-left.
        bool plain = true;
    };
    struct Result {
        double left = 0;
        double top = 0;
        bool fits = true;
        // The horizontal align in effect (mirrored on a left-hand page).
        AnchoredObjectSettings::Align hAlign = AnchoredObjectSettings::INSIDE_LEFT;
        // Where the box must stay across (unbounded when it need not).
        double boundLeft = -HUGE_VAL;
        double boundRight = HUGE_VAL;
        // The way the box moves to clear other objects: 1 right, -1 left.
        int direction = 1;
    };

    // Every area the column's own: for a column that knows nothing of its page.
    static Areas ColumnAreas(const Box& column);
    // `width` and `height` are the object's box without its wrap margins.
    // Positions are snapped to whole document units.
    static Result Place(const AnchoredObjectSettings& settings, double width, double height, const CRect& margins,
                        const Areas& areas);

private:
    static const Box& AreaOf(AnchoredObjectSettings::Area area, const Areas& areas);
};
