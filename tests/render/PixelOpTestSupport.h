#pragma once
// Small bitmaps with chosen pixels for the pixel operation tests.

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "platform/kernel/bitmap/CBaseBitmap.h"

namespace pixeltest {

inline Kernel::CBaseBitmap Make(int32_t w, int32_t h, int type)
{
    Kernel::CBaseBitmap bmp;
    bmp.Create(w, h, type);
    bmp.SetPremultipliedFlag(false);
    return bmp;
}

// Stores bytes at pixel (x, y) of a bitmap with whole bytes per pixel.
inline void Put(Kernel::CBaseBitmap& bmp, int32_t x, int32_t y, std::initializer_list<uint8_t> bytes)
{
    std::memcpy(bmp.GetRow(y) + x * (bmp.GetBitsPerPixel() / 8), bytes.begin(), bytes.size());
}

inline const uint8_t* At(const Kernel::CBaseBitmap& bmp, int32_t x, int32_t y)
{
    return bmp.GetRow(y) + x * (bmp.GetBitsPerPixel() / 8);
}

inline uint16_t Word(const Kernel::CBaseBitmap& bmp, int32_t x, int32_t y, int i)
{
    uint16_t w;
    std::memcpy(&w, At(bmp, x, y) + 2 * i, 2);
    return w;
}

} // namespace pixeltest
