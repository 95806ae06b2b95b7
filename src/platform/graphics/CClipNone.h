#pragma once
// The rectangle that stands for "no clip": what a context without any
// limit on its drawing answers for its clip rectangle.

#include "platform/geometry/CRect.h"

#include <limits>

namespace OrvelGDI {

class CClipNone {
public:
    // Wide enough for any page, small enough that its width and height
    // still fit in 32 bits.
    static constexpr CRect GetRect()
    {
        constexpr int32_t kReach = std::numeric_limits<int32_t>::max() / 2;
        return CRect(-kReach, -kReach, kReach, kReach);
    }
};

} // namespace OrvelGDI
