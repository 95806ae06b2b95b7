#include "platform/graphics/pictures/CBitmapResampler.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/kernel/bitmap/AlphaTables.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"

namespace OrvelGDI {

namespace {

double Sinc(double x)
{
    if (x == 0.0)
        return 1.0;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double Radius(ResampleMethod method)
{
    switch (method) {
    case ResampleMethod::kBilinear: return 1.0;
    case ResampleMethod::kBicubic: return 2.0;
    case ResampleMethod::kLanczos3: return 3.0;
    default: return 0.5;
    }
}

double FilterWeight(ResampleMethod method, double x)
{
    x = std::fabs(x);
    switch (method) {
    case ResampleMethod::kBilinear:
        return x < 1.0 ? 1.0 - x : 0.0;
    case ResampleMethod::kBicubic: // Catmull-Rom
        if (x < 1.0)
            return 1.5 * x * x * x - 2.5 * x * x + 1.0;
        if (x < 2.0)
            return -0.5 * x * x * x + 2.5 * x * x - 4.0 * x + 2.0;
        return 0.0;
    case ResampleMethod::kLanczos3:
        return x < 3.0 ? Sinc(x) * Sinc(x / 3.0) : 0.0;
    default:
        return x <= 0.5 ? 1.0 : 0.0;
    }
}

// Source taps and weights of every target position along one axis.
struct Contributions {
    std::vector<int32_t> first;
    std::vector<int32_t> count;
    std::vector<float> weights; // `stride` per target position
    int32_t stride = 0;
};

Contributions Plan(ResampleMethod method, int32_t sourceSize, int32_t targetSize)
{
    Contributions c;
    c.first.resize(size_t(targetSize));
    c.count.resize(size_t(targetSize));
    const double scale = double(sourceSize) / targetSize;
    if (method == ResampleMethod::kNearest) {
        c.stride = 1;
        c.weights.assign(size_t(targetSize), 1.0f);
        for (int32_t i = 0; i < targetSize; ++i) {
            c.first[size_t(i)] = std::min(sourceSize - 1, int32_t((i + 0.5) * scale));
            c.count[size_t(i)] = 1;
        }
        return c;
    }
    const double stretch = std::max(scale, 1.0);
    const double support = Radius(method) * stretch;
    c.stride = int32_t(std::ceil(support * 2.0)) + 2;
    c.weights.assign(size_t(targetSize) * size_t(c.stride), 0.0f);
    for (int32_t i = 0; i < targetSize; ++i) {
        const double center = (i + 0.5) * scale;
        const int32_t left = std::max<int32_t>(0, int32_t(std::floor(center - support)));
        const int32_t right = std::min<int32_t>(sourceSize, int32_t(std::ceil(center + support)));
        const int32_t n = std::min(right - left, c.stride);
        float* w = &c.weights[size_t(i) * size_t(c.stride)];
        double sum = 0.0;
        for (int32_t j = 0; j < n; ++j) {
            const double v = FilterWeight(method, (left + j + 0.5 - center) / stretch);
            w[j] = float(v);
            sum += v;
        }
        if (sum == 0.0) { // only at the far edge of a tiny picture: take the nearest pixel
            w[0] = 1.0f;
            sum = 1.0;
        }
        for (int32_t j = 0; j < n; ++j)
            w[j] = float(w[j] / sum);
        c.first[size_t(i)] = left;
        c.count[size_t(i)] = std::max(n, 1);
    }
    return c;
}

// Runs body(begin, end) over [0, n) in bands on up to `threads` threads.
template <class Body>
void Parallel(int32_t n, int threads, Body body)
{
    if (threads <= 1 || n < 64) {
        body(0, n);
        return;
    }
    std::vector<std::thread> pool;
    const int32_t band = (n + threads - 1) / threads;
    for (int32_t start = 0; start < n; start += band)
        pool.emplace_back(body, start, std::min(n, start + band));
    for (auto& t : pool)
        t.join();
}

inline uint8_t ToByte(float v, float limit)
{
    v = std::clamp(v + 0.5f, 0.0f, limit);
    return uint8_t(v);
}

} // namespace

namespace {

// sRGB encoding to linear light (0..1) for each byte, and back from 4096 steps of linear light.
struct SrgbTables {
    float toLinear[256];
    uint8_t fromLinear[4097];
};

const SrgbTables& Srgb()
{
    static const SrgbTables tables = [] {
        SrgbTables t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t.toLinear[i] = float(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        for (int i = 0; i <= 4096; ++i) {
            const double l = i / 4096.0;
            const double v = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
            t.fromLinear[i] = uint8_t(std::clamp(std::lround(v * 255.0), 0L, 255L));
        }
        return t;
    }();
    return tables;
}

} // namespace

CBitmapResampler::CBitmapResampler(ResampleMethod method, int threads, bool linearLight)
    : m_method(method), m_threads(threads), m_linearLight(linearLight)
{
}

bool CBitmapResampler::Resample(const Kernel::CBaseBitmap& input, int32_t width, int32_t height,
                                Kernel::CBaseBitmap& target) const
{
    if (input.IsEmpty() || !Kernel::CBaseBitmap::IsSizeAllowed(width, height))
        return false;
    Kernel::CBaseBitmap converted;
    const Kernel::CBaseBitmap* source = &input;
    if (input.GetIteratorType() != Kernel::kIterBGR32 || !input.IsPremultiplied()) {
        if (!ConvertBitmap(input, Kernel::kIterBGR32, converted, true))
            return false;
        source = &converted;
    }
    if (&target == source || !target.Create(width, height, Kernel::kIterBGR32, false))
        return false;
    target.SetPremultipliedFlag(true);

    const int32_t sw = source->GetWidth(), sh = source->GetHeight();
    const Contributions cx = Plan(m_method, sw, width);
    const Contributions cy = Plan(m_method, sh, height);
    int threads = m_threads > 0 ? m_threads : int(std::thread::hardware_concurrency());
    if (int64_t(sw) * sh < 256 * 256)
        threads = 1;

    // Horizontal pass into floats, one row of `width` pixels per source row.
    // Every element is written by the pass, so the buffer is left uninitialised.
    const std::unique_ptr<float[]> mid(new (std::nothrow) float[size_t(width) * 4 * size_t(sh)]);
    if (!mid)
        return false;
    const SrgbTables& srgb = Srgb();
    const Kernel::AlphaTables& alphaTables = Kernel::AlphaTables::Get();
    Parallel(sh, threads, [&](int32_t y0, int32_t y1) {
        // Each source row as premultiplied floats on the byte scale, in linear light when asked.
        std::vector<float> row(size_t(sw) * 4);
        for (int32_t y = y0; y < y1; ++y) {
            const uint8_t* bytes = source->GetRow(y);
            for (size_t i = 0; i < size_t(sw); ++i, bytes += 4) {
                float* f = &row[i * 4];
                f[3] = bytes[3];
                if (!m_linearLight) {
                    f[0] = bytes[0], f[1] = bytes[1], f[2] = bytes[2];
                    continue;
                }
                const uint8_t* straight = alphaTables.unpremultiply[bytes[3]];
                for (int c = 0; c < 3; ++c)
                    f[c] = srgb.toLinear[straight[bytes[c]]] * f[3];
            }
            float* out = &mid[size_t(y) * size_t(width) * 4];
            for (int32_t x = 0; x < width; ++x, out += 4) {
                const float* w = &cx.weights[size_t(x) * size_t(cx.stride)];
                const float* p = &row[size_t(cx.first[size_t(x)]) * 4];
                float acc[4] = {0, 0, 0, 0};
                for (int32_t k = 0, n = cx.count[size_t(x)]; k < n; ++k, p += 4)
                    for (int c = 0; c < 4; ++c)
                        acc[c] += w[k] * p[c];
                for (int c = 0; c < 4; ++c)
                    out[c] = acc[c];
            }
        }
    });

    // Vertical pass; colour never exceeds alpha, which filter ringing could cause.
    Parallel(height, threads, [&](int32_t y0, int32_t y1) {
        std::vector<float> acc(size_t(width) * 4);
        for (int32_t y = y0; y < y1; ++y) {
            std::fill(acc.begin(), acc.end(), 0.0f);
            const float* w = &cy.weights[size_t(y) * size_t(cy.stride)];
            for (int32_t k = 0, n = cy.count[size_t(y)]; k < n; ++k) {
                const float* in = &mid[size_t(cy.first[size_t(y)] + k) * size_t(width) * 4];
                const float wk = w[k];
                for (size_t i = 0; i < acc.size(); ++i)
                    acc[i] += wk * in[i];
            }
            uint8_t* out = target.GetRow(y);
            for (int32_t x = 0; x < width; ++x, out += 4) {
                const float* a = &acc[size_t(x) * 4];
                const uint8_t alpha = ToByte(a[3], 255.0f);
                out[3] = alpha;
                if (!m_linearLight) {
                    out[0] = ToByte(a[0], alpha);
                    out[1] = ToByte(a[1], alpha);
                    out[2] = ToByte(a[2], alpha);
                    continue;
                }
                const uint8_t* premultiply = alphaTables.premultiply[alpha];
                const float scale = a[3] > 0.0f ? 4096.0f / a[3] : 0.0f;
                for (int c = 0; c < 3; ++c) {
                    const float level = std::clamp(a[c] * scale + 0.5f, 0.0f, 4096.0f);
                    out[c] = premultiply[srgb.fromLinear[int(level)]];
                }
            }
        }
    });
    return true;
}

} // namespace OrvelGDI
