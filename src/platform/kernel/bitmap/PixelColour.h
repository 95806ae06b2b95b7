#pragma once
// Colour values of the pixel iterators. Narrow values are 32-bit with red in
// bits 0-7, green 8-15, blue 16-23, alpha 24-31; wide values are 64-bit with
// 16-bit channels in the same order.

#include <cstdint>
#include <cstring>

namespace Kernel {

template <class TColour>
struct ColourLayout;
template <>
struct ColourLayout<uint32_t> {
    static constexpr int kShift = 8;
    static constexpr uint32_t kMax = 0xFF;
};
template <>
struct ColourLayout<uint64_t> {
    static constexpr int kShift = 16;
    static constexpr uint32_t kMax = 0xFFFF;
};

template <class TColour>
constexpr TColour MakePixelColour(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 0)
{
    constexpr int s = ColourLayout<TColour>::kShift;
    return TColour(r) | (TColour(g) << s) | (TColour(b) << (2 * s)) | (TColour(a) << (3 * s));
}
template <class TColour>
constexpr uint32_t PixelRed(TColour c) { return uint32_t(c & ColourLayout<TColour>::kMax); }
template <class TColour>
constexpr uint32_t PixelGreen(TColour c)
{
    return uint32_t((c >> ColourLayout<TColour>::kShift) & ColourLayout<TColour>::kMax);
}
template <class TColour>
constexpr uint32_t PixelBlue(TColour c)
{
    return uint32_t((c >> (2 * ColourLayout<TColour>::kShift)) & ColourLayout<TColour>::kMax);
}
template <class TColour>
constexpr uint32_t PixelAlpha(TColour c)
{
    return uint32_t((c >> (3 * ColourLayout<TColour>::kShift)) & ColourLayout<TColour>::kMax);
}
// Keeps the colour channels and puts a new alpha on top.
template <class TColour>
constexpr TColour WithPixelAlpha(TColour c, uint32_t a)
{
    constexpr int s = 3 * ColourLayout<TColour>::kShift;
    return (c & ((TColour(1) << s) - 1)) | (TColour(a) << s);
}

// Little-endian loads and stores of n bytes (n at most 8).
template <int N>
inline uint64_t LoadLE(const uint8_t* p)
{
    uint64_t v = 0;
    for (int i = N - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}
template <>
inline uint64_t LoadLE<2>(const uint8_t* p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
template <>
inline uint64_t LoadLE<4>(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
template <int N>
inline void StoreLE(uint8_t* p, uint64_t v)
{
    for (int i = 0; i < N; ++i, v >>= 8)
        p[i] = uint8_t(v);
}
template <>
inline void StoreLE<2>(uint8_t* p, uint64_t v)
{
    const uint16_t w = uint16_t(v);
    std::memcpy(p, &w, 2);
}
template <>
inline void StoreLE<4>(uint8_t* p, uint64_t v)
{
    const uint32_t w = uint32_t(v);
    std::memcpy(p, &w, 4);
}

} // namespace Kernel
