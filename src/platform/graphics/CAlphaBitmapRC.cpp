#include "platform/graphics/CAlphaBitmapRC.h"

#include "platform/graphics/pictures/CLtBitmap.h"

#include <stdexcept>

namespace OrvelGDI {

namespace {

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

CAlphaBitmapRC::CAlphaBitmapRC(int width, int height)
    : CImageRC(CreateImage(CAIRO_FORMAT_ARGB32, width, height), width, height)
{
}

CAlphaBitmapRC::CAlphaBitmapRC(CLtBitmap& target)
    : CImageRC(WrapBitmap(target), target.GetWidth(), target.GetHeight())
{
}

uint32_t CAlphaBitmapRC::GetPixel(int x, int y)
{
    const uint32_t p = RawPixel(x, y);
    const uint32_t a = p >> 24;
    if (a == 0)
        return 0;
    const auto un = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
    return a << 24 | un((p >> 16) & 0xFF) << 16 | un((p >> 8) & 0xFF) << 8 | un(p & 0xFF);
}

void CAlphaBitmapRC::Clear(uint32_t argb)
{
    FillDevice(((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

bool CAlphaBitmapRC::WritePNG(const std::filesystem::path& path)
{
    Flush();
    return cairo_surface_write_to_png(Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace OrvelGDI
