#pragma once
// Ink pixel formats: four ink bytes (cyan first), with no alpha, an alpha
// byte after the inks, or alpha in a separate 8-bit plane.

#include "platform/kernel/bitmap/CmykConverter.h"
#include "platform/kernel/bitmap/PIBASE.h"

namespace Kernel {

inline uint32_t LoadInks(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
inline void StoreInks(uint8_t* p, uint32_t ink)
{
    p[0] = uint8_t(ink >> 24);
    p[1] = uint8_t(ink >> 16);
    p[2] = uint8_t(ink >> 8);
    p[3] = uint8_t(ink);
}

// AlphaByte: 4 for an alpha byte after the inks, -1 for none.
template <class TColour, class TDerived, class TRaw, class TChannel, int AlphaByte>
class CInkPixels : public PIBASE<TColour, TDerived, TRaw, TChannel> {
    static_assert(sizeof(TChannel) == 1, "ink formats are narrow only");
    static constexpr int N = AlphaByte >= 0 ? 5 : 4;

public:
    const CmykConverter* converter = &CmykConverter::Default();

    TRaw GetRaw() const { return TRaw(LoadLE<N>(this->cur)); }
    void SetRaw(TRaw v) { StoreLE<N>(this->cur, v); }
    TColour GetColour() const
    {
        const uint32_t c = converter->ToColour(LoadInks(this->cur)) & 0xFFFFFFu;
        return c | (TColour(GetAlpha()) << 24);
    }
    void SetColour(TColour c)
    {
        StoreInks(this->cur, converter->ToInk(uint32_t(c) & 0xFFFFFFu));
        SetAlpha(TChannel(PixelAlpha(c)));
    }
    TChannel GetAlpha() const
    {
        if constexpr (AlphaByte >= 0)
            return this->cur[AlphaByte];
        return 0;
    }
    void SetAlpha(TChannel a)
    {
        if constexpr (AlphaByte >= 0)
            this->cur[AlphaByte] = a;
    }
    bool AcceptDib(int bitCount, const uint8_t*, int) { return false; }
};

template <class TColour, class TRaw, class TChannel>
class CCMYK_32 : public CInkPixels<TColour, CCMYK_32<TColour, TRaw, TChannel>, TRaw, TChannel, -1> {};
template <class TColour, class TRaw, class TChannel>
class CCMYKA_40 : public CInkPixels<TColour, CCMYKA_40<TColour, TRaw, TChannel>, TRaw, TChannel, 4> {};

template <class TColour, class TRaw, class TChannel>
class CCMYKA_32_8 : public PIBASE<TColour, CCMYKA_32_8<TColour, TRaw, TChannel>, TRaw, TChannel> {
    static_assert(sizeof(TChannel) == 1, "ink formats are narrow only");

public:
    const CmykConverter* converter = &CmykConverter::Default();
    uint8_t* alphaOrigin = nullptr;
    uint8_t* alphaCur = nullptr;
    int32_t alphaRowInc = 0;
    int32_t alphaRowSkip = 0;

    void OnBegin(bool inside)
    {
        alphaCur = inside ? AlphaAddress(this->x, this->y) : nullptr;
        alphaRowSkip = alphaRowInc - this->ClipWidth();
    }
    void OnPosition(bool inside) { alphaCur = inside ? AlphaAddress(this->x, this->y) : nullptr; }
    void Step()
    {
        this->cur += this->bytesPerPixel;
        ++alphaCur;
    }
    void NextRow()
    {
        this->cur += this->rowSkip;
        alphaCur += alphaRowSkip;
    }

    TRaw GetRaw() const { return TRaw(LoadLE<4>(this->cur)) | (TRaw(*alphaCur) << 32); }
    void SetRaw(TRaw v)
    {
        StoreLE<4>(this->cur, v);
        *alphaCur = uint8_t(v >> 32);
    }
    TColour GetColour() const
    {
        return (converter->ToColour(LoadInks(this->cur)) & 0xFFFFFFu) | (TColour(*alphaCur) << 24);
    }
    void SetColour(TColour c)
    {
        StoreInks(this->cur, converter->ToInk(uint32_t(c) & 0xFFFFFFu));
        *alphaCur = uint8_t(PixelAlpha(c));
    }
    TChannel GetAlpha() const { return *alphaCur; }
    void SetAlpha(TChannel a) { *alphaCur = a; }
    bool AcceptDib(int, const uint8_t*, int) { return false; }

private:
    uint8_t* AlphaAddress(int32_t px, int32_t py) const { return alphaOrigin + int64_t(py) * alphaRowInc + px; }
};

} // namespace Kernel
