#pragma once
// A rectangle of cells: columns x0 to x1 and rows y0 to y1, the far corner
// excluded. Empty when either side has no cell.
#include <algorithm>

namespace Table {

struct CRange {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    constexpr CRange() = default;
    constexpr CRange(int left, int top, int right, int bottom) : x0(left), y0(top), x1(right), y1(bottom) {}

    constexpr bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }
    constexpr int Width() const { return x1 - x0; }
    constexpr int Height() const { return y1 - y0; }
    constexpr bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    constexpr bool Contains(const CRange& r) const
    {
        return !r.IsEmpty() && r.x0 >= x0 && r.x1 <= x1 && r.y0 >= y0 && r.y1 <= y1;
    }
    constexpr bool Intersects(const CRange& r) const { return !(*this & r).IsEmpty(); }
    void Get(int& left, int& top, int& right, int& bottom) const
    {
        left = x0;
        top = y0;
        right = x1;
        bottom = y1;
    }
    // Limits the range to the other (empty when they do not meet).
    constexpr void Clip(const CRange& r) { *this = *this & r; }
    // The smallest range holding both (an empty one adds nothing).
    constexpr CRange operator|(const CRange& r) const
    {
        if (IsEmpty())
            return r;
        if (r.IsEmpty())
            return *this;
        return {std::min(x0, r.x0), std::min(y0, r.y0), std::max(x1, r.x1), std::max(y1, r.y1)};
    }
    constexpr CRange operator&(const CRange& r) const
    {
        CRange out{std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
        if (out.IsEmpty())
            return {};
        return out;
    }
    constexpr bool operator==(const CRange&) const = default;
};

} // namespace Table
