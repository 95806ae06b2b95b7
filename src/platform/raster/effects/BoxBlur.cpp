#include "platform/raster/effects/BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace BoxBlur {

std::array<int, 3> HalfWidths(double radius)
{
    std::array<int, 3> r{0, 0, 0};
    // Stored settings may hold anything: no blur reaches further than this.
    constexpr double kMaxRadius = 2000;
    if (!(radius > 0))
        return r;
    const double sigma = std::min(radius, kMaxRadius) / 2;
    if (!(sigma > 0.2))
        return r;
    constexpr int n = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int wl = int(std::floor(ideal));
    if (wl % 2 == 0)
        --wl;
    const int wu = wl + 2;
    const double mIdeal = (12 * sigma * sigma - n * wl * wl - 4.0 * n * wl - 3.0 * n) / (-4.0 * wl - 4);
    const int m = int(std::lround(mIdeal));
    for (int i = 0; i < n; ++i)
        r[i] = ((i < m ? wl : wu) - 1) / 2;
    // A blur of a pixel or more always softens by at least one box.
    if (r[0] + r[1] + r[2] == 0 && radius >= 1)
        r[0] = 1;
    return r;
}

int Extent(double radius)
{
    const auto r = HalfWidths(radius);
    return r[0] + r[1] + r[2];
}

namespace {

// Rounded division by the box width through a multiply: exact while
// (value + d / 2) × d stays below 2^32 (boxes up to 4095 wide over 8-bit values).
struct Divider {
    uint32_t d;
    uint64_t inv;
    explicit Divider(uint32_t width) : d(width), inv(((uint64_t(1) << 32) + width - 1) / width) {}
    uint8_t operator()(uint32_t sum) const
    {
        return d < 4096 ? uint8_t(((sum + d / 2) * inv) >> 32) : uint8_t((sum + d / 2) / d);
    }
};

// Along each row, all channels at once, with a running sum over a copy of the row.
template <int Channels>
void HorizontalPassOf(uint8_t* data, int width, int height, int stride, int r, std::vector<uint8_t>& copy)
{
    constexpr int channels = Channels;
    const size_t n = size_t(width) * channels;
    copy.resize(n);
    uint32_t sums[channels];
    const Divider div(uint32_t(2 * r + 1));
    const size_t reach = size_t(r) * channels;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = data + std::ptrdiff_t(y) * stride;
        std::copy(row, row + n, copy.begin());
        std::fill(sums, sums + channels, 0);
        for (size_t i = 0; i < std::min(reach, n); ++i)
            sums[i % channels] += copy[i];
        for (size_t x = 0; x < n; x += channels)
            for (int c = 0; c < channels; ++c) {
                const size_t i = x + c;
                if (i + reach < n)
                    sums[c] += copy[i + reach];
                if (i >= reach + channels)
                    sums[c] -= copy[i - reach - channels];
                row[i] = div(sums[c]);
            }
    }
}

void HorizontalPass(uint8_t* data, int width, int height, int stride, int channels, int r,
                    std::vector<uint8_t>& copy)
{
    switch (channels) {
    case 1: HorizontalPassOf<1>(data, width, height, stride, r, copy); break;
    case 2: HorizontalPassOf<2>(data, width, height, stride, r, copy); break;
    case 3: HorizontalPassOf<3>(data, width, height, stride, r, copy); break;
    default: HorizontalPassOf<4>(data, width, height, stride, r, copy); break;
    }
}

// Down the columns, all at once row by row (so memory is read in order),
// with a running sum per channel of each column over a copy of the rows.
void VerticalPass(uint8_t* data, int width, int height, int stride, int channels, int r,
                  std::vector<uint8_t>& copy, std::vector<uint32_t>& sums)
{
    const size_t n = size_t(width) * channels;
    copy.resize(n * size_t(height));
    for (int y = 0; y < height; ++y)
        std::copy(data + std::ptrdiff_t(y) * stride, data + std::ptrdiff_t(y) * stride + n, &copy[n * y]);
    sums.assign(n, 0);
    for (int y = 0; y < std::min(r, height); ++y)
        for (size_t i = 0; i < n; ++i)
            sums[i] += copy[n * y + i];
    const Divider div(uint32_t(2 * r + 1));
    for (int y = 0; y < height; ++y) {
        if (y + r < height)
            for (size_t i = 0; i < n; ++i)
                sums[i] += copy[n * (y + r) + i];
        if (y - r - 1 >= 0)
            for (size_t i = 0; i < n; ++i)
                sums[i] -= copy[n * (y - r - 1) + i];
        uint8_t* row = data + std::ptrdiff_t(y) * stride;
        for (size_t i = 0; i < n; ++i)
            row[i] = div(sums[i]);
    }
}

} // namespace

void BoxPass(uint8_t* data, int width, int height, int stride, int channels, int rx, int ry)
{
    rx = std::clamp(rx, 0, std::max(0, width));
    ry = std::clamp(ry, 0, std::max(0, height));
    std::vector<uint32_t> sums;
    std::vector<uint8_t> copy;
    if (rx > 0)
        HorizontalPass(data, width, height, stride, channels, rx, copy);
    if (ry > 0)
        VerticalPass(data, width, height, stride, channels, ry, copy, sums);
}

void Blur(uint8_t* data, int width, int height, int stride, int channels, double radius)
{
    for (int r : HalfWidths(radius))
        BoxPass(data, width, height, stride, channels, r, r);
}

} // namespace BoxBlur
