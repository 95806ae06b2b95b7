#pragma once
// Direct-colour pixel formats: 16-bit 5-6-5 words, and 8 or 16 bits per
// channel in red-first or blue-first order, with or without alpha.

#include "platform/kernel/bitmap/PIBASE.h"

namespace Kernel {

// 5-6-5 words; RedHigh puts red in bits 11-15, otherwise blue.
template <class TColour, class TDerived, class TRaw, class TChannel, bool RedHigh>
class CWord565Pixels : public PIBASE<TColour, TDerived, TRaw, TChannel> {
    static_assert(sizeof(TChannel) == 1, "16-bit words are read narrowly only");

public:
    TRaw GetRaw() const { return TRaw(LoadLE<2>(this->cur)); }
    void SetRaw(TRaw v) { StoreLE<2>(this->cur, v); }
    TColour GetColour() const
    {
        const uint32_t w = uint32_t(LoadLE<2>(this->cur));
        const uint32_t hi = ((w >> 11) & 0x1F) * 8, mid = ((w >> 5) & 0x3F) * 4, lo = (w & 0x1F) * 8;
        return RedHigh ? MakePixelColour<TColour>(hi, mid, lo) : MakePixelColour<TColour>(lo, mid, hi);
    }
    void SetColour(TColour c)
    {
        const uint32_t r = PixelRed(c), g = PixelGreen(c), b = PixelBlue(c);
        const uint32_t hi = RedHigh ? r : b, lo = RedHigh ? b : r;
        StoreLE<2>(this->cur, ((hi >> 3) << 11) | ((g >> 2) << 5) | (lo >> 3));
    }
    TChannel GetAlpha() const { return 0; }
    void SetAlpha(TChannel) {}
    bool AcceptDib(int bitCount, const uint8_t*, int) { return bitCount == 16; }
};

// Channels of ChannelBytes (1 or 2) each; R, G, B, A are channel positions, A < 0 for none.
template <class TColour, class TDerived, class TRaw, class TChannel, int ChannelBytes, int R, int G, int B, int A>
class CChannelPixels : public PIBASE<TColour, TDerived, TRaw, TChannel> {
    static constexpr int kChannels = A >= 0 ? 4 : 3;
    static constexpr int N = kChannels * ChannelBytes;
    static_assert(sizeof(TChannel) == 1 || ChannelBytes == 2, "wide access needs 16-bit channels");

public:
    TRaw GetRaw() const { return TRaw(LoadLE<N>(this->cur)); }
    void SetRaw(TRaw v) { StoreLE<N>(this->cur, v); }
    TColour GetColour() const
    {
        return MakePixelColour<TColour>(Read(R), Read(G), Read(B), A >= 0 ? Read(A) : 0);
    }
    void SetColour(TColour c)
    {
        Write(R, PixelRed(c));
        Write(G, PixelGreen(c));
        Write(B, PixelBlue(c));
        if constexpr (A >= 0)
            Write(A, PixelAlpha(c));
    }
    TChannel GetAlpha() const
    {
        if constexpr (A >= 0)
            return TChannel(Read(A));
        return 0;
    }
    void SetAlpha(TChannel a)
    {
        if constexpr (A >= 0)
            Write(A, a);
    }
    bool AcceptDib(int bitCount, const uint8_t*, int) { return bitCount == N * 8; }

private:
    // A 16-bit channel read narrowly gives its high byte and is written as value × 256.
    uint32_t Read(int i) const
    {
        if constexpr (ChannelBytes == 1)
            return this->cur[i];
        else if constexpr (sizeof(TChannel) == 2)
            return uint32_t(LoadLE<2>(this->cur + 2 * i));
        else
            return this->cur[2 * i + 1];
    }
    void Write(int i, uint32_t v)
    {
        if constexpr (ChannelBytes == 1)
            this->cur[i] = uint8_t(v);
        else if constexpr (sizeof(TChannel) == 2)
            StoreLE<2>(this->cur + 2 * i, v);
        else
            StoreLE<2>(this->cur + 2 * i, (v & 0xFF) << 8);
    }
};

#define VT_CHANNEL_FORMAT(Name, Bytes, R, G, B, A)                                                           \
    template <class TColour, class TRaw, class TChannel>                                                    \
    class Name : public CChannelPixels<TColour, Name<TColour, TRaw, TChannel>, TRaw, TChannel, Bytes, R, G, \
                                       B, A> {};

template <class TColour, class TRaw, class TChannel>
class CRGB16 : public CWord565Pixels<TColour, CRGB16<TColour, TRaw, TChannel>, TRaw, TChannel, true> {};
template <class TColour, class TRaw, class TChannel>
class CBGR16 : public CWord565Pixels<TColour, CBGR16<TColour, TRaw, TChannel>, TRaw, TChannel, false> {};
VT_CHANNEL_FORMAT(CRGB24, 1, 0, 1, 2, -1)
VT_CHANNEL_FORMAT(CBGR24, 1, 2, 1, 0, -1)
VT_CHANNEL_FORMAT(CRGB32, 1, 0, 1, 2, 3)
VT_CHANNEL_FORMAT(CBGR32, 1, 2, 1, 0, 3)
VT_CHANNEL_FORMAT(CRGB48, 2, 0, 1, 2, -1)
VT_CHANNEL_FORMAT(CBGR48, 2, 2, 1, 0, -1)
VT_CHANNEL_FORMAT(CRGB64, 2, 0, 1, 2, 3)
VT_CHANNEL_FORMAT(CBGR64, 2, 2, 1, 0, 3)

#undef VT_CHANNEL_FORMAT

} // namespace Kernel
