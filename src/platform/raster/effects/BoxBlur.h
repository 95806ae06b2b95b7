#pragma once
// Fast approximations of a Gaussian blur by three box-blur passes each way,
// on 8-bit channels; pixels outside the buffer count as 0 (transparent).

#include <array>
#include <cstdint>

namespace BoxBlur {

// The half-widths of the three boxes for a blur of the given radius (in
// pixels; the Gaussian's sigma is half the radius).
std::array<int, 3> HalfWidths(double radius);
// How far the blur spreads a pixel: the sum of the half-widths.
int Extent(double radius);

// Blurs `channels` interleaved 8-bit channels (1 for an alpha plane, 4 for
// premultiplied BGRA; at most 4) of a width × height buffer with rows `stride` bytes apart.
void Blur(uint8_t* data, int width, int height, int stride, int channels, double radius);
// A box blur along x of half-width rx and along y of half-width ry, one pass each.
void BoxPass(uint8_t* data, int width, int height, int stride, int channels, int rx, int ry);

} // namespace BoxBlur
