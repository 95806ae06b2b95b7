#pragma once
// PNG pictures through libpng: every colour type and depth is read as the
// premultiplied working format; written as 8-bit RGBA (RGB when opaque).

#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/pictures/CLtBitmap.h"

namespace OrvelGDI {

class PngCodec {
public:
    static bool Sniff(std::span<const uint8_t> data);
    // Throws CPictureException.
    static CLtBitmap Read(std::span<const uint8_t> data);
    static std::string Write(const Kernel::CBaseBitmap& bitmap);
};

} // namespace OrvelGDI
