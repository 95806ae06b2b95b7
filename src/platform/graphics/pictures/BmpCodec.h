#pragma once
// BMP pictures, our own reader and writer: 1, 4 and 8-bit palettes (plain or
// run-length encoded), 16 and 32-bit with bit masks, 24 and 32-bit. Written
// as 24-bit, or 32-bit with an alpha mask when the picture has transparency.

#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/pictures/CLtBitmap.h"

namespace OrvelGDI {

class BmpCodec {
public:
    static bool Sniff(std::span<const uint8_t> data);
    // Throws CPictureException.
    static CLtBitmap Read(std::span<const uint8_t> data);
    static std::string Write(const Kernel::CBaseBitmap& bitmap);
};

} // namespace OrvelGDI
