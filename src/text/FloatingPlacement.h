#pragma once
// Where a floating anchored object goes: the top-left of its box, worked out
// from its settings and the areas around its anchor, and whether it stays
// within the areas its settings keep it in.
#include "platform/geometry/CRect.h"
#include "text/AnchoredObjectSettings.h"

class FloatingPlacement {
public:
    struct Box {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };
    // The areas an axis can be placed against, in the column's space. Areas
    // past the column (frame, page margin, page) are the column's until the
    // column knows its frame.
    struct Areas {
        Box glyph;      // the anchor: its x, its line's top and bottom
        Box textMargin; // the column less the paragraph's indents
        Box column;
    };
    struct Result {
        double left = 0;
        double top = 0;
        bool fits = true;
    };

    // `width` and `height` are the object's box without its wrap margins.
    static Result Place(const AnchoredObjectSettings& settings, double width, double height, const CRect& margins,
                        const Areas& areas);

private:
    static const Box& AreaOf(AnchoredObjectSettings::Area area, const Areas& areas);
};
