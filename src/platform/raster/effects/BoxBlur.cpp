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

// One running-sum pass over `count` samples `step` bytes apart, through a scratch line.
void Line(uint8_t* p, int count, int step, int r, std::vector<uint32_t>& line)
{
    line.assign(size_t(count) + 2 * size_t(r) + 1, 0);
    for (int i = 0; i < count; ++i)
        line[size_t(r + 1 + i)] = p[std::ptrdiff_t(i) * step];
    // Prefix sums: line[k] = sum of samples before padded index k.
    for (size_t k = 1; k < line.size(); ++k)
        line[k] += line[k - 1];
    const uint32_t d = uint32_t(2 * r + 1);
    for (int i = 0; i < count; ++i) {
        const uint32_t sum = line[size_t(i + 2 * r + 1)] - line[size_t(i)];
        p[std::ptrdiff_t(i) * step] = uint8_t((sum + d / 2) / d);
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
    const uint32_t d = uint32_t(2 * r + 1);
    for (int y = 0; y < height; ++y) {
        if (y + r < height)
            for (size_t i = 0; i < n; ++i)
                sums[i] += copy[n * (y + r) + i];
        if (y - r - 1 >= 0)
            for (size_t i = 0; i < n; ++i)
                sums[i] -= copy[n * (y - r - 1) + i];
        uint8_t* row = data + std::ptrdiff_t(y) * stride;
        for (size_t i = 0; i < n; ++i)
            row[i] = uint8_t((sums[i] + d / 2) / d);
    }
}

} // namespace

void BoxPass(uint8_t* data, int width, int height, int stride, int channels, int rx, int ry)
{
    rx = std::clamp(rx, 0, std::max(0, width));
    ry = std::clamp(ry, 0, std::max(0, height));
    std::vector<uint32_t> line;
    if (rx > 0)
        for (int y = 0; y < height; ++y)
            for (int c = 0; c < channels; ++c)
                Line(data + std::ptrdiff_t(y) * stride + c, width, channels, rx, line);
    if (ry > 0) {
        std::vector<uint8_t> copy;
        VerticalPass(data, width, height, stride, channels, ry, copy, line);
    }
}

void Blur(uint8_t* data, int width, int height, int stride, int channels, double radius)
{
    for (int r : HalfWidths(radius))
        BoxPass(data, width, height, stride, channels, r, r);
}

} // namespace BoxBlur
