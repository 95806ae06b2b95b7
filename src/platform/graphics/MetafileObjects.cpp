#include "platform/graphics/MetafileObjects.h"

#include "platform/graphics/MetafileReader.h"
#include "platform/graphics/pictures/CDib.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace OrvelGDI::MetafileObjects {

using Object = MetafilePlayback::Object;

Object Stock(uint32_t index)
{
    Object o;
    switch (index & 0x7FFFFFFF) {
    case 0: o.kind = Object::kBrush; o.brush.colour = 0xFFFFFF; break;
    case 1: o.kind = Object::kBrush; o.brush.colour = 0xC0C0C0; break;
    case 2: o.kind = Object::kBrush; o.brush.colour = 0x808080; break;
    case 3: o.kind = Object::kBrush; o.brush.colour = 0x404040; break;
    case 4: o.kind = Object::kBrush; o.brush.colour = 0; break;
    case 5: o.kind = Object::kBrush; o.brush.none = true; break;
    case 6: o.kind = Object::kPen; o.pen.colour = 0xFFFFFF; break;
    case 7: o.kind = Object::kPen; o.pen.colour = 0; break;
    case 8: o.kind = Object::kPen; o.pen.none = true; break;
    default: break;
    }
    return o;
}

Object Pen(uint32_t style, double width, uint32_t colour)
{
    using Style = MetafilePlayback::Pen::Style;
    Object o;
    o.kind = Object::kPen;
    MetafilePlayback::Pen& pen = o.pen;
    pen.style = uint8_t(style & 0xF);
    if (pen.style > Style::kAlternate)
        pen.style = Style::kSolid;
    pen.none = pen.style == Style::kNull;
    pen.width = width;
    pen.colour = colour & 0xFFFFFF;
    // Pens wider than a unit are geometric whatever they say.
    pen.geometric = (style & 0xF0000) == 0x10000 || std::fabs(width) > 1;
    const uint32_t cap = style & 0xF00, join = style & 0xF000;
    pen.cap = cap == 0x100 ? LineCap::Square : cap == 0x200 ? LineCap::Butt : LineCap::Round;
    pen.join = join == 0x1000 ? LineJoin::Bevel : join == 0x2000 ? LineJoin::Miter : LineJoin::Round;
    return o;
}

Object ExtPen(uint32_t style, double width, uint32_t colour, std::string_view entries, uint32_t count)
{
    Object o = Pen(style, width, colour);
    MetafilePlayback::Pen& pen = o.pen;
    pen.geometric = (style & 0xF0000) == 0x10000;
    if (!pen.geometric)
        pen.width = 0; // cosmetic pens are one pixel wide
    // The device takes at most 16 entries; a list that is longer or cut short draws a continuous line.
    if (pen.style == MetafilePlayback::Pen::kUser && count <= 16 && entries.size() / 4 >= count) {
        const MetafileReader r{entries};
        for (uint32_t i = 0; i < count; ++i)
            pen.entries.push_back(r.U32(4 * size_t(i)));
    }
    return o;
}

Object Brush(uint32_t style, uint32_t colour, uint32_t hatch)
{
    Object o;
    o.kind = Object::kBrush;
    o.brush.none = style != 0 && style != 2;
    o.brush.colour = colour & 0xFFFFFF;
    if (style == 2 && hatch <= 5)
        o.brush.hatch = int(hatch);
    return o;
}

Object PatternBrush(const CLtBitmap& tile, bool mono)
{
    // Tiles are kept as opaque 32-bit pixels: the fourth byte of the file's pixels is no opacity.
    auto opaque = std::make_shared<CLtBitmap>(tile);
    Object o;
    if (opaque->IsEmpty() || (opaque->GetBitsPerPixel() != 32 && !opaque->SetColourDepth(32)))
        return o;
    for (int32_t y = 0; y < opaque->GetHeight(); ++y) {
        uint8_t* px = opaque->GetRow(y);
        for (int32_t x = 0; x < opaque->GetWidth(); ++x)
            px[4 * size_t(x) + 3] = 255;
    }
    opaque->SetPremultipliedFlag(true);
    o.kind = Object::kBrush;
    o.brush.pattern = std::move(opaque);
    o.brush.mono = mono;
    return o;
}

namespace {

// The sixteen colours of the standard device palette.
constexpr COLORREF kStandard16[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                      0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                      0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// Rows of `rowBytes` (from the top, or the bottom) decoded into a new 32-bit picture.
bool Decode(int32_t w, int32_t h, uint32_t bitsPixel, std::string_view bits, size_t rowBytes, bool bottomUp,
            const COLORREF* palette, CLtBitmap& bitmap)
{
    if (w <= 0 || h <= 0 || uint64_t(w) * bitsPixel > uint64_t(rowBytes) * 8
        || uint64_t(rowBytes) * uint64_t(h) > bits.size())
        return false;
    if (!bitmap.CreateNoFill(w, h, 32))
        return false;
    for (int32_t y = 0; y < h; ++y) {
        const size_t fromTop = size_t(bottomUp ? h - 1 - y : y);
        const uint8_t* row = reinterpret_cast<const uint8_t*>(bits.data()) + rowBytes * fromTop;
        uint8_t* px = bitmap.GetRow(y);
        for (int32_t x = 0; x < w; ++x, px += 4) {
            switch (bitsPixel) {
            case 1: PutOpaque(px, palette[(row[x / 8] >> (7 - x % 8)) & 1]); break;
            case 4: PutOpaque(px, palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]); break;
            default: { // blue, green, red (and an unused byte)
                const uint8_t* p = row + size_t(x) * (bitsPixel / 8);
                px[0] = p[0], px[1] = p[1], px[2] = p[2], px[3] = 255;
            }
            }
        }
    }
    bitmap.SetPremultipliedFlag(true);
    return true;
}

constexpr COLORREF kBlackWhite[2] = {0x000000, 0xFFFFFF};

} // namespace

uint32_t BitCount(std::string_view header)
{
    return MetafileReader{header}.U16(14);
}

bool MonoBitmap(std::string_view header, std::string_view bits, CLtBitmap& bitmap)
{
    const MetafileReader r{header};
    if (header.size() < 40 || BitCount(header) != 1 || r.U32(16) != 0) // uncompressed only
        return false;
    const int32_t w = r.I32(4), h = r.I32(8);
    if (w <= 0 || h == 0 || h == INT32_MIN)
        return false;
    const size_t rowBytes = ((size_t(w) + 31) / 32) * 4;
    return Decode(w, h < 0 ? -h : h, 1, bits, rowBytes, h > 0, kBlackWhite, bitmap);
}

bool DeviceBitmap(std::string_view header, std::string_view bits, CLtBitmap& bitmap)
{
    if (header.size() < 10)
        return false;
    const MetafileReader r{header};
    const int32_t w = r.I16(2), h = r.I16(4);
    const size_t rowBytes = r.U16(6);
    const uint32_t planes = uint8_t(header[8]), bitsPixel = uint8_t(header[9]);
    if (planes != 1)
        return false;
    switch (bitsPixel) {
    case 1: return Decode(w, h, 1, bits, rowBytes, false, kBlackWhite, bitmap);
    case 4: return Decode(w, h, 4, bits, rowBytes, false, kStandard16, bitmap);
    case 24: case 32: return Decode(w, h, bitsPixel, bits, rowBytes, false, nullptr, bitmap);
    default: return false;
    }
}

void PutOpaque(uint8_t* px, COLORREF colour)
{
    px[0] = uint8_t(colour >> 16), px[1] = uint8_t(colour >> 8), px[2] = uint8_t(colour), px[3] = 255;
}

void ClearColour(CLtBitmap& bitmap, COLORREF colour)
{
    if (bitmap.GetBitsPerPixel() != 32 && !bitmap.SetColourDepth(32))
        return;
    const uint8_t red = uint8_t(colour), green = uint8_t(colour >> 8), blue = uint8_t(colour >> 16);
    for (int32_t y = 0; y < bitmap.GetHeight(); ++y) {
        uint8_t* p = bitmap.GetRow(y);
        for (int32_t x = 0; x < bitmap.GetWidth(); ++x, p += 4)
            if (p[3] == 255 && p[0] == blue && p[1] == green && p[2] == red)
                p[0] = p[1] = p[2] = p[3] = 0;
    }
}

void Invert(CLtBitmap& bitmap)
{
    for (int32_t y = 0; y < bitmap.GetHeight(); ++y) {
        uint8_t* px = bitmap.GetRow(y);
        for (int32_t x = 0; x < bitmap.GetWidth(); ++x, px += 4)
            for (int c = 0; c < 3; ++c)
                px[c] = uint8_t(px[3] - px[c]);
    }
}

void ColourMono(CLtBitmap& bitmap, COLORREF zero, COLORREF one)
{
    for (int32_t y = 0; y < bitmap.GetHeight(); ++y) {
        uint8_t* px = bitmap.GetRow(y);
        for (int32_t x = 0; x < bitmap.GetWidth(); ++x, px += 4)
            PutOpaque(px, px[0] == 0 && px[1] == 0 && px[2] == 0 ? zero : one);
    }
}

bool Bitmap(std::string_view header, std::string_view bits, CLtBitmap& bitmap, const std::vector<COLORREF>* indexed)
{
    if (header.size() < 40)
        return false;
    const uint32_t bitCount = BitCount(header);
    const uint32_t full = bitCount <= 8 ? 1u << bitCount : 0, used = MetafileReader{header}.U32(32);
    // A palette shorter than the depth allows is padded, so the rows start where a full one ends.
    const uint32_t entries = used != 0 && used < full ? used : full;
    const size_t entrySize = indexed && entries > 0 ? 2 : 4;
    if (bits.empty()) { // header, palette and rows in one block
        const size_t paletteEnd = 40 + size_t(entries) * entrySize;
        if (header.size() < paletteEnd)
            return false;
        bits = header.substr(paletteEnd);
        header = header.substr(0, paletteEnd);
    }
    // Both parts are slices of one record, so the copy is no larger than the file (and a palette).
    std::string packed(header.substr(0, std::min<size_t>(header.size(), 40 + size_t(entries) * entrySize)));
    if (entrySize == 2) { // the indices become the colours they name
        packed.resize(40);
        const MetafileReader r{header};
        for (uint32_t i = 0; i < entries; ++i) {
            const uint32_t index = r.U16(40 + 2 * size_t(i)); // 0 past the end
            const COLORREF c = index < indexed->size() ? (*indexed)[index] : 0;
            const char quad[4] = {char(c >> 16), char(c >> 8), char(c), 0};
            packed.append(quad, 4);
        }
    }
    if (entries < full) {
        packed.resize(40 + size_t(full) * 4, '\0');
        packed.replace(32, 4, 4, '\0'); // the palette is whole now
    }
    packed.append(bits);
    CDib dib;
    return dib.LoadPackedDib({reinterpret_cast<const uint8_t*>(packed.data()), packed.size()})
           && bitmap.CreateFromDib(dib);
}

std::vector<COLORREF> PaletteColours(std::string_view entries, uint32_t count)
{
    std::vector<COLORREF> colours;
    if (count <= 0x10000 && entries.size() / 4 >= count) {
        colours.reserve(count);
        const MetafileReader r{entries};
        for (uint32_t i = 0; i < count; ++i)
            colours.push_back(r.U32(4 * size_t(i)) & 0xFFFFFF); // red, green, blue: a colour value as it is
    }
    return colours;
}

Object Palette(std::string_view entries, uint32_t count)
{
    Object o;
    o.kind = Object::kPalette;
    // Not const itself: palette edits change it in place while nothing else holds it.
    o.palette = std::make_shared<std::vector<COLORREF>>(PaletteColours(entries, count));
    return o;
}

} // namespace OrvelGDI::MetafileObjects
