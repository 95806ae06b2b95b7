#include "platform/graphics/pictures/ExifOrientation.h"

#include <cstring>
#include <vector>

#include "platform/graphics/pictures/CLtBitmap.h"

namespace OrvelGDI {

namespace {

// Where a block's orientation value lies (offset of its 16-bit value within
// the payload, and the byte order), or 0 when it has none.
struct OrientationField {
    size_t offset = 0;
    bool little = false;
};

OrientationField FindField(const uint8_t* p, size_t size)
{
    if (!p || size < 14 || std::memcmp(p, "Exif\0\0", 6) != 0)
        return {};
    const uint8_t* tiff = p + 6;
    const size_t n = size - 6;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return {};
    const auto u16 = [&](size_t at) -> uint32_t {
        return little ? uint32_t(tiff[at]) | uint32_t(tiff[at + 1]) << 8 : uint32_t(tiff[at]) << 8 | tiff[at + 1];
    };
    const auto u32 = [&](size_t at) -> uint32_t {
        return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
    };
    const size_t ifd = u32(4);
    if (ifd > n || n - ifd < 2)
        return {};
    const size_t count = u16(ifd);
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = ifd + 2 + 12 * i;
        if (entry > n || n - entry < 12)
            return {};
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3)
            return {6 + entry + 8, little};
    }
    return {};
}

// Calls `visit(payloadOffset, payloadSize)` for each APP1 segment of JPEG
// bytes up to the picture data, and `visitOther(segmentOffset, marker)` for
// the others; false when the markers are damaged.
template <class Visit>
bool WalkSegments(const std::string& jpeg, Visit visit)
{
    const auto* b = reinterpret_cast<const uint8_t*>(jpeg.data());
    const size_t n = jpeg.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return false;
    for (size_t at = 2; at + 4 <= n;) {
        if (b[at] != 0xFF)
            return false;
        const uint8_t marker = b[at + 1];
        if (marker == 0xDA || marker == 0xD9) // the picture data starts, or the file ends
            return true;
        const size_t length = size_t(b[at + 2]) << 8 | b[at + 3];
        if (length < 2 || n - at - 2 < length)
            return false;
        if (!visit(at, marker, at + 4, length - 2))
            return true;
        at += 2 + length;
    }
    return false;
}

// Orientations as matrices taking stored picture axes to shown ones (y down).
constexpr int kMatrices[9][4] = {
    {1, 0, 0, 1},  {1, 0, 0, 1},  {-1, 0, 0, 1}, {-1, 0, 0, -1}, {1, 0, 0, -1},
    {0, 1, 1, 0},  {0, -1, 1, 0}, {0, -1, -1, 0}, {0, 1, -1, 0},
};

} // namespace

int ExifOrientation::Read(const uint8_t* p, size_t size)
{
    const OrientationField field = FindField(p, size);
    if (!field.offset)
        return 1;
    const uint32_t value = field.little ? uint32_t(p[field.offset]) | uint32_t(p[field.offset + 1]) << 8
                                        : uint32_t(p[field.offset]) << 8 | p[field.offset + 1];
    return value >= 1 && value <= 8 ? int(value) : 1;
}

int ExifOrientation::Turn(int orientation, int quarterTurns)
{
    if (orientation < 1 || orientation > 8)
        orientation = 1;
    const int* m = kMatrices[orientation];
    int a = m[0], b = m[1], c = m[2], d = m[3];
    for (int turns = ((quarterTurns % 4) + 4) % 4; turns > 0; --turns) {
        // A clockwise quarter turn (x, y) -> (-y, x) after the orientation.
        const int na = -c, nb = -d, nc = a, nd = b;
        a = na, b = nb, c = nc, d = nd;
    }
    for (int o = 1; o <= 8; ++o)
        if (kMatrices[o][0] == a && kMatrices[o][1] == b && kMatrices[o][2] == c && kMatrices[o][3] == d)
            return o;
    return 1;
}

int ExifOrientation::ReadFromJpeg(const std::string& jpeg)
{
    int orientation = 1;
    WalkSegments(jpeg, [&](size_t, uint8_t marker, size_t payload, size_t size) {
        if (marker == 0xE1)
            orientation = Read(reinterpret_cast<const uint8_t*>(jpeg.data()) + payload, size);
        return orientation == 1;
    });
    return orientation;
}

bool ExifOrientation::WriteToJpeg(std::string& jpeg, int orientation)
{
    if (orientation < 1 || orientation > 8)
        return false;
    struct Field {
        size_t at;
        bool little;
    };
    std::vector<Field> fields;
    size_t insertAt = 2;
    const bool intact = WalkSegments(jpeg, [&](size_t segment, uint8_t marker, size_t payload, size_t size) {
        if (marker == 0xE0 && segment == 2)
            insertAt = payload + size; // after the JFIF header, which must come first
        if (marker == 0xE1)
            if (const OrientationField found = FindField(reinterpret_cast<const uint8_t*>(jpeg.data()) + payload, size);
                found.offset)
                fields.push_back({payload + found.offset, found.little});
        return true;
    });
    if (!intact)
        return false;
    // Every block that gives an orientation gets the new one, so that no
    // reader, whichever block it trusts, sees the old one.
    for (const Field& f : fields) {
        jpeg[f.at] = char(f.little ? orientation : 0);
        jpeg[f.at + 1] = char(f.little ? 0 : orientation);
    }
    if (!fields.empty())
        return true;
    // A block of its own: "Exif", a big-endian TIFF header and one entry.
    static const uint8_t block[] = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0x00, 0x2A,
                                    0x00, 0x00, 0x00, 0x08, 0x00, 0x01, 0x01, 0x12, 0x00, 0x03, 0x00, 0x00,
                                    0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    std::string segment(reinterpret_cast<const char*>(block), sizeof block);
    segment[29] = char(orientation); // the low byte of the big-endian value
    jpeg.insert(insertAt, segment);
    return true;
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
