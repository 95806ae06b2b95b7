#include "platform/graphics/CMetaFileLineEnds.h"

#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CObjectsLineVisitor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OrvelGDI {

namespace {

using P = O2DDblPoint;

struct ShapeDef {
    std::vector<P> outline; // tip at the origin, the line arriving along +x (so x <= 0)
    double length;          // how far the shape reaches back from its tip
    double setback;         // where an inside line stops, back from the tip
};

std::vector<P> Circle(double radius, double cx)
{
    std::vector<P> out;
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * std::numbers::pi * i / 24;
        out.push_back({cx + radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

const ShapeDef& Def(int id)
{
    static const ShapeDef shapes[CMetaFileLineEnds::kCount] = {
        {{{0, 0}, {-3, 1.5}, {-3, -1.5}}, 3, 2.5},                       // arrow
        {{{0, 0}, {-3.5, 1.75}, {-2.5, 0}, {-3.5, -1.75}}, 3.5, 2.25},   // open arrow
        {Circle(1.5, -1.5), 3, 1.5},                                      // dot
        {{{0, -1.5}, {0, 1.5}, {-3, 1.5}, {-3, -1.5}}, 3, 1.5},          // square
        {{{0, 0}, {-1.75, 1.75}, {-3.5, 0}, {-1.75, -1.75}}, 3.5, 1.75}, // diamond
        {{{0, -2}, {0, 2}, {-1, 2}, {-1, -2}}, 1, 0.5},                   // bar
    };
    return shapes[id - 1];
}

// The point before the end that is not the end itself, walking back from index `end` by `step`.
bool OtherPoint(const O2DDblPoint* points, size_t count, size_t end, int step, P& other)
{
    for (size_t k = 1; k < count; ++k) {
        const P& p = points[step > 0 ? end + k : end - k];
        if (p != points[end]) {
            other = p;
            return true;
        }
    }
    return false;
}

// Cuts `length` off the polyline from its front; false when nothing was cut.
bool CutFront(std::vector<P>& pts, double length)
{
    if (length <= 0 || pts.size() < 2)
        return false;
    while (pts.size() >= 2) {
        const double seg = std::hypot(pts[1].x - pts[0].x, pts[1].y - pts[0].y);
        if (seg > length) {
            const double t = length / seg;
            pts[0] = {pts[0].x + (pts[1].x - pts[0].x) * t, pts[0].y + (pts[1].y - pts[0].y) * t};
            return true;
        }
        length -= seg;
        if (pts.size() == 2) {
            pts[0] = pts[1]; // all used up: one point, twice
            return true;
        }
        pts.erase(pts.begin());
    }
    return true;
}

} // namespace

double CMetaFileLineEnds::GetUnit(const CLineStyle& style)
{
    return std::max(style.GetWidth(), kMinWidth) * style.GetEndScale() / 100.0;
}

double CMetaFileLineEnds::GetSetback(int id)
{
    return IsValid(id) ? Def(id).setback : 0;
}

std::vector<O2DDblPoint> CMetaFileLineEnds::GetShape(int id, O2DDblPoint from, O2DDblPoint end, double unit, bool inside)
{
    const double len = std::hypot(end.x - from.x, end.y - from.y);
    if (!IsValid(id) || len == 0 || !(unit > 0))
        return {};
    const ShapeDef& def = Def(id);
    const P d{(end.x - from.x) / len, (end.y - from.y) / len};
    const P n{-d.y, d.x};
    const double shift = inside ? 0 : def.length;
    std::vector<P> out;
    out.reserve(def.outline.size());
    for (const P& s : def.outline) {
        const double x = (s.x + shift) * unit, y = s.y * unit;
        out.push_back({end.x + d.x * x + n.x * y, end.y + d.y * x + n.y * y});
    }
    return out;
}

std::vector<std::vector<O2DDblPoint>> CMetaFileLineEnds::GetEndShapes(const O2DDblPoint* points, size_t count,
                                                                      const CLineStyle& style, bool inside)
{
    std::vector<std::vector<P>> shapes;
    if (count < 2)
        return shapes;
    const double unit = GetUnit(style);
    P other;
    if (IsValid(style.GetStartLineEnd()) && OtherPoint(points, count, 0, +1, other))
        shapes.push_back(GetShape(style.GetStartLineEnd(), other, points[0], unit, inside));
    if (IsValid(style.GetFinishLineEnd()) && OtherPoint(points, count, count - 1, -1, other))
        shapes.push_back(GetShape(style.GetFinishLineEnd(), other, points[count - 1], unit, inside));
    return shapes;
}

void CMetaFileLineEnds::ProcessExternal(const O2DDblPoint* points, size_t count, const CLineStyle& style,
                                        CObjectsLineVisitor& visitor)
{
    for (const std::vector<P>& shape : GetEndShapes(points, count, style, false))
        visitor.AddPointArray(shape.data(), shape.size());
}

bool CMetaFileLineEnds::ProcessInternal(std::vector<O2DDblPoint>& points, const CLineStyle& style)
{
    if (points.size() < 2)
        return false;
    const double unit = GetUnit(style);
    bool changed = CutFront(points, GetSetback(style.GetStartLineEnd()) * unit);
    std::reverse(points.begin(), points.end());
    changed = CutFront(points, GetSetback(style.GetFinishLineEnd()) * unit) || changed;
    std::reverse(points.begin(), points.end());
    return changed;
}

} // namespace OrvelGDI
