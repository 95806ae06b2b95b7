#pragma once
// Lookup tables for premultiplying and unpremultiplying 8-bit channels:
// [alpha][value], with the same rounding as (v × a + 127) / 255 and
// min(255, (v × 255 + a / 2) / a).

#include <cstdint>

namespace Kernel {

struct AlphaTables {
    uint8_t premultiply[256][256];
    uint8_t unpremultiply[256][256];

    static const AlphaTables& Get();
};

} // namespace Kernel
