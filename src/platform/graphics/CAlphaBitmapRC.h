#pragma once
// A render context that draws into a 32-bit picture with alpha (premultiplied
// ARGB, one 32-bit word per pixel), cleared to transparent.

#include "platform/graphics/CImageRC.h"

#include <filesystem>

namespace OrvelGDI {

class CLtBitmap;

class CAlphaBitmapRC : public CImageRC {
public:
    // Throws std::invalid_argument for sizes that are not positive or too large.
    CAlphaBitmapRC(int width, int height);
    // Draws straight into a 32-bit top-down bitmap (premultiplied from now on),
    // which must outlive the context. Throws std::invalid_argument for any other bitmap.
    explicit CAlphaBitmapRC(CLtBitmap& target);

    // The un-premultiplied pixel as 0xAARRGGBB.
    uint32_t GetPixel(int x, int y);
    // Paints every pixel with one colour (0xAARRGGBB, not premultiplied).
    void Clear(uint32_t argb = 0);
    // Writes the picture as a PNG file; false when it cannot be written.
    bool WritePNG(const std::filesystem::path& path);
};

} // namespace OrvelGDI
