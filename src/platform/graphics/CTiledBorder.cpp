#include "platform/graphics/CTiledBorder.h"

#include <algorithm>
#include <cmath>

namespace OrvelGDI {

void CTiledBorder::GetThicknesses(const O2DDblRect& rect, const float ratios[4], double aspect, double weight,
                                  uint32_t flags, double out[4])
{
    if ((flags & kRuleMask) == kProportional) {
        const double w = std::fabs(rect.Width()), h = std::fabs(rect.Height());
        out[0] = ratios[0] * w;
        out[1] = ratios[1] * w;
        out[2] = ratios[2] * h;
        out[3] = ratios[3] * h;
        return;
    }
    // In units of the picture's height, the thinnest edge scaled to the weight.
    const double v[4] = {aspect * ratios[0], aspect * ratios[1], ratios[2], ratios[3]};
    const double smallest = *std::min_element(v, v + 4);
    for (int i = 0; i < 4; ++i)
        out[i] = smallest > 0 ? v[i] / smallest * weight : 0;
}

std::vector<CTiledBorder::Placement> CTiledBorder::Layout(const O2DDblRect& rect, const double thickness[4],
                                                          const TileSize tiles[9], uint32_t flags)
{
    const bool left = flags & kLeft, right = flags & kRight, top = flags & kTop, bottom = flags & kBottom;
    // A side that is not drawn takes no room: the neighbouring edges run through.
    const double l = left ? thickness[0] : 0, r = right ? thickness[1] : 0;
    const double t = top ? thickness[2] : 0, b = bottom ? thickness[3] : 0;
    const double x0 = rect.left, x1 = rect.left + l, x2 = rect.right - r, x3 = rect.right;
    const double y0 = rect.top, y1 = rect.top + t, y2 = rect.bottom - b, y3 = rect.bottom;
    std::vector<Placement> out;
    const auto corner = [&](bool on, int tile, double a, double c, double bb, double d) {
        if (on && c > a && d > bb)
            out.push_back({tile, {a, bb, c, d}});
    };
    corner(left && top, 0, x0, x1, y0, y1);
    corner(right && top, 2, x2, x3, y0, y1);
    corner(left && bottom, 6, x0, x1, y2, y3);
    corner(right && bottom, 8, x2, x3, y2, y3);
    // Repeats of a tile along [from, to], each as long as the tile scaled to the thickness, rounded to whole repeats.
    const auto run = [&](bool on, int tile, bool horizontal, double from, double to, double a, double c) {
        const TileSize& s = tiles[tile];
        const double thick = c - a, length = to - from;
        if (!on || thick <= 0 || length <= 0 || s.width <= 0 || s.height <= 0)
            return;
        const double natural = horizontal ? thick * s.width / s.height : thick * s.height / s.width;
        const int n = std::max(1, static_cast<int>(std::lround(length / natural)));
        for (int i = 0; i < n; ++i) {
            const double p = from + length * i / n, q = from + length * (i + 1) / n;
            out.push_back({tile, horizontal ? O2DDblRect(p, a, q, c) : O2DDblRect(a, p, c, q)});
        }
    };
    run(top, 1, true, x1, x2, y0, y1);
    run(bottom, 7, true, x1, x2, y2, y3);
    run(left, 3, false, y1, y2, x0, x1);
    run(right, 5, false, y1, y2, x2, x3);
    return out;
}

} // namespace OrvelGDI
