#include "platform/graphics/pictures/ExifOrientation.h"

#include <cstring>

#include "platform/graphics/pictures/CLtBitmap.h"

namespace OrvelGDI {

int ExifOrientation::Read(const uint8_t* p, size_t size)
{
    if (!p || size < 14 || std::memcmp(p, "Exif\0\0", 6) != 0)
        return 1;
    const uint8_t* tiff = p + 6;
    const size_t n = size - 6;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return 1;
    const auto u16 = [&](size_t at) -> uint32_t {
        return little ? uint32_t(tiff[at]) | uint32_t(tiff[at + 1]) << 8 : uint32_t(tiff[at]) << 8 | tiff[at + 1];
    };
    const auto u32 = [&](size_t at) -> uint32_t {
        return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
    };
    const size_t ifd = u32(4);
    if (ifd > n || n - ifd < 2)
        return 1;
    const size_t count = u16(ifd);
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = ifd + 2 + 12 * i;
        if (entry > n || n - entry < 12)
            return 1;
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3) {
            const uint32_t value = u16(entry + 8);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

void ExifOrientation::Apply(CLtBitmap& bitmap, int orientation)
{
    switch (orientation) {
    case 2: bitmap.FlipH(); break;
    case 3: bitmap.Rotate(2); break;
    case 4: bitmap.FlipV(); break;
    case 5: bitmap.FlipH(); bitmap.Rotate(-1); break; // transpose
    case 6: bitmap.Rotate(1); break;
    case 7: bitmap.FlipH(); bitmap.Rotate(1); break; // transverse
    case 8: bitmap.Rotate(-1); break;
    default: break;
    }
}

} // namespace OrvelGDI
