#pragma once
// The objects both metafile players make from their records (internal to
// CMetafile): stock objects, pens, brushes and device-independent bitmaps.

#include "platform/graphics/MetafilePlayback.h"

#include <string_view>

namespace OrvelGDI {

class CLtBitmap;

namespace MetafileObjects {

MetafilePlayback::Object Stock(uint32_t index);
MetafilePlayback::Object Pen(uint32_t style, double width, uint32_t colour);
MetafilePlayback::Object Brush(uint32_t style, uint32_t colour);
// A bitmap from its header (with palette) and its pixel rows, each already
// bounded by the record, or from one block holding both (empty `bits`);
// false for a damaged or unsupported one.
bool Bitmap(std::string_view header, std::string_view bits, CLtBitmap& bitmap);

} // namespace MetafileObjects

} // namespace OrvelGDI
