#include "platform/story/CWrapShape.h"

#include <algorithm>
#include <limits>

namespace Story {

bool CWrapShape::Extent(double top, double bottom, double& left, double& right) const
{
    const double y0 = top - m_standoff;
    const double y1 = bottom + m_standoff;
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const auto& polygon : m_polygons) {
        const size_t n = polygon.size();
        for (size_t i = 0; i < n; ++i) {
            O2DDblPoint a = polygon[i];
            O2DDblPoint b = polygon[(i + 1) % n];
            if (a.y > b.y)
                std::swap(a, b);
            if (b.y < y0 || a.y > y1)
                continue;
            // The part of the edge inside the band.
            auto xAt = [&](double y) { return b.y == a.y ? a.x : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); };
            const double xa = xAt(std::max(a.y, y0));
            const double xb = b.y == a.y ? b.x : xAt(std::min(b.y, y1));
            lo = std::min({lo, xa, xb});
            hi = std::max({hi, xa, xb});
        }
    }
    if (lo > hi)
        return false;
    left = lo - m_standoff;
    right = hi + m_standoff;
    return true;
}

namespace {

using Stretches = std::vector<std::pair<double, double>>;

// Where a horizontal line crosses the inside of the polygons (even-odd).
Stretches InsideAt(const std::vector<std::vector<O2DDblPoint>>& polygons, double y)
{
    std::vector<double> xs;
    for (const auto& polygon : polygons) {
        const size_t n = polygon.size();
        for (size_t i = 0; i < n; ++i) {
            const O2DDblPoint& a = polygon[i];
            const O2DDblPoint& b = polygon[(i + 1) % n];
            if ((a.y <= y) != (b.y <= y))
                xs.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
    }
    std::sort(xs.begin(), xs.end());
    Stretches out;
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
        out.emplace_back(xs[i], xs[i + 1]);
    return out;
}

Stretches Intersect(const Stretches& a, const Stretches& b)
{
    Stretches out;
    for (const auto& [a0, a1] : a)
        for (const auto& [b0, b1] : b) {
            const double from = std::max(a0, b0);
            const double to = std::min(a1, b1);
            if (to > from)
                out.emplace_back(from, to);
        }
    return out;
}

} // namespace

std::vector<std::pair<double, double>> CWrapShape::Narrow(const std::vector<std::pair<double, double>>& free,
                                                          double top, double bottom) const
{
    if (m_side == kInside) {
        // The line must fit inside at its top, middle and bottom, the standoff kept from the edges.
        Stretches inside = InsideAt(m_polygons, top);
        inside = Intersect(inside, InsideAt(m_polygons, (top + bottom) / 2));
        inside = Intersect(inside, InsideAt(m_polygons, bottom));
        Stretches kept;
        for (auto [from, to] : inside)
            if (to - from > 2 * m_standoff)
                kept.emplace_back(from + m_standoff, to - m_standoff);
        return Intersect(free, kept);
    }
    double left = 0;
    double right = 0;
    if (!Extent(top, bottom, left, right))
        return free;
    std::vector<std::pair<double, double>> out;
    for (const auto& [from, to] : free) {
        if (right <= from || left >= to) {
            out.emplace_back(from, to);
            continue;
        }
        const std::pair<double, double> before{from, std::max(from, left)};
        const std::pair<double, double> after{std::min(to, right), to};
        const double wb = before.second - before.first;
        const double wa = after.second - after.first;
        switch (m_side) {
        case kBothSides:
            if (wb > 0)
                out.push_back(before);
            if (wa > 0)
                out.push_back(after);
            break;
        case kLargestSide:
            if (wb >= wa && wb > 0)
                out.push_back(before);
            else if (wa > 0)
                out.push_back(after);
            break;
        case kLeftSide:
            if (wb > 0)
                out.push_back(before);
            break;
        case kRightSide:
            if (wa > 0)
                out.push_back(after);
            break;
        case kTopBottom:
        case kInside:
            break;
        }
    }
    return out;
}

} // namespace Story
