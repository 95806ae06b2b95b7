#pragma once
// The orientation a camera records in a photo's Exif block, and turning a
// decoded picture upright by it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace OrvelGDI {

class CLtBitmap;

class ExifOrientation {
public:
    // Orientation 1-8 from an APP1 payload ("Exif\0\0" then a TIFF block);
    // 1 (upright) when there is none or the block is damaged.
    static int Read(const uint8_t* payload, size_t size);
    // Mirrors and turns the picture so that it shows upright.
    static void Apply(CLtBitmap& bitmap, int orientation);

    // The orientation that shows a picture of `orientation` turned by
    // quarter turns clockwise (negative: anticlockwise).
    static int Turn(int orientation, int quarterTurns);
    // The orientation of JPEG bytes as the reader takes it: the first Exif
    // block that gives one other than upright.
    static int ReadFromJpeg(const std::string& jpeg);
    // Records an orientation in JPEG bytes without touching the picture
    // data: in every Exif block that gives one, else in a new Exif block
    // after the JFIF header. False, bytes unchanged, when their markers are damaged.
    static bool WriteToJpeg(std::string& jpeg, int orientation);
};

} // namespace OrvelGDI
