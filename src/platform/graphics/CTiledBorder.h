#pragma once
// Where the tiles of border art go around a rectangle: the corners at the
// border's thickness, each edge tile repeated along its side (a whole number
// of times, stretched to fit). Only the sides whose flag is set are drawn; a
// corner only where both its sides are.

#include "platform/geometry/O2DDblRect.h"

#include <cstdint>
#include <vector>

namespace OrvelGDI {

class CTiledBorder {
public:
    // Border flags (the decoration's): the sides drawn, and the thickness rule.
    enum Flags : uint32_t {
        kLeft = 0x1,
        kRight = 0x2,
        kTop = 0x4,
        kBottom = 0x8,
        kRuleMask = 0x300,
        kProportional = 0x200, // the picture is stretched to the rectangle
    };
    struct Placement {
        int tile; // VADBitmapResource tile index
        O2DDblRect rect;
    };
    struct TileSize {
        double width = 0, height = 0;
    };

    // The four thicknesses (left, right, top, bottom) in document units.
    // ratios: the corner tiles' share of the picture (left and right of its
    // width, top and bottom of its height); aspect: the picture's width / height.
    // The proportional rule takes them of the rectangle; otherwise the
    // thinnest edge is `weight` thick and the others keep the picture's proportions.
    static void GetThicknesses(const O2DDblRect& rect, const float ratios[4], double aspect, double weight,
                               uint32_t flags, double out[4]);
    // The placements of the tiles (sizes in pixels, indexed as the tiles) inside the rectangle.
    static std::vector<Placement> Layout(const O2DDblRect& rect, const double thickness[4], const TileSize tiles[9],
                                         uint32_t flags);
};

} // namespace OrvelGDI
