#pragma once
// Pictures made in code for the codec and resampling tests.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/graphics/pictures/CLtBitmap.h"

namespace picturetest {

// w × h straight-alpha B, G, R, A bytes: a gradient whose alpha steps through
// 0, 128 and 255 in bands when `alpha` is true.
inline OrvelGDI::CLtBitmap Gradient(int32_t w, int32_t h, bool alpha)
{
    OrvelGDI::CLtBitmap bmp;
    bmp.Create(w, h, 32);
    bmp.SetPremultipliedFlag(false);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = bmp.GetRow(y) + 4 * x;
            p[0] = uint8_t(x * 255 / (w - 1));
            p[1] = uint8_t(y * 255 / (h - 1));
            p[2] = uint8_t(128 + (x + y) % 64);
            p[3] = alpha ? uint8_t(y < h / 3 ? 255 : y < 2 * h / 3 ? 128 : (x % 2 ? 0 : 255)) : 255;
        }
    return bmp;
}

inline std::span<const uint8_t> Bytes(const std::string& s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Largest difference of any channel between two straight-alpha 32-bit pictures,
// comparing colour only where both are visible.
inline int MaxDifference(const Kernel::CBaseBitmap& a, const Kernel::CBaseBitmap& b)
{
    int worst = 0;
    for (int32_t y = 0; y < a.GetHeight(); ++y)
        for (int32_t x = 0; x < a.GetWidth(); ++x) {
            const uint8_t* p = a.GetRow(y) + 4 * x;
            const uint8_t* q = b.GetRow(y) + 4 * x;
            worst = std::max(worst, std::abs(p[3] - q[3]));
            if (p[3] && q[3])
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(p[c] - q[c]));
        }
    return worst;
}

inline OrvelGDI::CLtBitmap Straight(OrvelGDI::CLtBitmap bmp)
{
    bmp.Unpremultiply();
    return bmp;
}

// The object written as an archive record and read back (owned by the caller).
template <class T>
T* RoundTripArchive(const T& object)
{
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        ar << static_cast<const CObject*>(&object);
        ar.Close();
    }
    CMemFile in(out.GetData());
    CArchive ar(&in, CArchive::load);
    T* read = nullptr;
    ar >> read;
    return read;
}

// An Exif payload holding only an orientation, in little- or big-endian order.
inline std::string ExifWithOrientation(int orientation, bool little)
{
    std::string s("Exif\0\0", 6);
    const auto put16 = [&](uint32_t v) {
        s += little ? char(v & 0xFF) : char(v >> 8);
        s += little ? char(v >> 8) : char(v & 0xFF);
    };
    const auto put32 = [&](uint32_t v) {
        if (little) {
            put16(v & 0xFFFF);
            put16(v >> 16);
        } else {
            put16(v >> 16);
            put16(v & 0xFFFF);
        }
    };
    s += little ? "II" : "MM";
    put16(42);
    put32(8);
    put16(1);                       // one entry
    put16(0x0112), put16(3), put32(1); // orientation, SHORT, one value
    put16(uint32_t(orientation)), put16(0);
    put32(0);
    return s;
}

} // namespace picturetest
