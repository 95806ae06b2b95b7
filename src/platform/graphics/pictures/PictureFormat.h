#pragma once
// Picture file formats the graphics library reads and writes.

#include <cstdint>

namespace OrvelGDI {

enum class PictureFormat { kUnknown, kPNG, kJPEG, kGIF, kBMP, kTIFF, kWebP };

struct PictureWriteOptions {
    int quality = 90;      // JPEG and lossy WebP, 1-100
    bool lossless = false; // WebP
};

} // namespace OrvelGDI
