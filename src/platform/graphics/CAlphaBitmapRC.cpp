#include "platform/graphics/CAlphaBitmapRC.h"

#include "platform/graphics/pictures/CLtBitmap.h"

#include <stdexcept>

namespace OrvelGDI {

namespace {

// 32768 pixels a side, and no more than a gigabyte of pixels.
cairo_surface_t* CreateSurface(int width, int height)
{
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767
        || static_cast<int64_t>(width) * height > (int64_t(1) << 28))
        throw std::invalid_argument("bitmap size out of range");
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::bad_alloc();
    }
    return s;
}

cairo_surface_t* WrapBitmap(CLtBitmap& target)
{
    if (target.IsEmpty() || target.GetIteratorType() != CLtBitmap::TypeOf(32, CLtBitmap::kOrderBGR)
        || target.GetRowInc() <= 0)
        throw std::invalid_argument("drawing needs a 32-bit top-down bitmap");
    if (!target.IsPremultiplied())
        target.Premultiply();
    return cairo_image_surface_create_for_data(target.GetRow(0), CAIRO_FORMAT_ARGB32, target.GetWidth(),
                                               target.GetHeight(), target.GetRowInc());
}

} // namespace

CAlphaBitmapRC::CAlphaBitmapRC(int width, int height) : CRenderContext(CreateSurface(width, height), width, height) {}

CAlphaBitmapRC::CAlphaBitmapRC(CLtBitmap& target)
    : CRenderContext(WrapBitmap(target), target.GetWidth(), target.GetHeight())
{
}

const uint8_t* CAlphaBitmapRC::GetBits()
{
    Flush();
    return cairo_image_surface_get_data(Surface());
}

int CAlphaBitmapRC::GetStride() const
{
    return cairo_image_surface_get_stride(Surface());
}

uint32_t CAlphaBitmapRC::GetPixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return 0;
    const uint32_t p = *reinterpret_cast<const uint32_t*>(GetBits() + static_cast<ptrdiff_t>(y) * GetStride() + x * 4);
    const uint32_t a = p >> 24;
    if (a == 0)
        return 0;
    const auto un = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
    return a << 24 | un((p >> 16) & 0xFF) << 16 | un((p >> 8) & 0xFF) << 8 | un(p & 0xFF);
}

void CAlphaBitmapRC::Clear(uint32_t argb)
{
    cairo_t* cr = Cairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          (argb >> 24) / 255.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

bool CAlphaBitmapRC::WritePNG(const std::filesystem::path& path)
{
    Flush();
    return cairo_surface_write_to_png(Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace OrvelGDI
