#pragma once
// Palette pixel formats: 1, 2 or 4 bits per pixel, and 8 bits per pixel.

#include "platform/kernel/bitmap/CPalette.h"
#include "platform/kernel/bitmap/PIBASE.h"

namespace Kernel {

// Index of a colour value in a palette: a value whose top byte is exactly 1
// names the index in its low byte; any other is matched by colour.
inline int NearestPaletteIndex(const CPalette& palette, uint32_t colour)
{
    if ((colour >> 24) == 1)
        return int(colour & 0xFF);
    return palette.GetNearestPaletteIndex(colour & 0xFFFFFFu);
}

// Loads the bitmap's colour table stored as blue, green, red, reserved.
inline void ReadDibPalette(CPalette& palette, const uint8_t* p, int entries)
{
    palette.count = entries;
    for (int i = 0; i < entries; ++i, p += 4)
        palette.entries[i] = uint32_t(p[2]) | (uint32_t(p[1]) << 8) | (uint32_t(p[0]) << 16);
}

template <class TColour, class TRaw, class TChannel>
class CRGB1_2_4 : public PIBASE<TColour, CRGB1_2_4<TColour, TRaw, TChannel>, TRaw, TChannel> {
    static_assert(sizeof(TChannel) == 1, "palette formats are narrow only");

public:
    CPalette palette;
    int32_t bits = 1;
    int32_t transparentIndex = -1;

    void Step()
    {
        ++this->x;
        Reposition();
    }
    void NextRow()
    {
        this->x = this->clip.left;
        ++this->y;
        Reposition();
    }
    TRaw GetRaw() const { return TRaw((*this->cur >> Shift()) & Mask()); }
    void SetRaw(TRaw index)
    {
        const int s = Shift();
        // The index is masked so that an index beyond the depth never spills into neighbours.
        *this->cur = uint8_t(((uint32_t(index) & Mask()) << s) | (*this->cur & ~(Mask() << s)));
    }
    TColour GetColour() const
    {
        const int index = int(GetRaw());
        const uint32_t a = (transparentIndex >= 0 && index != transparentIndex) ? 255u : 0u;
        return TColour(palette.entries[index] & 0xFFFFFFu) | (TColour(a) << 24);
    }
    void SetColour(TColour c) { SetRaw(TRaw(NearestPaletteIndex(palette, uint32_t(c)))); }
    TChannel GetAlpha() const { return 0; }
    void SetAlpha(TChannel) {}

    bool AcceptDib(int bitCount, const uint8_t* p, int entries)
    {
        if (bitCount != 1 && bitCount != 2 && bitCount != 4)
            return false;
        bits = bitCount;
        ReadDibPalette(palette, p, entries);
        return true;
    }

private:
    uint32_t Mask() const { return (1u << bits) - 1; }
    int Shift() const { return 8 - bits * ((this->x & (this->pixelsPerByte - 1)) + 1); }
    void Reposition() { this->cur = this->InClip(this->x, this->y) ? this->AddressOf(this->x, this->y) : nullptr; }
};

template <class TColour, class TRaw, class TChannel>
class CRGB8 : public PIBASE<TColour, CRGB8<TColour, TRaw, TChannel>, TRaw, TChannel> {
    static_assert(sizeof(TChannel) == 1, "palette formats are narrow only");

public:
    CPalette palette;
    int32_t transparentIndex = -1;

    TRaw GetRaw() const { return *this->cur; }
    void SetRaw(TRaw index) { *this->cur = uint8_t(index); }
    TColour GetColour() const
    {
        const int index = *this->cur;
        const uint32_t a = (transparentIndex >= 0 && index != transparentIndex) ? 255u : 0u;
        return TColour(palette.entries[index] & 0xFFFFFFu) | (TColour(a) << 24);
    }
    void SetColour(TColour c) { *this->cur = uint8_t(NearestPaletteIndex(palette, uint32_t(c))); }
    TChannel GetAlpha() const { return 0; }
    void SetAlpha(TChannel) {}

    bool AcceptDib(int bitCount, const uint8_t* p, int entries)
    {
        if (bitCount != 8)
            return false;
        ReadDibPalette(palette, p, entries);
        return true;
    }
};

} // namespace Kernel
