#include "platform/graphics/MetafileObjects.h"

#include "platform/graphics/pictures/CDib.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <algorithm>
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
    Object o;
    o.kind = Object::kPen;
    o.pen.none = (style & 0xF) == 5; // the null style
    o.pen.width = width;
    o.pen.colour = colour & 0xFFFFFF;
    return o;
}

Object Brush(uint32_t style, uint32_t colour)
{
    Object o;
    o.kind = Object::kBrush;
    // Solid and hatched brushes paint in their colour; pattern brushes are not played.
    o.brush.none = style != 0 && style != 2;
    o.brush.colour = colour & 0xFFFFFF;
    return o;
}

bool Bitmap(std::string_view header, std::string_view bits, CLtBitmap& bitmap)
{
    if (header.size() < 40)
        return false;
    const auto u32 = [&](size_t o) {
        return uint32_t(uint8_t(header[o])) | uint32_t(uint8_t(header[o + 1])) << 8
               | uint32_t(uint8_t(header[o + 2])) << 16 | uint32_t(uint8_t(header[o + 3])) << 24;
    };
    const uint32_t bitCount = uint32_t(uint8_t(header[14])) | uint32_t(uint8_t(header[15])) << 8;
    const uint32_t full = bitCount <= 8 ? 1u << bitCount : 0, used = u32(32);
    // A palette shorter than the depth allows is padded, so the rows start where a full one ends.
    const uint32_t entries = used != 0 && used < full ? used : full;
    if (bits.empty()) { // header, palette and rows in one block
        const size_t paletteEnd = 40 + size_t(entries) * 4;
        if (header.size() < paletteEnd)
            return false;
        bits = header.substr(paletteEnd);
        header = header.substr(0, paletteEnd);
    }
    // Both parts are slices of one record, so the copy is no larger than the file (and a palette).
    std::string packed(header.substr(0, std::min<size_t>(header.size(), 40 + size_t(entries) * 4)));
    if (entries < full) {
        packed.resize(40 + size_t(full) * 4, '\0');
        packed.replace(32, 4, 4, '\0'); // the palette is whole now
    }
    packed.append(bits);
    CDib dib;
    return dib.LoadPackedDib({reinterpret_cast<const uint8_t*>(packed.data()), packed.size()})
           && bitmap.CreateFromDib(dib);
}

} // namespace OrvelGDI::MetafileObjects
