#include "platform/graphics/pictures/BmpCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureLimits.h"
#include "platform/graphics/pictures/ResolutionUnits.h"
#include "platform/kernel/bitmap/PixelColour.h"

namespace OrvelGDI {

namespace {

using Kernel::LoadLE;

constexpr uint32_t kRGB = 0, kRLE8 = 1, kRLE4 = 2, kBitfields = 3, kAlphaBitfields = 6;

[[noreturn]] void Fail(CPictureException::Cause cause, const char* what)
{
    throw CPictureException(cause, std::string("BMP: ") + what);
}

// One channel described by a bit mask, scaled to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint64_t max = 0;

    explicit Channel(uint32_t m = 0) : mask(m)
    {
        if (m) {
            shift = std::countr_zero(m);
            max = (uint64_t(1) << std::popcount(m)) - 1;
        }
    }
    uint8_t Get(uint32_t v) const
    {
        if (!mask)
            return 0;
        const uint64_t c = std::min<uint64_t>((v & mask) >> shift, max);
        return uint8_t((c * 255 + max / 2) / max);
    }
};

struct Header {
    int32_t width = 0;
    int32_t height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = kRGB;
    uint32_t masks[4] = {};
    int paletteEntries = 0;
    size_t paletteAt = 0;
    int paletteEntrySize = 4;
    uint32_t xPelsPerMeter = 0;
    uint32_t yPelsPerMeter = 0;
};

Header ReadHeader(std::span<const uint8_t> data)
{
    if (data.size() < 26)
        Fail(CPictureException::kTruncated, "header ends early");
    const uint32_t size = uint32_t(LoadLE<4>(data.data() + 14));
    Header h;
    const bool windows = size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
    // The other sizes from 16 to 64 are the second version of the older
    // header: the fields of the 40-byte one as far as it goes, then its own.
    const bool older2 = !windows && size >= 16 && size <= 64;
    if (size == 12) {
        const uint8_t* p = data.data() + 14;
        h.width = int32_t(LoadLE<2>(p + 4));
        h.height = int32_t(LoadLE<2>(p + 6));
        h.bits = int(LoadLE<2>(p + 10));
        h.paletteEntrySize = 3;
    } else if (windows || older2) {
        if (data.size() < 14 + size_t(size))
            Fail(CPictureException::kTruncated, "header ends early");
        // Fields a shorter header leaves out read as zero.
        std::array<uint8_t, 64> head{};
        std::memcpy(head.data(), data.data() + 14, std::min<size_t>(size, head.size()));
        const uint8_t* p = head.data();
        h.width = int32_t(LoadLE<4>(p + 4));
        const int32_t height = int32_t(LoadLE<4>(p + 8));
        if (height == INT32_MIN)
            Fail(CPictureException::kCorrupt, "bad height");
        h.topDown = height < 0;
        h.height = height < 0 ? -height : height;
        h.bits = int(LoadLE<2>(p + 14));
        h.compression = uint32_t(LoadLE<4>(p + 16));
        h.xPelsPerMeter = uint32_t(LoadLE<4>(p + 24));
        h.yPelsPerMeter = uint32_t(LoadLE<4>(p + 28));
        h.paletteEntries = int(std::min<uint64_t>(LoadLE<4>(p + 32), 256));
        if (older2) {
            // Its compressions 3 and 4 are Huffman and 24-bit run lengths, not bit masks.
            if (h.compression == kBitfields || h.compression == kAlphaBitfields)
                Fail(CPictureException::kUnsupported, "unsupported compression");
        } else {
            if (size >= 52)
                for (int i = 0; i < (size >= 56 ? 4 : 3); ++i)
                    h.masks[i] = uint32_t(LoadLE<4>(p + 40 + 4 * i));
            if ((h.compression == kBitfields || h.compression == kAlphaBitfields) && size == 40) {
                const int n = h.compression == kAlphaBitfields ? 4 : 3;
                if (data.size() < 54 + size_t(4 * n))
                    Fail(CPictureException::kTruncated, "bit masks end early");
                for (int i = 0; i < n; ++i)
                    h.masks[i] = uint32_t(LoadLE<4>(data.data() + 54 + 4 * i));
                h.paletteAt = size_t(4 * n);
            }
        }
    } else {
        Fail(CPictureException::kUnsupported, "unknown header size");
    }
    h.paletteAt += 14 + size;
    if (h.bits <= 8 && h.paletteEntries == 0)
        h.paletteEntries = 1 << h.bits;
    const bool rle = h.compression == kRLE8 || h.compression == kRLE4;
    // Top-down run lengths are outside the format's letter, but writers make
    // them and browsers show them: the rows simply run from the top.
    if (rle && h.bits != (h.compression == kRLE8 ? 8 : 4))
        Fail(CPictureException::kCorrupt, "run-length encoding of the wrong depth");
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
        Fail(CPictureException::kUnsupported, "unsupported depth");
    if (h.compression != kRGB && !rle && h.compression != kBitfields && h.compression != kAlphaBitfields)
        Fail(CPictureException::kUnsupported, "unsupported compression");
    if ((h.compression == kBitfields || h.compression == kAlphaBitfields) && h.bits != 16 && h.bits != 32)
        Fail(CPictureException::kCorrupt, "bit masks need 16 or 32 bits");
    return h;
}

// Run-length encoded indices into `indices` (one per pixel, bottom row first).
void DecodeRle(std::span<const uint8_t> data, size_t at, const Header& h, std::vector<uint8_t>& indices)
{
    const size_t w = size_t(h.width), rows = size_t(h.height);
    size_t x = 0, y = 0;
    const auto put = [&](uint8_t v) {
        if (x < w && y < rows)
            indices[y * w + x] = v;
        ++x;
    };
    const bool four = h.compression == kRLE4;
    while (at + 1 < data.size()) {
        const uint8_t count = data[at], value = data[at + 1];
        at += 2;
        if (count) {
            for (int i = 0; i < count; ++i)
                put(four ? uint8_t(i & 1 ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of picture
            return;
        } else if (value == 2) { // delta
            if (at + 1 >= data.size())
                break;
            x += data[at];
            y += data[at + 1];
            at += 2;
        } else { // literal run
            const size_t bytes = four ? (size_t(value) + 1) / 2 : value;
            if (at + bytes > data.size())
                break;
            for (int i = 0; i < value; ++i)
                put(four ? uint8_t(i & 1 ? data[at + size_t(i / 2)] & 0x0F : data[at + size_t(i / 2)] >> 4)
                         : data[at + size_t(i)]);
            at += (bytes + 1) & ~size_t(1);
        }
        if (y >= rows)
            return;
    }
    Fail(CPictureException::kTruncated, "run-length data ends early");
}

} // namespace

bool BmpCodec::Sniff(std::span<const uint8_t> data)
{
    return data.size() >= 18 && data[0] == 'B' && data[1] == 'M';
}

CLtBitmap BmpCodec::Read(std::span<const uint8_t> data)
{
    if (!Sniff(data))
        throw CPictureException(CPictureException::kUnknownFormat, "not a BMP picture");
    const Header h = ReadHeader(data);
    PictureLimits::CheckDeclaredSize(h.width, h.height, data.size());
    const size_t offBits = size_t(LoadLE<4>(data.data() + 10));
    if (offBits >= data.size())
        Fail(CPictureException::kTruncated, "no pixel data");

    // B, G, R, 255 as a little-endian word; indices past the stored entries show opaque black.
    std::array<uint32_t, 256> palette;
    palette.fill(0xFF000000u);
    if (h.bits <= 8) {
        // Writers that store fewer entries than the depth allows still place the
        // pixels after them: the pixel offset bounds the palette.
        const size_t room = offBits > h.paletteAt ? (offBits - h.paletteAt) / size_t(h.paletteEntrySize) : 0;
        const int entries = int(std::min<size_t>(size_t(h.paletteEntries), room));
        if (h.paletteAt + size_t(entries) * size_t(h.paletteEntrySize) > data.size())
            Fail(CPictureException::kTruncated, "palette ends early");
        for (int i = 0; i < entries; ++i) {
            const uint8_t* e = data.data() + h.paletteAt + size_t(i) * size_t(h.paletteEntrySize);
            palette[size_t(i)] = uint32_t(e[0]) | uint32_t(e[1]) << 8 | uint32_t(e[2]) << 16 | 0xFF000000u;
        }
    }

    CLtBitmap bitmap;
    if (!bitmap.CreateNoFill(h.width, h.height, 32))
        Fail(CPictureException::kNoMemory, "no memory for the picture");
    bitmap.SetPremultipliedFlag(false);
    bitmap.SetResolution(DpiFromPerMeter(h.xPelsPerMeter), DpiFromPerMeter(h.yPelsPerMeter));
    const auto rowOf = [&](size_t stored) { return bitmap.GetRow(int32_t(h.topDown ? stored : h.height - 1 - stored)); };

    if (h.compression == kRLE8 || h.compression == kRLE4) {
        std::vector<uint8_t> indices(size_t(h.width) * size_t(h.height), 0);
        DecodeRle(data, offBits, h, indices);
        for (size_t y = 0; y < size_t(h.height); ++y) {
            uint32_t* out = reinterpret_cast<uint32_t*>(rowOf(y));
            for (size_t x = 0; x < size_t(h.width); ++x)
                out[x] = palette[indices[y * size_t(h.width) + x]];
        }
        bitmap.Premultiply();
        return bitmap;
    }

    const size_t rowSize = (size_t(h.width) * size_t(h.bits) + 31) / 32 * 4;
    if (rowSize * size_t(h.height) > data.size() - offBits)
        Fail(CPictureException::kTruncated, "pixel data ends early");
    uint32_t masks[4] = {h.masks[0], h.masks[1], h.masks[2], h.masks[3]};
    const bool fields = h.compression == kBitfields || h.compression == kAlphaBitfields;
    if (!fields && h.bits == 16)
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F, masks[3] = 0;
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    bool anyAlpha = false;
    for (size_t y = 0; y < size_t(h.height); ++y) {
        const uint8_t* in = data.data() + offBits + y * rowSize;
        uint8_t* out = rowOf(y);
        for (size_t x = 0; x < size_t(h.width); ++x, out += 4) {
            uint32_t v;
            switch (h.bits) {
            case 1: v = palette[(in[x / 8] >> (7 - x % 8)) & 1]; break;
            case 4: v = palette[(in[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]; break;
            case 8: v = palette[in[x]]; break;
            case 24: v = uint32_t(in[3 * x]) | uint32_t(in[3 * x + 1]) << 8 | uint32_t(in[3 * x + 2]) << 16 | 0xFF000000u; break;
            default: {
                const uint32_t raw = uint32_t(h.bits == 16 ? LoadLE<2>(in + 2 * x) : LoadLE<4>(in + 4 * x));
                if (h.bits == 32 && !fields) {
                    v = raw;
                    anyAlpha |= (raw >> 24) != 0;
                } else {
                    v = uint32_t(blue.Get(raw)) | uint32_t(green.Get(raw)) << 8 | uint32_t(red.Get(raw)) << 16 |
                        uint32_t(masks[3] ? alpha.Get(raw) : 255) << 24;
                }
            }
            }
            std::memcpy(out, &v, 4);
        }
    }
    // 32-bit pixels without masks keep a fourth byte that most writers leave 0:
    // it is alpha only when some pixel sets it.
    if (h.bits == 32 && !fields && !anyAlpha)
        for (int32_t y = 0; y < h.height; ++y)
            for (int32_t x = 0; x < h.width; ++x)
                bitmap.GetRow(y)[4 * x + 3] = 255;
    bitmap.Premultiply();
    return bitmap;
}

std::string BmpCodec::Write(const Kernel::CBaseBitmap& source)
{
    Kernel::CBaseBitmap straight;
    if (!ConvertBitmap(source, Kernel::kIterBGR32, straight, false))
        throw CPictureException(CPictureException::kEmpty, "no picture to write");
    const bool alpha = HasTransparentPixels(straight);
    const uint32_t w = uint32_t(straight.GetWidth()), h = uint32_t(straight.GetHeight());
    const uint32_t headerSize = alpha ? 108 : 40;
    const uint32_t rowSize = alpha ? w * 4 : (w * 3 + 3) / 4 * 4;
    const uint64_t imageSize = uint64_t(rowSize) * h;
    const uint64_t fileSize = 14 + headerSize + imageSize;
    if (fileSize > 0xFFFFFFFFu)
        throw CPictureException(CPictureException::kTooLarge, "BMP files are at most 4 GB");
    std::string out(size_t(fileSize), '\0');
    uint8_t* p = reinterpret_cast<uint8_t*>(out.data());
    p[0] = 'B', p[1] = 'M';
    Kernel::StoreLE<4>(p + 2, fileSize);
    Kernel::StoreLE<4>(p + 10, 14 + headerSize);
    uint8_t* hd = p + 14;
    Kernel::StoreLE<4>(hd, headerSize);
    Kernel::StoreLE<4>(hd + 4, w);
    Kernel::StoreLE<4>(hd + 8, h);
    Kernel::StoreLE<2>(hd + 12, 1);
    Kernel::StoreLE<2>(hd + 14, alpha ? 32 : 24);
    Kernel::StoreLE<4>(hd + 16, alpha ? kBitfields : kRGB);
    Kernel::StoreLE<4>(hd + 20, imageSize);
    // Unknown resolutions are written as 72 dots per inch.
    const auto perMeter = [](double dpi) { return uint32_t(std::lround((dpi > 0 ? dpi : 72.0) / 0.0254)); };
    Kernel::StoreLE<4>(hd + 24, perMeter(straight.GetXResolution()));
    Kernel::StoreLE<4>(hd + 28, perMeter(straight.GetYResolution()));
    if (alpha) {
        Kernel::StoreLE<4>(hd + 40, 0x00FF0000);
        Kernel::StoreLE<4>(hd + 44, 0x0000FF00);
        Kernel::StoreLE<4>(hd + 48, 0x000000FF);
        Kernel::StoreLE<4>(hd + 52, 0xFF000000);
        std::memcpy(hd + 56, "BGRs", 4); // sRGB colour space
    }
    uint8_t* bits = hd + headerSize;
    for (uint32_t y = 0; y < h; ++y) {
        const uint8_t* in = straight.GetRow(int32_t(h - 1 - y));
        uint8_t* row = bits + size_t(y) * rowSize;
        if (alpha) {
            std::memcpy(row, in, size_t(w) * 4);
        } else {
            for (uint32_t x = 0; x < w; ++x)
                std::memcpy(row + 3 * x, in + 4 * x, 3);
        }
    }
    return out;
}

} // namespace OrvelGDI
