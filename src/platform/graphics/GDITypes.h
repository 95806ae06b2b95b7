#pragma once
// Basic value types shared by the graphics library.

#include <cstddef>
#include <cstdint>

namespace OrvelGDI {

// A colour value with red in the low byte, then green, then blue.
using COLORREF = uint32_t;
// Packed inks: cyan in bits 24-31, magenta 16-23, yellow 8-15, black 0-7.
using KYMC = uint32_t;

constexpr COLORREF MakeRGB(unsigned r, unsigned g, unsigned b)
{
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr unsigned RedOf(COLORREF c) { return c & 0xFFu; }
constexpr unsigned GreenOf(COLORREF c) { return (c >> 8) & 0xFFu; }
constexpr unsigned BlueOf(COLORREF c) { return (c >> 16) & 0xFFu; }

constexpr KYMC MakeKYMC(unsigned c, unsigned m, unsigned y, unsigned k)
{
    return ((c & 0xFFu) << 24) | ((m & 0xFFu) << 16) | ((y & 0xFFu) << 8) | (k & 0xFFu);
}
constexpr unsigned CyanOf(KYMC v) { return (v >> 24) & 0xFFu; }
constexpr unsigned MagentaOf(KYMC v) { return (v >> 16) & 0xFFu; }
constexpr unsigned YellowOf(KYMC v) { return (v >> 8) & 0xFFu; }
constexpr unsigned BlackOf(KYMC v) { return v & 0xFFu; }

// Mixes a value into a running hash.
inline size_t HashMix(size_t seed, size_t value)
{
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

} // namespace OrvelGDI
