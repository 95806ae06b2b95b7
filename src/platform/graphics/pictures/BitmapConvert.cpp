#include "platform/graphics/pictures/BitmapConvert.h"

#include <cstring>
#include <vector>

#include "platform/kernel/bitmap/AlphaTables.h"

#include "platform/kernel/bitmap/PixelIteratorDispatch.h"

namespace OrvelGDI {

namespace {

bool ReadsAlpha(const Kernel::CBaseBitmap& bitmap)
{
    const int type = bitmap.GetIteratorType();
    return bitmap.HasAlphaChannel() || (type >= Kernel::kIterRGB1 && type <= Kernel::kIterRGB8 &&
                                         bitmap.GetTransparencyIndex() >= 0);
}

// Straight colour values of every pixel of a row, alpha 255 where the layout has none.
void ReadRow(const Kernel::CBaseBitmap& bitmap, int32_t y, std::vector<uint32_t>& out)
{
    const bool hasAlpha = ReadsAlpha(bitmap);
    const bool premultiplied = bitmap.IsPremultiplied();
    Kernel::WithPixelIterator(bitmap, false, false, [&](auto& it) {
        it.SetPosition(0, y);
        for (int32_t x = 0; x < bitmap.GetWidth(); ++x) {
            uint32_t c = uint32_t(it.GetColour());
            if (!hasAlpha) {
                c |= 0xFF000000u;
            } else if (premultiplied) {
                const uint32_t a = c >> 24;
                if (a != 0 && a != 255) {
                    const uint8_t* u = Kernel::AlphaTables::Get().unpremultiply[a];
                    c = u[c & 0xFF] | uint32_t(u[(c >> 8) & 0xFF]) << 8 | uint32_t(u[(c >> 16) & 0xFF]) << 16 | (a << 24);
                }
            }
            out[size_t(x)] = c;
            it.Step();
        }
        return true;
    });
}

void WriteRow(Kernel::CBaseBitmap& bitmap, int32_t y, const std::vector<uint32_t>& in, bool premultiply, int transparent)
{
    Kernel::WithPixelIterator(bitmap, false, false, [&](auto& it) {
        it.SetPosition(0, y);
        for (int32_t x = 0; x < bitmap.GetWidth(); ++x) {
            uint32_t c = in[size_t(x)];
            const uint32_t a = c >> 24;
            if (transparent >= 0 && a < 128)
                c = 0x01000000u | uint32_t(transparent);
            else if (premultiply && a != 255) {
                const uint8_t* m = Kernel::AlphaTables::Get().premultiply[a];
                c = m[c & 0xFF] | uint32_t(m[(c >> 8) & 0xFF]) << 8 | uint32_t(m[(c >> 16) & 0xFF]) << 16 | (a << 24);
            }
            it.SetColour(c);
            it.Step();
        }
        return true;
    });
}

void SetCubePalette(Kernel::CBaseBitmap& bitmap, bool reserveTransparent)
{
    const int entries = bitmap.GetPaletteSize();
    if (entries == 256) {
        int i = 0;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    bitmap.SetPaletteEntry(i++, uint32_t(r * 51) | uint32_t(g * 51) << 8 | uint32_t(b * 51) << 16);
        for (int k = 0; i < 256; ++i, ++k) {
            const uint32_t v = uint32_t(k * 255 / 39);
            bitmap.SetPaletteEntry(i, v | v << 8 | v << 16);
        }
    } else {
        for (int i = 0; i < entries; ++i) {
            const uint32_t v = uint32_t(i * 255 / (entries - 1));
            bitmap.SetPaletteEntry(i, v | v << 8 | v << 16);
        }
    }
    if (reserveTransparent) {
        bitmap.SetPaletteEntry(entries - 1, 0xFFFFFF);
        bitmap.SetTransparencyIndex(entries - 1);
    }
}

} // namespace

bool ComposeOver(const Kernel::CBaseBitmap& source, uint32_t background, Kernel::CBaseBitmap& target)
{
    if (!ConvertBitmap(source, Kernel::kIterBGR32, target, false))
        return false;
    const uint32_t bg[3] = {(background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF};
    for (int32_t y = 0; y < target.GetHeight(); ++y) {
        uint8_t* p = target.GetRow(y);
        for (int32_t x = 0; x < target.GetWidth(); ++x, p += 4) {
            const uint32_t a = p[3];
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t((p[c] * a + bg[c] * (255 - a) + 127) / 255);
            p[3] = 255;
        }
    }
    return true;
}

bool HasTransparentPixels(const Kernel::CBaseBitmap& bitmap)
{
    if (!ReadsAlpha(bitmap))
        return false;
    std::vector<uint32_t> row(size_t(bitmap.GetWidth()));
    for (int32_t y = 0; y < bitmap.GetHeight(); ++y) {
        ReadRow(bitmap, y, row);
        for (uint32_t c : row)
            if ((c >> 24) != 255)
                return true;
    }
    return false;
}

bool ConvertBitmap(const Kernel::CBaseBitmap& source, int type, Kernel::CBaseBitmap& target, bool premultiply)
{
    // Rows of 32-bit pixels have no padding and are written whole; others are cleared first.
    const bool clear = Kernel::CBaseBitmap::BitsPerPixelOf(type) != 32;
    if (&source == &target || source.IsEmpty() || !target.Create(source.GetWidth(), source.GetHeight(), type, clear))
        return false;
    target.SetResolution(source.GetXResolution(), source.GetYResolution());
    if (type == Kernel::kIterBGR32 && source.GetIteratorType() == Kernel::kIterBGR32) {
        // The same layout: copy the rows and change only the alpha convention.
        const size_t rowBytes = size_t(source.GetWidth()) * 4;
        for (int32_t y = 0; y < source.GetHeight(); ++y)
            std::memcpy(target.GetRow(y), source.GetRow(y), rowBytes);
        target.SetPremultipliedFlag(source.IsPremultiplied());
        if (premultiply)
            target.Premultiply();
        else
            target.Unpremultiply();
        return true;
    }
    const bool toPalette = type >= Kernel::kIterRGB1 && type <= Kernel::kIterRGB8;
    int transparent = -1;
    if (toPalette) {
        const bool reserve = HasTransparentPixels(source);
        SetCubePalette(target, reserve);
        transparent = target.GetTransparencyIndex();
    }
    const bool storePremultiplied = premultiply && target.HasAlphaChannel();
    std::vector<uint32_t> row(size_t(source.GetWidth()));
    for (int32_t y = 0; y < source.GetHeight(); ++y) {
        ReadRow(source, y, row);
        WriteRow(target, y, row, storePremultiplied, transparent);
    }
    target.SetPremultipliedFlag(storePremultiplied);
    return true;
}

} // namespace OrvelGDI
