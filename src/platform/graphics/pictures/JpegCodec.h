#pragma once
// JPEG pictures through libjpeg-turbo: grey, colour and CMYK pictures are
// read as opaque pictures of the working format, turned upright by their
// Exif orientation; a picture with transparency is written over white,
// since JPEG has no alpha.

#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/pictures/CLtBitmap.h"

namespace OrvelGDI {

class JpegCodec {
public:
    static bool Sniff(std::span<const uint8_t> data);
    // The size Read gives (turned by the Exif orientation), from the header
    // alone; false when the header cannot tell.
    static bool ReadSize(std::span<const uint8_t> data, Kernel::PixelSize& size);
    // Throws CPictureException.
    static CLtBitmap Read(std::span<const uint8_t> data);
    static std::string Write(const Kernel::CBaseBitmap& bitmap, int quality);
};

} // namespace OrvelGDI
