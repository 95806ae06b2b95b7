#include "tools/select/SelectionFrameBand.h"

#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DPolyPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

O2DDblPoint Turned(O2DDblPoint p, O2DDblPoint centre, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

CPoint Rounded(O2DDblPoint p) { return {int32_t(std::lround(p.x)), int32_t(std::lround(p.y))}; }

} // namespace

SelectionFrameBand::Band SelectionFrameBand::Make(const std::array<O2DDblPoint, 4>& corners,
                                                  const O2DDblPoint* rotationHandle, double pixel)
{
    const O2DDblPoint centre{(corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4,
                             (corners[0].y + corners[1].y + corners[2].y + corners[3].y) / 4};
    // The object's own turn, from its top side; undone to lay the band out.
    const double turn = std::atan2(corners[1].y - corners[0].y, corners[1].x - corners[0].x);
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const O2DDblPoint& p : corners) {
        const O2DDblPoint u = Turned(p, centre, -turn);
        left = std::min(left, u.x);
        right = std::max(right, u.x);
        top = std::min(top, u.y);
        bottom = std::max(bottom, u.y);
    }
    // Two and a half pixels each way, in whole units as the block fill takes them.
    const double half = std::trunc(5 * std::max(1.0, std::floor(pixel)) / 2);
    const double unit = std::max(1.0, std::floor(pixel));
    std::vector<O2DDblPoint> outer{{left - half, top - half}};
    if (rotationHandle) {
        const O2DDblPoint r = Turned(*rotationHandle, centre, -turn);
        if (r.y < top - half) {
            outer.push_back({r.x - half, top - half});
            outer.push_back({r.x - half, r.y});
            outer.push_back({r.x + half, r.y});
            outer.push_back({r.x + half, top - half});
        }
    }
    outer.insert(outer.end(), {{right + half, top - half}, {right + half, bottom + half}, {left - half, bottom + half}});
    std::vector<O2DDblPoint> inner;
    if (right - left > 2 * half && bottom - top > 2 * half)
        inner = {{left + half, top + half}, {left + half, bottom - half}, {right - half, bottom - half}, {right - half, top + half}};

    Band band;
    // The grid stands on the diagonal of the object's own axes.
    const double diagonal = -std::numbers::pi / 4;
    O2DPolyPolygon region;
    for (const std::vector<O2DDblPoint>* outline : {&outer, &inner}) {
        if (outline->empty())
            continue;
        std::vector<O2DDblPoint>& paper = band.outlines.emplace_back();
        region.StartPolygon();
        for (const O2DDblPoint& p : *outline) {
            paper.push_back(Turned(p, centre, turn));
            region.AddPoint(Rounded(Turned(p, centre, diagonal)));
        }
        region.AddClose();
    }
    const CRect bounds = region.GetBBox();
    const double size = 3 * unit, pitch = size + std::trunc(size / 2);
    const double back = turn - diagonal;
    for (double y = bounds.top; y < bounds.bottom; y += pitch) {
        for (double x = bounds.left; x < bounds.right; x += pitch) {
            const O2DDblPoint at[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
            bool touches = region.IsPointInside(Rounded({x + size / 2, y + size / 2}), O2DGeometry::kAlternate);
            for (const O2DDblPoint& p : at)
                touches = touches || region.IsPointInside(Rounded(p), O2DGeometry::kAlternate);
            if (!touches)
                continue;
            // Back from the diagonal, then turned with the object.
            Block b;
            for (int i = 0; i < 4; ++i)
                b[size_t(i)] = Turned(at[i], centre, back);
            band.blocks.push_back(b);
        }
    }
    return band;
}
