#pragma once
// The orientation a camera records in a photo's Exif block, and turning a
// decoded picture upright by it.

#include <cstddef>
#include <cstdint>

namespace OrvelGDI {

class CLtBitmap;

class ExifOrientation {
public:
    // Orientation 1-8 from an APP1 payload ("Exif\0\0" then a TIFF block);
    // 1 (upright) when there is none or the block is damaged.
    static int Read(const uint8_t* payload, size_t size);
    // Mirrors and turns the picture so that it shows upright.
    static void Apply(CLtBitmap& bitmap, int orientation);
};

} // namespace OrvelGDI
