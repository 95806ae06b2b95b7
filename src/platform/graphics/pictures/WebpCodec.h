#pragma once
// WebP pictures through libwebp: still pictures, and the first frame of an
// animation, with alpha; written lossy or lossless, with alpha when the
// picture has it.

#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureFormat.h"

namespace OrvelGDI {

class WebpCodec {
public:
    static bool Sniff(std::span<const uint8_t> data);
    // The size Read gives (a still picture turned by its EXIF orientation),
    // from the header alone; false when it is damaged.
    static bool ReadSize(std::span<const uint8_t> data, Kernel::PixelSize& size);
    // Throws CPictureException.
    static CLtBitmap Read(std::span<const uint8_t> data);
    static std::string Write(const Kernel::CBaseBitmap& bitmap, const PictureWriteOptions& options);
};

} // namespace OrvelGDI
