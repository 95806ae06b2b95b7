#include "platform/graphics/pictures/CLtBitmap.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CBitmapResampler.h"
#include "platform/graphics/pictures/CDib.h"
#include "platform/graphics/pictures/Filter.h"
#include "platform/kernel/bitmap/PixelIteratorDispatch.h"

namespace OrvelGDI {

int CLtBitmap::TypeOf(int bitsPerPixel, int colourOrder)
{
    const bool rgb = colourOrder == kOrderRGB;
    switch (bitsPerPixel) {
    case 1: return Kernel::kIterRGB1;
    case 2: return Kernel::kIterRGB2;
    case 4: return Kernel::kIterRGB4;
    case 8: return colourOrder == kOrderGrey ? Kernel::kIterMONO : Kernel::kIterRGB8;
    case 16: return colourOrder == kOrderGrey ? Kernel::kIterMONO16 : rgb ? Kernel::kIterRGB16 : Kernel::kIterBGR16;
    case 24: return rgb ? Kernel::kIterRGB24 : Kernel::kIterBGR24;
    case 32: return rgb ? Kernel::kIterRGB32 : Kernel::kIterBGR32;
    case 48: return rgb ? Kernel::kIterRGB48 : Kernel::kIterBGR48;
    case 64: return rgb ? Kernel::kIterRGB64 : Kernel::kIterBGR64;
    default: return 0;
    }
}

bool CLtBitmap::CreateOfDepth(int32_t width, int32_t height, int bitsPerPixel, int colourOrder, bool clear)
{
    const int type = TypeOf(bitsPerPixel, colourOrder);
    if (!type || !CBaseBitmap::Create(width, height, type, clear))
        return false;
    for (int i = 0, n = GetPaletteSize(); i < n; ++i) {
        const uint32_t v = uint32_t(i * 255 / (n - 1));
        SetPaletteEntry(i, v | v << 8 | v << 16);
    }
    return true;
}

bool CLtBitmap::Create(int32_t width, int32_t height, int bitsPerPixel, int colourOrder, int)
{
    return CreateOfDepth(width, height, bitsPerPixel, colourOrder, true);
}

bool CLtBitmap::CreateNoFill(int32_t width, int32_t height, int bitsPerPixel, int colourOrder, int)
{
    return CreateOfDepth(width, height, bitsPerPixel, colourOrder, false);
}

bool CLtBitmap::CreateFromDib(const CDib& dib)
{
    if (dib.IsEmpty()) {
        Destroy();
        return false;
    }
    static_cast<CBaseBitmap&>(*this) = static_cast<const CBaseBitmap&>(dib);
    return !IsEmpty();
}

bool CLtBitmap::SetColourDepth(int bitsPerPixel)
{
    int type;
    switch (bitsPerPixel) {
    case 8: type = Kernel::kIterRGB8; break;
    case 24: type = Kernel::kIterBGR24; break;
    case 32: type = Kernel::kIterBGR32; break;
    default: return false;
    }
    if (IsEmpty())
        return false;
    if (GetIteratorType() == type)
        return true;
    CBaseBitmap converted;
    if (!ConvertBitmap(*this, type, converted, type == Kernel::kIterBGR32))
        return false;
    static_cast<CBaseBitmap&>(*this) = std::move(converted);
    return true;
}

bool CLtBitmap::IsTransparentIndexed() const
{
    const int type = GetIteratorType();
    return type >= Kernel::kIterRGB1 && type <= Kernel::kIterRGB8 && GetTransparencyIndex() >= 0;
}

int CLtBitmap::GetColourIndex(uint32_t colour) const { return GetPalette().FindExact(colour); }

void CLtBitmap::Clear(uint32_t colour, uint8_t alpha)
{
    uint32_t value = (colour & 0xFFFFFFu) | (uint32_t(alpha) << 24);
    if (IsPremultiplied() && alpha != 255) {
        const auto scale = [&](uint32_t c) { return (c * alpha + 127) / 255; };
        value = scale(colour & 0xFF) | scale((colour >> 8) & 0xFF) << 8 | scale((colour >> 16) & 0xFF) << 16 |
                uint32_t(alpha) << 24;
    }
    Kernel::WithPixelIterator(*this, false, false, [&](auto& it) {
        it.Begin();
        if (!it.cur)
            return true;
        // Write the first pixel through the iterator, then copy its bytes.
        it.SetColour(value);
        const int bits = GetBitsPerPixel();
        const int32_t w = GetWidth();
        if (bits >= 8 && GetIteratorType() != Kernel::kIterCMYKA_32_8) {
            const size_t bpp = size_t(bits / 8);
            uint8_t* first = GetRow(0);
            for (int32_t x = 1; x < w; ++x)
                std::memcpy(first + size_t(x) * bpp, first, bpp);
            for (int32_t y = 1; y < GetHeight(); ++y)
                std::memcpy(GetRow(y), first, size_t(w) * bpp);
        } else {
            for (int32_t j = 0; j < it.ClipHeight(); ++j) {
                for (int32_t k = 0; k < it.ClipWidth(); ++k) {
                    it.SetColour(value);
                    it.Step();
                }
                it.NextRow();
            }
        }
        return true;
    });
}

void CLtBitmap::FlipH()
{
    const int32_t w = GetWidth();
    Kernel::WithPixelIterator(*this, true, false, [&](auto& it) {
        using Raw = typename std::remove_reference_t<decltype(it)>::Raw;
        std::vector<Raw> row(static_cast<size_t>(w));
        for (int32_t y = 0; y < GetHeight(); ++y) {
            it.ReadRow(y, row.data());
            std::reverse(row.begin(), row.end());
            it.WriteRow(y, row.data());
        }
        return true;
    });
}

void CLtBitmap::FlipV()
{
    const size_t rowBytes = size_t(RowBytesOf(GetIteratorType(), GetWidth()));
    std::vector<uint8_t> tmp(rowBytes);
    for (int32_t top = 0, bottom = GetHeight() - 1; top < bottom; ++top, --bottom) {
        std::memcpy(tmp.data(), GetRow(top), rowBytes);
        std::memcpy(GetRow(top), GetRow(bottom), rowBytes);
        std::memcpy(GetRow(bottom), tmp.data(), rowBytes);
        if (GetIteratorType() == Kernel::kIterCMYKA_32_8)
            std::swap_ranges(GetAlphaRow(top), GetAlphaRow(top) + GetWidth(), GetAlphaRow(bottom));
    }
}

bool CLtBitmap::Rotate(int quarterTurns)
{
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (IsEmpty())
        return false;
    if (turns == 0)
        return true;
    if (turns == 2) {
        FlipH();
        FlipV();
        return true;
    }
    const int32_t w = GetWidth(), h = GetHeight();
    CLtBitmap turned;
    if (!turned.CBaseBitmap::Create(h, w, GetIteratorType(), false))
        return false;
    for (int i = 0; i < GetPaletteSize(); ++i)
        turned.SetPaletteEntry(i, GetPaletteEntry(i));
    turned.SetTransparencyIndex(GetTransparencyIndex());
    turned.SetPremultipliedFlag(IsPremultiplied());
    turned.SetCmykConverter(GetSharedCmykConverter());
    turned.SetResolution(GetYResolution(), GetXResolution());
    Kernel::WithSamePixelIterators(*this, turned, true, false, [&](auto& from, auto& to) {
        using Raw = typename std::remove_reference_t<decltype(from)>::Raw;
        std::vector<Raw> row(static_cast<size_t>(w));
        for (int32_t y = 0; y < h; ++y) {
            from.ReadRow(y, row.data());
            // Clockwise: source (x, y) goes to (h - 1 - y, x); anticlockwise to (y, w - 1 - x).
            for (int32_t x = 0; x < w; ++x) {
                if (turns == 1)
                    to.SetPosition(h - 1 - y, x);
                else
                    to.SetPosition(y, w - 1 - x);
                to.SetRaw(row[size_t(x)]);
            }
        }
        return true;
    });
    static_cast<CBaseBitmap&>(*this) = std::move(static_cast<CBaseBitmap&>(turned));
    return true;
}

std::unique_ptr<CLtBitmap> CLtBitmap::CreateResizedClone(int32_t width, int32_t height, ResampleMethod method) const
{
    auto result = std::make_unique<CLtBitmap>();
    if (!CBitmapResampler(method).Resample(*this, width, height, *result))
        return nullptr;
    return result;
}

std::unique_ptr<CLtBitmap> CLtBitmap::GenerateThumbnail(int32_t max) const
{
    const Kernel::PixelSize size = Filter::GetThumbnailSize(Size(), max);
    return CreateResizedClone(size.cx, size.cy, ResampleMethod::kLanczos3);
}

uint8_t CLtBitmap::GetAlphaAtPixel(int32_t x, int32_t y) const
{
    if (IsEmpty() || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return 0;
    if (!HasAlphaChannel() && GetTransparencyIndex() < 0)
        return 255;
    uint8_t alpha = 255;
    Kernel::WithPixelIterator(*this, false, false, [&](auto& it) {
        it.SetPosition(x, y);
        alpha = static_cast<uint8_t>(uint32_t(it.GetColour()) >> 24);
        return true;
    });
    return alpha;
}

} // namespace OrvelGDI
