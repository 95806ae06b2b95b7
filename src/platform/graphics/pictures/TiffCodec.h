#pragma once
// TIFF pictures through libtiff, read from and written to memory: the first
// page of any layout libtiff can render is read; written as 8-bit RGB(A)
// with deflate compression and unassociated alpha.

#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/pictures/CLtBitmap.h"

namespace OrvelGDI {

class TiffCodec {
public:
    static bool Sniff(std::span<const uint8_t> data);
    // Throws CPictureException.
    static CLtBitmap Read(std::span<const uint8_t> data);
    static std::string Write(const Kernel::CBaseBitmap& bitmap);
};

} // namespace OrvelGDI
