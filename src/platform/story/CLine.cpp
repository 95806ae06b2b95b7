#include "platform/story/CLine.h"

#include <algorithm>
#include <cmath>

namespace Story {

double CLine::CaretX(size_t offset) const
{
    if (charLeft.empty())
        return (baseLevel & 1) ? right : left;
    if (offset < start)
        return CaretX(start);
    double x = 0;
    if (offset < end) {
        const size_t i = offset - start;
        // The leading edge: left for left-to-right characters, right otherwise.
        x = (charLevel[i] & 1) ? charRight[i] : charLeft[i];
    } else {
        // After the last character: its trailing edge.
        const size_t i = charLeft.size() - 1;
        x = (charLevel[i] & 1) ? charLeft[i] : charRight[i];
    }
    // A character wider than the line (one that had to go somewhere) runs
    // past its edge; the caret stays on the line.
    return right >= left ? std::clamp(x, left, right) : x;
}

size_t CLine::OffsetAt(double x) const
{
    // The paragraph end is not a place to click on: the caret before it is.
    const size_t count = charLeft.size() - (endsWithMark ? 1 : 0);
    if (count == 0)
        return start;
    // The character under x, else the one whose box is nearest.
    size_t hit = count;
    double nearest = INFINITY;
    for (size_t i = 0; i < count; ++i) {
        if (charRight[i] <= charLeft[i])
            continue;  // inside a cluster: its first character stands for it
        const double d = x < charLeft[i] ? charLeft[i] - x : x >= charRight[i] ? x - charRight[i] : -1;
        if (d < nearest) {
            nearest = d;
            hit = i;
        }
        if (d < 0)
            break;
    }
    if (hit == count)
        return start;
    // The leading half is before the character: the left half of a
    // left-to-right one, the right half of a right-to-left one.
    const bool leftHalf = x < (charLeft[hit] + charRight[hit]) / 2;
    const bool before = (charLevel[hit] & 1) ? !leftHalf : leftHalf;
    size_t offset = start + hit + (before ? 0 : 1);
    // After a cluster: past the characters it holds.
    while (!before && offset < start + count && charRight[offset - start] <= charLeft[offset - start])
        ++offset;
    return offset;
}

bool CLine::GetRangeBox(size_t from, size_t to, O2DDblRect& box) const
{
    from = std::max(from, start);
    to = std::min(to, end);
    double lo = INFINITY;
    double hi = -INFINITY;
    for (size_t i = from; i < to && i - start < charLeft.size() && i - start < charRight.size(); ++i) {
        lo = std::min({lo, charLeft[i - start], charRight[i - start]});
        hi = std::max({hi, charLeft[i - start], charRight[i - start]});
    }
    if (!(lo <= hi))
        return false;
    box = O2DDblRect(lo, top, hi, bottom);
    return true;
}

} // namespace Story
