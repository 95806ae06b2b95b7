#pragma once
// Picture file formats the graphics library reads and writes.

#include <cstdint>

namespace OrvelGDI {

enum class PictureFormat { kUnknown, kPNG, kJPEG, kGIF, kBMP, kTIFF, kWebP, kHDPhoto };

struct PictureWriteOptions {
    int quality = 90;      // JPEG, lossy WebP and HD Photo, 1-100
    bool lossless = false; // WebP and HD Photo
};

} // namespace OrvelGDI
