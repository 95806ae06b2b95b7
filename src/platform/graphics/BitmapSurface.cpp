#include "platform/graphics/BitmapSurface.h"

#include "platform/graphics/pictures/CLtBitmap.h"

#include <cstring>
#include <memory>

namespace OrvelGDI {

namespace {

bool IsCairoReady(const CLtBitmap& b)
{
    return b.GetIteratorType() == CLtBitmap::TypeOf(32, CLtBitmap::kOrderBGR) && b.IsPremultiplied()
        && b.GetRowInc() > 0;
}

} // namespace

cairo_surface_t* MakeBitmapSurface(const CLtBitmap& bitmap, bool copy)
{
    if (bitmap.IsEmpty())
        return nullptr;
    const CLtBitmap* source = &bitmap;
    std::unique_ptr<CLtBitmap> converted;
    if (!IsCairoReady(bitmap)) {
        converted = bitmap.Clone();
        if (!converted->SetColourDepth(32))
            return nullptr;
        if (!converted->IsPremultiplied())
            converted->Premultiply();
        source = converted.get();
        copy = true;
    }
    const int w = source->GetWidth(), h = source->GetHeight();
    if (!copy)
        return cairo_image_surface_create_for_data(const_cast<uint8_t*>(source->GetRow(0)), CAIRO_FORMAT_ARGB32, w, h,
                                                   source->GetRowInc());
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    uint8_t* dst = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < h; ++y)
        std::memcpy(dst + static_cast<ptrdiff_t>(y) * stride, source->GetRow(y), static_cast<size_t>(w) * 4);
    cairo_surface_mark_dirty(image);
    return image;
}

cairo_surface_t* MakeOpacitySurface(const CLtBitmap& bitmap, bool whiteTransparent)
{
    cairo_surface_t* colour = MakeBitmapSurface(bitmap, false);
    if (!colour)
        return nullptr;
    const int w = cairo_image_surface_get_width(colour), h = cairo_image_surface_get_height(colour);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    const uint8_t* src = cairo_image_surface_get_data(colour);
    const int srcStride = cairo_image_surface_get_stride(colour);
    uint8_t* dst = cairo_image_surface_get_data(mask);
    const int dstStride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y) {
        const uint32_t* in = reinterpret_cast<const uint32_t*>(src + static_cast<ptrdiff_t>(y) * srcStride);
        uint8_t* out = dst + static_cast<ptrdiff_t>(y) * dstStride;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = in[x];
            const uint32_t a = p >> 24;
            // Premultiplied channels: the grey level times alpha is the weighted sum itself.
            const uint32_t grey = (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
            out[x] = static_cast<uint8_t>(whiteTransparent ? a - grey : grey);
        }
    }
    cairo_surface_mark_dirty(mask);
    cairo_surface_destroy(colour);
    return mask;
}

} // namespace OrvelGDI
