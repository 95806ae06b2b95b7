#pragma once
// Grey pixel formats: 8-bit grey with or without an alpha byte, 16-bit grey
// with or without an alpha word.

#include "platform/kernel/bitmap/PIBASE.h"

namespace Kernel {

// Grey with an optional alpha, each Bytes wide (1 or 2); alpha follows grey.
template <class TColour, class TDerived, class TRaw, class TChannel, int Bytes, bool HasAlpha>
class CGreyPixels : public PIBASE<TColour, TDerived, TRaw, TChannel> {
    static constexpr int N = Bytes * (HasAlpha ? 2 : 1);

public:
    TRaw GetRaw() const { return TRaw(LoadLE<N>(this->cur)); }
    void SetRaw(TRaw v) { StoreLE<N>(this->cur, v); }

    TColour GetColour() const
    {
        const uint32_t g = ChannelAt(0);
        return MakePixelColour<TColour>(g, g, g, HasAlpha ? ChannelAt(1) : 0);
    }
    void SetColour(TColour c)
    {
        const uint64_t sum = uint64_t(PixelRed(c)) + PixelGreen(c) + PixelBlue(c);
        uint32_t grey;
        if constexpr (Bytes == 2 && sizeof(TChannel) == 1)
            grey = uint32_t(sum * 256 / 3);
        else if constexpr (Bytes == 1 && sizeof(TChannel) == 2)
            grey = uint32_t(sum / 3) >> 8;
        else
            grey = uint32_t(sum / 3);
        Store(0, grey);
        if constexpr (HasAlpha)
            SetAlpha(TChannel(PixelAlpha(c)));
    }
    TChannel GetAlpha() const
    {
        if constexpr (HasAlpha)
            return TChannel(ChannelAt(1));
        return 0;
    }
    void SetAlpha(TChannel a)
    {
        if constexpr (HasAlpha) {
            if constexpr (Bytes == 2 && sizeof(TChannel) == 1)
                Store(1, uint32_t(a) << 8);
            else if constexpr (Bytes == 1 && sizeof(TChannel) == 2)
                Store(1, uint32_t(a) >> 8);
            else
                Store(1, a);
        }
    }
    bool AcceptDib(int bitCount, const uint8_t*, int) { return bitCount == N * 8; }

private:
    // Channel i as the iterator sees it: a 16-bit word read narrowly gives its
    // high byte, a byte read widely is the high byte of its word.
    uint32_t ChannelAt(int i) const
    {
        if constexpr (Bytes == 1 && sizeof(TChannel) == 2)
            return uint32_t(this->cur[i]) << 8;
        else if constexpr (Bytes == 1)
            return this->cur[i];
        else if constexpr (sizeof(TChannel) == 2)
            return uint32_t(LoadLE<2>(this->cur + 2 * i));
        else
            return this->cur[2 * i + 1];
    }
    // Stores an already scaled stored value.
    void Store(int i, uint32_t v)
    {
        if constexpr (Bytes == 1)
            this->cur[i] = uint8_t(v);
        else
            StoreLE<2>(this->cur + 2 * i, v);
    }
};

template <class TColour, class TRaw, class TChannel>
class CMONO : public CGreyPixels<TColour, CMONO<TColour, TRaw, TChannel>, TRaw, TChannel, 1, false> {};
template <class TColour, class TRaw, class TChannel>
class CMONOA : public CGreyPixels<TColour, CMONOA<TColour, TRaw, TChannel>, TRaw, TChannel, 1, true> {};
template <class TColour, class TRaw, class TChannel>
class CMONO16 : public CGreyPixels<TColour, CMONO16<TColour, TRaw, TChannel>, TRaw, TChannel, 2, false> {};
template <class TColour, class TRaw, class TChannel>
class CMONOA32 : public CGreyPixels<TColour, CMONOA32<TColour, TRaw, TChannel>, TRaw, TChannel, 2, true> {};

} // namespace Kernel
