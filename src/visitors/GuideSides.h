#pragma once
// Side words of page objects against ruler guides: 1 top, 2 bottom, 4 left,
// 8 right, 16 the middle between top and bottom, 32 the middle between left
// and right. A vertical guide holds 4, 8 and 32; a horizontal one 1, 2, 16.
#include "platform/geometry/CRect.h"

#include <cstdint>

class DrawObject;

namespace GuideSides {

enum : uint8_t { TOP = 1, BOTTOM = 2, LEFT = 4, RIGHT = 8, MIDDLE_Y = 16, MIDDLE_X = 32 };

// The object's outline box on the spread (its total transform applied).
CRect SpreadBounds(DrawObject& object);
// The integer average of two edges, truncated toward zero.
inline int32_t Middle(int32_t a, int32_t b)
{
    return static_cast<int32_t>((static_cast<int64_t>(a) + b) / 2);
}
// The sides of a box (only those in `sides`) lying on a guide.
uint8_t SidesOnGuide(const CRect& box, bool vertical, int32_t position, uint8_t sides);
// Only objects directly on a layer stick to guides.
bool IsTopLevel(const DrawObject& object);

} // namespace GuideSides
