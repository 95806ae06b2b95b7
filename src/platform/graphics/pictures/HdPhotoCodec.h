#pragma once
// HD Photo (JPEG XR, ".wdp") pictures through jxrlib: the container that
// adjusted and studio-made pictures are kept in. Read into the premultiplied
// working format with their alpha; written as 8-bit BGRA (BGR when opaque),
// without loss at quality 100 or when asked, else lossy by the quality.

#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureFormat.h"

namespace OrvelGDI {

class HdPhotoCodec {
public:
    static bool Sniff(std::span<const uint8_t> data);
    // Throws CPictureException.
    static CLtBitmap Read(std::span<const uint8_t> data);
    static std::string Write(const Kernel::CBaseBitmap& bitmap, const PictureWriteOptions& options);
};

} // namespace OrvelGDI
