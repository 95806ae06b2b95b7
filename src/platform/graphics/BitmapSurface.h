#pragma once
// cairo image surfaces over the library's bitmaps (internal to the render contexts and fills).

#include <cairo.h>

namespace OrvelGDI {

class CLtBitmap;

// A surface showing the bitmap, or null for an empty or unconvertible one.
// Unless `copy` is false and the bitmap is already in the premultiplied 32-bit
// top-down form, the pixels are copied (and converted), so the surface does not
// depend on the bitmap afterwards.
cairo_surface_t* MakeBitmapSurface(const CLtBitmap& bitmap, bool copy);

// An 8-bit alpha surface of the bitmap's grey levels (white opaque, or black
// opaque when `whiteTransparent`), the bitmap's own alpha multiplied in.
cairo_surface_t* MakeOpacitySurface(const CLtBitmap& bitmap, bool whiteTransparent);

} // namespace OrvelGDI
