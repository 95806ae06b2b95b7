#pragma once
// The objects both metafile players make from their records (internal to
// CMetafile): stock objects, pens, brushes and device-independent bitmaps.

#include "platform/graphics/MetafilePlayback.h"

#include <string_view>
#include <vector>

namespace OrvelGDI {

class CLtBitmap;

namespace MetafileObjects {

MetafilePlayback::Object Stock(uint32_t index);
// A pen by its style word (kind, end cap, join, geometric bit); pens wider than a unit are geometric.
MetafilePlayback::Object Pen(uint32_t style, double width, uint32_t colour);
// An extended pen: cosmetic ones are a pixel wide whatever the width; a
// style of its own takes `count` 32-bit entries from `entries` (already
// bounded by the record).
MetafilePlayback::Object ExtPen(uint32_t style, double width, uint32_t colour, std::string_view entries,
                                uint32_t count);
// Styles 0 solid, 1 null, 2 hatched (hatch 0..5); a pattern style without its picture paints nothing.
MetafilePlayback::Object Brush(uint32_t style, uint32_t colour, uint32_t hatch = 0);
// A brush tiling the picture; `mono`: its black and white take the text and background colours where it is used.
MetafilePlayback::Object PatternBrush(const CLtBitmap& tile, bool mono);
// A bitmap from its header (with palette) and its pixel rows, each already
// bounded by the record, or from one block holding both (empty `bits`);
// false for a damaged or unsupported one. With `indexed`, the header's
// palette holds 16-bit indices into that palette instead of colours.
bool Bitmap(std::string_view header, std::string_view bits, CLtBitmap& bitmap,
            const std::vector<COLORREF>* indexed = nullptr);
// A palette of `count` entries (red, green, blue, flags) from `entries`; an
// empty palette when they do not fit.
MetafilePlayback::Object Palette(std::string_view entries, uint32_t count);
// The colours of `count` such entries; none when they do not fit.
std::vector<COLORREF> PaletteColours(std::string_view entries, uint32_t count);
// A two-colour device-independent bitmap as black (index 0) and white
// (index 1) whatever its palette; false unless it is one bit a pixel.
bool MonoBitmap(std::string_view header, std::string_view bits, CLtBitmap& bitmap);
// The bits per pixel a device-independent header names (0 when it is too short).
uint32_t BitCount(std::string_view header);
// A device-dependent bitmap: its 10-byte header (type, width, height, bytes
// a row, planes, bits a pixel) and rows from the top. One bit a pixel gives
// black and white, four the sixteen standard colours; 24 and 32 bits are
// blue, green, red. False for other kinds and rows that do not fit.
bool DeviceBitmap(std::string_view header, std::string_view bits, CLtBitmap& bitmap);
// One opaque 32-bit pixel (blue, green, red, alpha) of a colour value.
void PutOpaque(uint8_t* px, COLORREF colour);
// Pixels of exactly this colour (red low) become transparent; the picture becomes 32-bit.
void ClearColour(CLtBitmap& bitmap, COLORREF colour);
// The colours of a 32-bit premultiplied picture inverted where it is opaque.
void Invert(CLtBitmap& bitmap);
// Black pixels of a 32-bit black-and-white picture take `zero`, the others `one`.
void ColourMono(CLtBitmap& bitmap, COLORREF zero, COLORREF one);

} // namespace MetafileObjects

} // namespace OrvelGDI
