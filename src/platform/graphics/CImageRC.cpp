#include "platform/graphics/CImageRC.h"

#include <new>
#include <stdexcept>

namespace OrvelGDI {

cairo_surface_t* CImageRC::CreateImage(cairo_format_t format, int width, int height)
{
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767
        || static_cast<int64_t>(width) * height > (int64_t(1) << 28))
        throw std::invalid_argument("picture size out of range");
    cairo_surface_t* s = cairo_image_surface_create(format, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::bad_alloc();
    }
    return s;
}

const uint8_t* CImageRC::GetBits()
{
    Flush();
    return cairo_image_surface_get_data(Surface());
}

int CImageRC::GetStride() const
{
    return cairo_image_surface_get_stride(Surface());
}

uint32_t CImageRC::RawPixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return 0;
    return *reinterpret_cast<const uint32_t*>(GetBits() + static_cast<ptrdiff_t>(y) * GetStride() + x * 4);
}

void CImageRC::FillDevice(double red, double green, double blue, double alpha)
{
    cairo_t* cr = Cairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, red, green, blue, alpha);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace OrvelGDI
