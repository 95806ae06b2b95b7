#pragma once
// Conversion of a bitmap to another pixel layout through colour values.

#include <cstdint>

namespace Kernel {
class CBaseBitmap;
}

namespace OrvelGDI {

// Copies `source` into `target`, created anew with layout `type`. Layouts
// without alpha read as opaque; a palette with a transparent index reads that
// index as transparent. A palette target gets a colour cube with grey ramp,
// and entry 255 as its transparent index when the source has transparent
// pixels. `premultiply` stores premultiplied colour in a target with alpha.
// False when the target cannot be created.
bool ConvertBitmap(const Kernel::CBaseBitmap& source, int type, Kernel::CBaseBitmap& target, bool premultiply);

// An opaque straight B, G, R, A copy (type 11, alpha 255) of the bitmap
// composed over a background colour (red low).
bool ComposeOver(const Kernel::CBaseBitmap& source, uint32_t background, Kernel::CBaseBitmap& target);

// True when any pixel of the bitmap is less than opaque.
bool HasTransparentPixels(const Kernel::CBaseBitmap& bitmap);

} // namespace OrvelGDI
