#pragma once
// A rectangle of pixel positions; right and bottom are exclusive.

#include <cstdint>

namespace Kernel {

struct PixelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return left >= right || top >= bottom; }
    bool operator==(const PixelRect&) const = default;
};

} // namespace Kernel
