#include "platform/graphics/CWarpResampler.h"

#include <cairo.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace OrvelGDI {

namespace {

// One level of the picture: the picture itself, or a box-filtered half of the level above.
struct Level {
    const uint32_t* pixels;
    int width;
    int height;
    int stride; // in pixels
    std::vector<uint32_t> own;
};

void Halve(const Level& from, Level& to)
{
    to.width = std::max(1, from.width / 2);
    to.height = std::max(1, from.height / 2);
    to.stride = to.width;
    to.own.resize(static_cast<size_t>(to.width) * to.height);
    for (int y = 0; y < to.height; ++y) {
        const uint32_t* r0 = from.pixels + static_cast<std::ptrdiff_t>(std::min(2 * y, from.height - 1)) * from.stride;
        const uint32_t* r1 = from.pixels + static_cast<std::ptrdiff_t>(std::min(2 * y + 1, from.height - 1)) * from.stride;
        uint32_t* out = to.own.data() + static_cast<std::ptrdiff_t>(y) * to.stride;
        for (int x = 0; x < to.width; ++x) {
            const int x0 = std::min(2 * x, from.width - 1), x1 = std::min(2 * x + 1, from.width - 1);
            const uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
            uint32_t p = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const uint32_t sum = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + ((c >> shift) & 0xFF)
                    + ((d >> shift) & 0xFF);
                p |= ((sum + 2) / 4) << shift;
            }
            out[x] = p;
        }
    }
    to.pixels = to.own.data();
}

// Blends two pixels, two channels at a time in 16-bit lanes; w in 0..256.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t w)
{
    const uint32_t lo = ((p & 0x00FF00FF) * (256 - w) + (q & 0x00FF00FF) * w) >> 8;
    const uint32_t hi = (((p >> 8) & 0x00FF00FF) * (256 - w) + ((q >> 8) & 0x00FF00FF) * w) >> 8;
    return (lo & 0x00FF00FF) | ((hi & 0x00FF00FF) << 8);
}

// Positions in the level's pixels as 16.16 fixed point, measured from the
// centre of the first pixel.
constexpr int kFixed = 16;

// Bilinear sample; the edge pixels extend outwards.
inline uint32_t SampleClamped(const Level& level, int64_t u, int64_t v)
{
    const int64_t x = u >> kFixed, y = v >> kFixed;
    const uint32_t wx = static_cast<uint32_t>((u >> (kFixed - 8)) & 0xFF);
    const uint32_t wy = static_cast<uint32_t>((v >> (kFixed - 8)) & 0xFF);
    const int x0 = static_cast<int>(std::clamp<int64_t>(x, 0, level.width - 1));
    const int x1 = static_cast<int>(std::clamp<int64_t>(x + 1, 0, level.width - 1));
    const int y0 = static_cast<int>(std::clamp<int64_t>(y, 0, level.height - 1));
    const int y1 = static_cast<int>(std::clamp<int64_t>(y + 1, 0, level.height - 1));
    const uint32_t* r0 = level.pixels + static_cast<std::ptrdiff_t>(y0) * level.stride;
    const uint32_t* r1 = level.pixels + static_cast<std::ptrdiff_t>(y1) * level.stride;
    return Lerp(Lerp(r0[x0], r0[x1], wx), Lerp(r1[x0], r1[x1], wx), wy);
}

// The same where both neighbours are known to lie inside the level: the
// four pixels weighted at once, two channels at a time in 16-bit lanes (the
// weights add up to 256, so no lane overflows).
inline uint32_t SampleInside(const Level& level, int64_t u, int64_t v)
{
    const int x = static_cast<int>(u >> kFixed), y = static_cast<int>(v >> kFixed);
    const uint32_t wx = static_cast<uint32_t>((u >> (kFixed - 8)) & 0xFF);
    const uint32_t wy = static_cast<uint32_t>((v >> (kFixed - 8)) & 0xFF);
    const uint32_t* r0 = level.pixels + static_cast<std::ptrdiff_t>(y) * level.stride + x;
    const uint32_t* r1 = r0 + level.stride;
    const uint32_t w11 = (wx * wy + 128) >> 8, w10 = wx - w11, w01 = wy - w11, w00 = 256 - wx - wy + w11;
#if defined(__SSE2__)
    // The same in one register: the two pixels of a row side by side in 16-bit lanes.
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1)), zero);
    const __m128i wTop = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(w00)), _mm_set1_epi16(static_cast<short>(w10)));
    const __m128i wBottom =
        _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(w01)), _mm_set1_epi16(static_cast<short>(w11)));
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(top, wTop), _mm_mullo_epi16(bottom, wBottom));
    sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_si128(sum, 8)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
    const uint32_t a = r0[0], b = r0[1], c = r1[0], d = r1[1];
    const uint32_t lo = ((a & 0x00FF00FF) * w00 + (b & 0x00FF00FF) * w10 + (c & 0x00FF00FF) * w01
                         + (d & 0x00FF00FF) * w11) >> 8;
    const uint32_t hi = (((a >> 8) & 0x00FF00FF) * w00 + ((b >> 8) & 0x00FF00FF) * w10
                         + ((c >> 8) & 0x00FF00FF) * w01 + ((d >> 8) & 0x00FF00FF) * w11) >> 8;
    return (lo & 0x00FF00FF) | ((hi & 0x00FF00FF) << 8);
#endif
}

// The picture pixel whose centre is nearest; the edge pixels extend outwards.
inline uint32_t SampleNearest(const Level& level, int64_t u, int64_t v)
{
    constexpr int64_t half = int64_t(1) << (kFixed - 1);
    const int x = static_cast<int>(std::clamp<int64_t>((u + half) >> kFixed, 0, level.width - 1));
    const int y = static_cast<int>(std::clamp<int64_t>((v + half) >> kFixed, 0, level.height - 1));
    return level.pixels[static_cast<std::ptrdiff_t>(y) * level.stride + x];
}

// Nearest whole number; the values here are far inside the range.
inline int64_t Round(double v)
{
    return static_cast<int64_t>(v < 0 ? v - 0.5 : v + 0.5);
}

// Where a row's centre line crosses the edge a-b. The end points are put in
// one order first, so both triangles of a shared edge compute the same value.
inline double CrossAt(O2DDblPoint a, O2DDblPoint b, double y)
{
    if (b.y < a.y || (b.y == a.y && b.x < a.x))
        std::swap(a, b);
    return b.y == a.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

struct Triangle {
    O2DDblPoint d[3]; // target pixels
    O2DDblPoint s[3]; // picture pixels
};

// Fills the pixels whose centres lie in the triangle (half-open on the right
// and at the bottom) from the level, marking them in `written`.
void Fill(const Triangle& t, const Level& level, double scaleX, double scaleY, const CWarpResampler::Target& target,
          bool smooth, std::vector<uint8_t>& written)
{
    const O2DDblPoint d0 = t.d[0], d1 = t.d[1], d2 = t.d[2];
    const O2DDblPoint s0 = t.s[0], s1 = t.s[1], s2 = t.s[2];
    const double det = (d1.x - d0.x) * (d2.y - d0.y) - (d2.x - d0.x) * (d1.y - d0.y);
    if (!(std::fabs(det) > 1e-12))
        return; // folded flat
    // Target to picture: s = s0 + M (d - d0).
    const double ux = ((s1.x - s0.x) * (d2.y - d0.y) - (s2.x - s0.x) * (d1.y - d0.y)) / det;
    const double uy = ((s2.x - s0.x) * (d1.x - d0.x) - (s1.x - s0.x) * (d2.x - d0.x)) / det;
    const double vx = ((s1.y - s0.y) * (d2.y - d0.y) - (s2.y - s0.y) * (d1.y - d0.y)) / det;
    const double vy = ((s2.y - s0.y) * (d1.x - d0.x) - (s1.y - s0.y) * (d2.x - d0.x)) / det;

    O2DDblPoint v[3] = {d0, d1, d2};
    std::sort(v, v + 3, [](const O2DDblPoint& a, const O2DDblPoint& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    const int yStart = std::max(0, static_cast<int>(std::ceil(v[0].y - 0.5)));
    const int yEnd = std::min(target.height, static_cast<int>(std::ceil(v[2].y - 0.5)));
    for (int y = yStart; y < yEnd; ++y) {
        const double yc = y + 0.5;
        double xa = CrossAt(v[0], v[2], yc);
        double xb = yc < v[1].y ? CrossAt(v[0], v[1], yc) : CrossAt(v[1], v[2], yc);
        if (xb < xa)
            std::swap(xa, xb);
        const int xStart = std::max(0, static_cast<int>(std::ceil(xa - 0.5)));
        const int xEnd = std::min(target.width, static_cast<int>(std::ceil(xb - 0.5)));
        if (xStart >= xEnd)
            continue;
        auto* out = reinterpret_cast<uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride);
        uint8_t* mark = written.data() + static_cast<std::ptrdiff_t>(y) * target.width;
        const double px = xStart + 0.5 - d0.x, py = yc - d0.y;
        const double one = 1 << kFixed;
        int64_t u = Round(((s0.x + ux * px + uy * py) * scaleX - 0.5) * one);
        int64_t w = Round(((s0.y + vx * px + vy * py) * scaleY - 0.5) * one);
        const int64_t du = Round(ux * scaleX * one), dw = Round(vx * scaleY * one);
        // The samples move in a straight line: when both ends of the span
        // lie inside, every sample does.
        const int64_t n = xEnd - xStart - 1;
        const int64_t uLast = u + du * n, wLast = w + dw * n;
        const int64_t uMax = static_cast<int64_t>(level.width - 1) << kFixed;
        const int64_t wMax = static_cast<int64_t>(level.height - 1) << kFixed;
        const bool inside = std::min(u, uLast) >= 0 && std::max(u, uLast) < uMax && std::min(w, wLast) >= 0
            && std::max(w, wLast) < wMax;
        if (!smooth)
            for (int x = xStart; x < xEnd; ++x, u += du, w += dw)
                out[x] = SampleNearest(level, u, w);
        else if (inside)
            for (int x = xStart; x < xEnd; ++x, u += du, w += dw)
                out[x] = SampleInside(level, u, w);
        else
            for (int x = xStart; x < xEnd; ++x, u += du, w += dw)
                out[x] = SampleClamped(level, u, w);
        std::memset(mark + xStart, 1, static_cast<size_t>(xEnd - xStart));
    }
}

// The coverage of the grid's outline, antialiased, one byte a pixel.
std::vector<uint8_t> OutlineCoverage(const std::vector<O2DDblPoint>& grid, int rows, int columns, int width,
                                     int height)
{
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(mask);
    const auto at = [&](int r, int c) { return grid[static_cast<size_t>(r) * (columns + 1) + c]; };
    cairo_move_to(cr, at(0, 0).x, at(0, 0).y);
    for (int c = 1; c <= columns; ++c)
        cairo_line_to(cr, at(0, c).x, at(0, c).y);
    for (int r = 1; r <= rows; ++r)
        cairo_line_to(cr, at(r, columns).x, at(r, columns).y);
    for (int c = columns - 1; c >= 0; --c)
        cairo_line_to(cr, at(rows, c).x, at(rows, c).y);
    for (int r = rows - 1; r > 0; --r)
        cairo_line_to(cr, at(r, 0).x, at(r, 0).y);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
    const uint8_t* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < height; ++y)
        std::memcpy(coverage.data() + static_cast<std::ptrdiff_t>(y) * width, data + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<size_t>(width));
    cairo_surface_destroy(mask);
    return coverage;
}

inline uint32_t Scale(uint32_t p, uint32_t coverage)
{
    const uint32_t lo = ((p & 0x00FF00FF) * coverage + 0x00800080) >> 8;
    const uint32_t hi = (((p >> 8) & 0x00FF00FF) * coverage + 0x00800080) >> 8;
    return (lo & 0x00FF00FF) | ((hi & 0x00FF00FF) << 8);
}

} // namespace

bool CWarpResampler::Warp(const Image& source, const std::vector<O2DDblPoint>& grid, int rows, int columns,
                          const Target& target, bool smooth)
{
    if (!source.pixels || source.width <= 0 || source.height <= 0 || rows < 1 || columns < 1 || !target.pixels
        || target.width <= 0 || target.height <= 0
        || grid.size() != static_cast<size_t>(rows + 1) * static_cast<size_t>(columns + 1))
        return false;

    std::vector<Triangle> triangles;
    triangles.reserve(static_cast<size_t>(rows) * columns * 2);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const size_t i = static_cast<size_t>(r) * (columns + 1) + c;
            const O2DDblPoint s00{double(source.width) * c / columns, double(source.height) * r / rows};
            const O2DDblPoint s11{double(source.width) * (c + 1) / columns, double(source.height) * (r + 1) / rows};
            const O2DDblPoint s10{s11.x, s00.y}, s01{s00.x, s11.y};
            triangles.push_back({{grid[i], grid[i + 1], grid[i + columns + 2]}, {s00, s10, s11}});
            triangles.push_back({{grid[i], grid[i + columns + 2], grid[i + columns + 1]}, {s00, s11, s01}});
        }

    // The level each triangle samples: where the warp shrinks the picture by
    // half or more, a box-filtered half keeps the samples from aliasing.
    std::vector<Level> levels(1);
    levels[0] = {reinterpret_cast<const uint32_t*>(source.pixels), source.width, source.height, source.stride / 4, {}};
    const auto levelOf = [](const Triangle& t) {
        const double dArea = std::fabs((t.d[1].x - t.d[0].x) * (t.d[2].y - t.d[0].y)
                                       - (t.d[2].x - t.d[0].x) * (t.d[1].y - t.d[0].y));
        const double sArea = std::fabs((t.s[1].x - t.s[0].x) * (t.s[2].y - t.s[0].y)
                                       - (t.s[2].x - t.s[0].x) * (t.s[1].y - t.s[0].y));
        if (!(dArea > 0))
            return 0;
        const double shrink = std::sqrt(sArea / dArea); // picture pixels per target pixel
        return shrink >= 2 ? std::min(12, static_cast<int>(std::floor(std::log2(shrink)))) : 0;
    };

    std::vector<uint8_t> written(static_cast<size_t>(target.width) * target.height, 0);
    for (const Triangle& t : triangles) {
        int level = smooth ? levelOf(t) : 0;
        while (static_cast<int>(levels.size()) <= level) {
            const Level& last = levels.back();
            if (last.width == 1 && last.height == 1)
                break;
            Level next;
            Halve(last, next);
            levels.push_back(std::move(next));
        }
        level = std::min(level, static_cast<int>(levels.size()) - 1);
        const Level& l = levels[static_cast<size_t>(level)];
        Fill(t, l, double(l.width) / source.width, double(l.height) / source.height, target, smooth, written);
    }

    // The outline's coverage fades the edge pixels. Pixels the outline just
    // touches but no triangle reached first take the colour of a neighbour that was.
    const std::vector<uint8_t> coverage = OutlineCoverage(grid, rows, columns, target.width, target.height);
    const auto row = [&](int y) {
        return reinterpret_cast<uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride);
    };
    const size_t w = static_cast<size_t>(target.width);
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            if (written[i] || coverage[i] == 0)
                continue;
            for (int dy = -1; dy <= 1 && written[i] != 2; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < target.width && ny < target.height
                        && written[static_cast<size_t>(ny) * w + nx] == 1) {
                        row(y)[x] = row(ny)[nx];
                        written[i] = 2; // filled from a neighbour: no source for others
                        break;
                    }
                }
        }
    for (int y = 0; y < target.height; ++y) {
        uint32_t* out = row(y);
        const uint8_t* cov = coverage.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < target.width; ++x)
            if (cov[x] != 255)
                out[x] = cov[x] ? Scale(out[x], cov[x]) : 0;
    }
    return true;
}

} // namespace OrvelGDI
