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

std::vector<std::pair<double, double>> CWrapShape::Narrow(const std::vector<std::pair<double, double>>& free,
                                                          double top, double bottom) const
{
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
            break;
        }
    }
    return out;
}

} // namespace Story
