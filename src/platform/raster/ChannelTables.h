#pragma once
// Runs colour adjustments over a bitmap in the working format: each visible
// pixel is handed over as straight red, green, blue and alpha, and stored
// back premultiplied.

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/kernel/bitmap/CBaseBitmap.h"

namespace RasterTables {

using Table = std::array<uint8_t, 256>;

// Brings a bitmap into the premultiplied working format; false when impossible.
bool ToWorkingFormat(Kernel::CBaseBitmap& bitmap);

// f(r, g, b, a) may change all four.
template <class F>
bool ForEachPixel(Kernel::CBaseBitmap& bitmap, F&& f)
{
    if (!ToWorkingFormat(bitmap))
        return false;
    for (int32_t y = 0; y < bitmap.GetHeight(); ++y) {
        uint8_t* p = bitmap.GetRow(y);
        for (int32_t x = 0; x < bitmap.GetWidth(); ++x, p += 4) {
            const uint32_t a = p[3];
            if (a == 0)
                continue;
            uint8_t c[4];
            for (int i = 0; i < 3; ++i)
                c[i] = a == 255 ? p[i] : uint8_t(std::min<uint32_t>(255, (p[i] * 255 + a / 2) / a));
            c[3] = uint8_t(a);
            f(c[2], c[1], c[0], c[3]);
            const uint32_t na = c[3];
            for (int i = 0; i < 3; ++i)
                p[i] = na == 255 ? c[i] : uint8_t((c[i] * na + 127) / 255);
            p[3] = uint8_t(na);
        }
    }
    return true;
}

inline Table Identity()
{
    Table t;
    for (int i = 0; i < 256; ++i)
        t[size_t(i)] = uint8_t(i);
    return t;
}

} // namespace RasterTables
