#include "platform/raster/effects/EffectRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/kernel/bitmap/PixelIteratorDispatch.h"
#include "platform/raster/effects/BoxBlur.h"
#include "platform/raster/effects/CBevelEmbossEffect.h"
#include "platform/raster/effects/CBlurEffect.h"
#include "platform/raster/effects/CColourFillEffect.h"
#include "platform/raster/effects/CFeatherEffect.h"
#include "platform/raster/effects/CGlowEffect.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/COutlineEffect.h"
#include "platform/raster/effects/CReflectionEffect.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "platform/raster/effects/CThreeDEffect.h"
#include "platform/raster/effects/EffectCompositing.h"

using namespace LayerEffect;
using EffectCompositing::CompositeColour;
using Plane = std::vector<uint8_t>;

namespace {

template <class T>
const T* Enabled(const CLayerEffects& fx, int kind)
{
    const CLayerEffect* e = fx.GetEffect(kind);
    return e && e->IsEnabled() ? static_cast<const T*>(e) : nullptr;
}

// Clamps a setting into a range; not-a-number gives the low end.
inline double Within(double v, double lo, double hi)
{
    return v > lo ? std::min(v, hi) : lo;
}

inline uint8_t Clamp255(double v)
{
    return uint8_t(Within(v + 0.5, 0.0, 255.0));
}

// Unit offset of a shadow cast away from a light at `angle` (y grows downwards).
inline void ShadowDirection(double angle, double& dx, double& dy)
{
    dx = -std::cos(angle);
    dy = std::sin(angle);
}

// The affine map of a drop shadow: scale and shear about the bottom centre of
// `rect`, then the move away from the light.
struct ShadowMap {
    double a, b, c, d, e, f; // X = a x + b y + e, Y = c x + d y + f

    ShadowMap(const CShadowEffect& s, double scale, double rotation, const Kernel::PixelRect& rect)
    {
        const double cx = (rect.left + rect.right) / 2.0, by = rect.bottom;
        double dx, dy;
        ShadowDirection(s.angle - rotation, dx, dy);
        dx *= s.distance * scale;
        dy *= s.distance * scale;
        a = s.scaleX;
        b = s.shearX;
        c = s.shearY;
        d = s.scaleY;
        e = cx - a * cx - b * by + dx;
        f = by - c * cx - d * by + dy;
    }
    void Map(double x, double y, double& X, double& Y) const
    {
        X = a * x + b * y + e;
        Y = c * x + d * y + f;
    }
};

// Bilinear sample of a plane; outside reads `outside`.
inline double Sample(const Plane& p, int w, int h, double x, double y, double outside)
{
    if (!(x > -2.0 && x < w + 1.0 && y > -2.0 && y < h + 1.0))
        return outside;
    const double fx = std::floor(x), fy = std::floor(y);
    const int x0 = int(fx), y0 = int(fy);
    const double tx = x - fx, ty = y - fy;
    auto at = [&](int xx, int yy) -> double {
        return (xx < 0 || yy < 0 || xx >= w || yy >= h) ? outside : p[size_t(yy) * w + xx];
    };
    return (at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx) * (1 - ty) +
           (at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx) * ty;
}

void Gain(Plane& p, double gain)
{
    if (gain == 1)
        return;
    for (auto& v : p)
        v = Clamp255(v * gain);
}

// Two-pass chamfer distance (in pixels) from each pixel to the nearest pixel
// on the other side of the edge (alpha at least 128 is inside).
void Distances(const Plane& alpha, int w, int h, std::vector<float>& outside, std::vector<float>& inside)
{
    const float big = 1e9f;
    auto pass = [&](std::vector<float>& d, bool wantInside) {
        d.assign(alpha.size(), 0);
        for (size_t i = 0; i < alpha.size(); ++i)
            d[i] = ((alpha[i] >= 128) == wantInside) ? 0 : big;
        const float a = 1.0f, b = 1.4142135f;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float& v = d[size_t(y) * w + x];
                if (x > 0) v = std::min(v, d[size_t(y) * w + x - 1] + a);
                if (y > 0) {
                    v = std::min(v, d[size_t(y - 1) * w + x] + a);
                    if (x > 0) v = std::min(v, d[size_t(y - 1) * w + x - 1] + b);
                    if (x + 1 < w) v = std::min(v, d[size_t(y - 1) * w + x + 1] + b);
                }
            }
        for (int y = h - 1; y >= 0; --y)
            for (int x = w - 1; x >= 0; --x) {
                float& v = d[size_t(y) * w + x];
                if (x + 1 < w) v = std::min(v, d[size_t(y) * w + x + 1] + a);
                if (y + 1 < h) {
                    v = std::min(v, d[size_t(y + 1) * w + x] + a);
                    if (x + 1 < w) v = std::min(v, d[size_t(y + 1) * w + x + 1] + b);
                    if (x > 0) v = std::min(v, d[size_t(y + 1) * w + x - 1] + b);
                }
            }
    };
    pass(outside, true); // distance of outside pixels to the inside
    pass(inside, false); // distance of inside pixels to the outside
}

// Unit surface normals of a height field (heights in pixels).
template <class Heights, class F>
void ForEachNormal(const Heights& height, int w, int h, double heightScale, F&& f)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto at = [&](int xx, int yy) {
                xx = std::clamp(xx, 0, w - 1);
                yy = std::clamp(yy, 0, h - 1);
                return height[size_t(yy) * w + xx] / 255.0 * heightScale;
            };
            const double gx = (at(x + 1, y) - at(x - 1, y)) / 2;
            const double gy = (at(x, y + 1) - at(x, y - 1)) / 2;
            const double len = std::sqrt(gx * gx + gy * gy + 1);
            f(size_t(y) * w + x, -gx / len, -gy / len, 1 / len);
        }
}

// A zoom or radial blur: each pixel is the mean of the picture at points
// that linear maps about the centre take it to (scalings for a zoom,
// rotations for a spin).
struct CentredBlur {
    double cx, cy;
    // How far the blur can carry a pixel of the object.
    double reach;
    std::vector<std::array<double, 4>> maps;

    CentredBlur(const CBlurEffect& b, double scale, const Kernel::PixelRect& rect)
    {
        cx = rect.left + Within(b.xPos, -4.0, 5.0) * rect.Width();
        cy = rect.top + Within(b.yPos, -4.0, 5.0) * rect.Height();
        double R = 1;
        for (int i = 0; i < 4; ++i)
            R = std::max(R, std::hypot((i & 1 ? rect.right : rect.left) - cx, (i & 2 ? rect.bottom : rect.top) - cy));
        const double len = Within(b.distance * scale, 0.0, 1e6);
        int n;
        if (b.type == CBlurEffect::kZoom) {
            // Samples from (1 - s/2) to (1 + s/2) times the distance from the centre.
            const double s = std::min(len / R, 1.0);
            reach = R * (s / 2) / (1 - s / 2);
            n = std::clamp(int(std::ceil(R * s)) + 1, 2, 48);
            for (int k = 0; k < n; ++k) {
                const double t = 1 - s / 2 + s * k / (n - 1);
                maps.push_back({t, 0, 0, t});
            }
        } else {
            // An arc of the given length at the farthest point, half each way.
            const double phi = std::min(len / R, std::numbers::pi);
            reach = 2 * R * std::sin(phi / 4);
            n = std::clamp(int(std::ceil(R * phi)) + 1, 2, 48);
            for (int k = 0; k < n; ++k) {
                const double th = -phi / 2 + phi * k / (n - 1);
                maps.push_back({std::cos(th), -std::sin(th), std::sin(th), std::cos(th)});
            }
        }
    }

    void Apply(const std::vector<uint8_t>& src, int W, int H, std::vector<uint8_t>& out) const
    {
        out.assign(src.size(), 0);
        const double inv = 1.0 / double(maps.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                double sum[4] = {0, 0, 0, 0};
                for (const auto& m : maps) {
                    const double u = cx + m[0] * dx + m[1] * dy - 0.5, v = cy + m[2] * dx + m[3] * dy - 0.5;
                    const double fu = std::floor(u), fv = std::floor(v);
                    const int x0 = int(fu), y0 = int(fv);
                    const double tx = u - fu, ty = v - fv;
                    const double w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
                    for (int j = 0; j < 4; ++j) {
                        const int xx = x0 + (j & 1), yy = y0 + (j >> 1);
                        if (xx < 0 || yy < 0 || xx >= W || yy >= H || w[j] == 0)
                            continue;
                        const uint8_t* p = &src[(size_t(yy) * W + xx) * 4];
                        for (int c = 0; c < 4; ++c)
                            sum[c] += p[c] * w[j];
                    }
                }
                uint8_t* o = &out[(size_t(y) * W + x) * 4];
                for (int c = 0; c < 4; ++c)
                    o[c] = Clamp255(sum[c] * inv);
            }
    }
};

struct Light {
    double x, y, z;
    Light(double angle, double elevation)
    {
        x = std::cos(elevation) * std::cos(angle);
        y = -std::cos(elevation) * std::sin(angle);
        z = std::sin(elevation);
    }
};

inline void ColourOf(uint32_t c, double out[3])
{
    out[0] = (c & 0xFF) / 255.0;
    out[1] = ((c >> 8) & 0xFF) / 255.0;
    out[2] = ((c >> 16) & 0xFF) / 255.0;
}

// Smooth value noise of the bump map, 0-1, at a point in bump units.
class BumpNoise {
public:
    BumpNoise(int32_t seed) : m_seed(uint32_t(seed)) {}

    double Octave(double x, double y) const
    {
        // Absurd settings may carry a point beyond any cell: it reads as 0.
        if (!(std::fabs(x) < 1e15 && std::fabs(y) < 1e15))
            return 0;
        const double fx = std::floor(x), fy = std::floor(y);
        const int64_t ix = int64_t(fx), iy = int64_t(fy);
        const double tx = Fade(x - fx), ty = Fade(y - fy);
        const double a = Hash(ix, iy), b = Hash(ix + 1, iy), c = Hash(ix, iy + 1), d = Hash(ix + 1, iy + 1);
        return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
    }
    // The noise of a function: a single octave, turbulence (four octaves of
    // folded noise) or ridges (its folds turned up).
    double At(int function, double x, double y) const
    {
        if (function == CThreeDEffect::kNoise)
            return Octave(x, y);
        double sum = 0, amp = 0.5, freq = 1;
        for (int o = 0; o < 4; ++o, amp /= 2, freq *= 2)
            sum += amp * std::fabs(2 * Octave(x * freq + o * 17.3, y * freq) - 1);
        sum /= 0.9375;
        return function == CThreeDEffect::kRidges ? 1 - sum : sum;
    }

private:
    static double Fade(double t) { return t * t * (3 - 2 * t); }
    double Hash(int64_t x, int64_t y) const
    {
        uint64_t h = uint64_t(x) * 0x9E3779B97F4A7C15ull ^ (uint64_t(y) + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full ^ m_seed;
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
        return double(h >> 11) / double(1ull << 53);
    }
    uint64_t m_seed;
};

// Perlin's bias and gain curves on 0-1.
inline double BiasCurve(double b, double t)
{
    b = Within(b, 0.001, 0.999);
    return t <= 0 ? 0 : std::pow(t, std::log(b) / std::log(0.5));
}
inline double GainCurve(double g, double t)
{
    return t < 0.5 ? BiasCurve(1 - g, 2 * t) / 2 : 1 - BiasCurve(1 - g, 2 - 2 * t) / 2;
}

// An effect's picture in the premultiplied 32-bit working format (converted
// into `holder` when it is not); null when there is none or it cannot be.
const OrvelGDI::CLtBitmap* WorkingPicture(const Kernel::CPtr<OrvelGDI::CLtBitmap>& p,
                                          std::unique_ptr<OrvelGDI::CLtBitmap>& holder)
{
    if (!p || p->IsEmpty())
        return nullptr;
    if (p->GetBitsPerPixel() == 32 && p->GetIteratorType() == 11 && p->IsPremultiplied())
        return p.get();
    holder = p->Clone();
    return holder->SetColourDepth(32) ? holder.get() : nullptr;
}

// The pixel of a tiled picture at (u, v) in picture pixels.
const uint8_t* TileAt(const OrvelGDI::CLtBitmap& pic, double u, double v, bool flipFlop)
{
    const int w = pic.GetWidth(), h = pic.GetHeight();
    auto wrap = [flipFlop](double t, int size) {
        if (!std::isfinite(t))
            return 0;
        const double tile = std::floor(t / size);
        // Far from the origin the remainder loses its precision: keep it in the tile.
        int i = int(std::clamp(t - tile * size, 0.0, double(size - 1)));
        if (flipFlop && std::fmod(std::fabs(tile), 2.0) == 1.0)
            i = size - 1 - i;
        return i;
    };
    return pic.GetRow(wrap(v, h)) + wrap(u, w) * 4;
}

// The 3-D effect on the object's premultiplied pixels, its alpha giving the heights.
void ShadeThreeD(const CThreeDEffect& td, double scale, double rotation, const Plane& alpha, int W, int H,
                 int originX, int originY, std::vector<uint8_t>& obj)
{
    const double blur = std::max(1.0, Within(td.blur * scale, 0.0, 2000.0));
    Plane height = alpha;
    BoxBlur::Blur(height.data(), W, H, W, 1, blur);
    if (td.soften > 0)
        BoxBlur::Blur(height.data(), W, H, W, 1, Within(td.soften, 0.0, 1.0) * blur);
    // The surface: the shape's heights, with the bumps added where a bump map is on.
    const double zDepth = Within(td.zDepth, 0.0, 1e3);
    std::vector<float> surface(height.begin(), height.end());
    for (auto& v : surface)
        v = float(v * zDepth);
    // Noise values over the object (0 outside it), in its own pixels so
    // they keep their place on it; `shift` moves each lookup (in features).
    auto noiseField = [&](const CThreeDEffect::Noise& nz, const std::vector<float>* shift, double shiftBy) {
        std::vector<float> field(size_t(W) * H, 0);
        const BumpNoise noise(nz.seed);
        const double wave = std::max(1.0, Within(nz.wavelength * scale, 0.0, 1e6));
        const double ux = 1 / (wave * std::max(0.01, Within(nz.scaleX, 0.0, 1e3)));
        const double uy = 1 / (wave * std::max(0.01, Within(nz.scaleY, 0.0, 1e3)));
        const double clip = Within(nz.clipping, 0.0, 1.0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = size_t(y) * W + x;
                if (alpha[i] == 0)
                    continue;
                double u = (x - originX) * ux, v = (y - originY) * uy;
                if (shift) {
                    u += (*shift)[i * 2] * shiftBy;
                    v += (*shift)[i * 2 + 1] * shiftBy;
                }
                double t = noise.At(nz.function, u, v);
                t = GainCurve(nz.gain, BiasCurve(nz.bias, t));
                field[i] = float(clip > 0 ? std::min(t, clip) / clip : 0);
            }
        return field;
    };
    if (td.bumpMap) {
        const double amp = 255 * Within(td.bump.amplitude, 0.0, 1e3) * Within(td.bDepth, 0.0, 1e3);
        const std::vector<float> field = noiseField(td.bump, nullptr, 0);
        for (size_t i = 0; i < field.size(); ++i)
            surface[i] += float(amp * field[i]);
    }
    struct Lit {
        Light dir;
        double colour[3];
    };
    std::vector<Lit> lights;
    for (const auto& l : td.lights)
        if (l.colour & 0x00FFFFFF) {
            lights.push_back({Light(l.angle - rotation, l.elevation), {}});
            ColourOf(l.colour, lights.back().colour);
        }
    double ambient[3], highlight[3];
    ColourOf(td.ambientColour, ambient);
    ColourOf(td.colour, highlight);
    const double ka = Within(td.ambient, 0.0, 1e3), kd = Within(td.diffuse, 0.0, 1e3);
    const double ks = Within(td.specular, 0.0, 1e3), shininess = Within(td.shininess, 0.0, 1e4);
    const double tMin = Within(td.transparencyMin, 0.0, 1.0), tMax = Within(td.transparencyMax, 0.0, 1.0);
    // The tiled pictures, placed in the object's own pixels and bent round
    // the shape's slopes.
    std::unique_ptr<OrvelGDI::CLtBitmap> bumpHolder, patternHolder, mapHolder;
    const OrvelGDI::CLtBitmap* bumpPic = td.bumpMap2D ? WorkingPicture(td.bumpTiling2D.pattern, bumpHolder) : nullptr;
    const OrvelGDI::CLtBitmap* patternPic =
        td.patternMap2D ? WorkingPicture(td.patternTiling2D.pattern, patternHolder) : nullptr;
    std::vector<float> shapeSlope;
    if (bumpPic || patternPic || td.patternMap3D) {
        shapeSlope.assign(size_t(W) * H * 2, 0);
        ForEachNormal(surface, W, H, td.depth * scale, [&](size_t i, double nx, double ny, double) {
            shapeSlope[i * 2] = float(nx);
            shapeSlope[i * 2 + 1] = float(ny);
        });
    }
    auto tileAt = [&](const OrvelGDI::CLtBitmap& pic, const CThreeDEffect::Tiling& t, size_t i, double dx, double dy) {
        const double cell = std::max(1e-3, Within(t.scale * scale, 0.0, 1e6));
        const int x = int(i % size_t(W)), y = int(i / size_t(W));
        const double u = (x - originX) / cell + (Within(t.curvatureX, -1e3, 1e3) * shapeSlope[i * 2] + dx) * pic.GetWidth() / 2;
        const double v = (y - originY) / cell + (Within(t.curvatureY, -1e3, 1e3) * shapeSlope[i * 2 + 1] + dy) * pic.GetHeight() / 2;
        return TileAt(pic, u, v, t.flipFlop);
    };
    if (bumpPic) {
        const double amp = 255 * Within(td.bumpDepth2D, -1e3, 1e3);
        for (size_t i = 0; i < surface.size(); ++i)
            if (alpha[i]) {
                const uint8_t* p = tileAt(*bumpPic, td.bumpTiling2D, i, 0, 0);
                surface[i] += float(amp * (0.11 * p[0] + 0.59 * p[1] + 0.3 * p[2]) / 255);
            }
    }
    // The 3-D pattern's values, softened, raising the surface by its depth.
    std::vector<float> pattern3D;
    if (td.patternMap3D) {
        pattern3D = noiseField(td.pattern3D, &shapeSlope, Within(td.pattern3DDisplacement, -1e3, 1e3));
        const double soften = Within(td.pattern3DSoften * scale, 0.0, 2000.0);
        if (soften > 0) {
            Plane q(pattern3D.size());
            for (size_t i = 0; i < q.size(); ++i)
                q[i] = Clamp255(pattern3D[i] * 255);
            BoxBlur::Blur(q.data(), W, H, W, 1, soften);
            for (size_t i = 0; i < q.size(); ++i)
                pattern3D[i] = q[i] / 255.0f;
        }
        const double amp = 255 * Within(td.pattern3D.amplitude, 0.0, 1e3) * Within(td.pattern3DDepth, -1e3, 1e3);
        if (amp != 0)
            for (size_t i = 0; i < pattern3D.size(); ++i)
                surface[i] += float(amp * pattern3D[i]);
    }
    std::vector<uint8_t> patternLayer;
    if (patternPic)
        patternLayer.assign(obj.size(), 0);
    const double displacement = Within(td.patternDisplacement, -1e3, 1e3);

    // The reflection map in the working format, and the layer it gives.
    const OrvelGDI::CLtBitmap* map = td.reflectionMap ? WorkingPicture(td.reflectionPattern, mapHolder) : nullptr;
    std::vector<uint8_t> reflection;
    if (map)
        reflection.assign(obj.size(), 0);
    const double mapScale = Within(td.reflectionScale, -1e3, 1e3) * 0.5;
    const double mapCos = std::cos(td.reflectionRotation), mapSin = std::sin(td.reflectionRotation);
    ForEachNormal(surface, W, H, td.depth * scale, [&](size_t i, double nx, double ny, double nz) {
        uint8_t* p = &obj[i * 4];
        if (p[3] == 0)
            return;
        if (patternPic)
            std::copy_n(tileAt(*patternPic, td.patternTiling2D, i, displacement * (nx - shapeSlope[i * 2]),
                               displacement * (ny - shapeSlope[i * 2 + 1])),
                        4, &patternLayer[i * 4]);
        if (map) {
            // The slope picks the point of the picture: straight up its centre.
            const double mx = (mapCos * nx - mapSin * ny) * mapScale, my = (mapSin * nx + mapCos * ny) * mapScale;
            std::copy_n(TileAt(*map, (0.5 + mx) * map->GetWidth(), (0.5 + my) * map->GetHeight(), false), 4,
                        &reflection[i * 4]);
        }
        double out[3] = {double(p[0]), double(p[1]), double(p[2])};
        if (td.lighting) {
            double k[3], specular[3];
            for (int c = 0; c < 3; ++c) {
                k[c] = ka * ambient[c];
                specular[c] = 0;
            }
            for (const Lit& l : lights) {
                const double ndotl = nx * l.dir.x + ny * l.dir.y + nz * l.dir.z;
                // Reflection of the light about the normal, seen from straight above.
                const double rz = 2 * ndotl * nz - l.dir.z;
                const double s = rz > 0 ? ks * std::pow(rz, shininess) : 0;
                for (int c = 0; c < 3; ++c) {
                    k[c] += kd * std::max(0.0, ndotl) * l.colour[c];
                    specular[c] += s * l.colour[c] * highlight[c];
                }
            }
            for (int c = 0; c < 3; ++c)
                out[c] = std::min<double>(p[3], out[c] * k[c] + specular[c] * p[3]);
        }
        double keep = 1;
        if (td.transparency)
            keep = 1 - (tMax + (tMin - tMax) * height[i] / 255.0);
        for (int c = 0; c < 3; ++c)
            p[c] = Clamp255(out[c] * keep);
        p[3] = Clamp255(p[3] * keep);
    });
    if (td.patternMap3D) {
        std::vector<uint8_t> layer(obj.size(), 0);
        for (size_t i = 0; i < pattern3D.size(); ++i) {
            if (obj[i * 4 + 3] == 0)
                continue;
            uint8_t colour[4], opacity[4];
            td.pattern3DGradient.At(pattern3D[i], colour);
            td.pattern3DTransparency.At(pattern3D[i], opacity);
            for (int c = 0; c < 4; ++c)
                layer[i * 4 + c] = uint8_t((colour[c] * opacity[3] + 127) / 255);
        }
        EffectCompositing::CompositeLayer(obj.data(), layer.data(), obj.size() / 4, td.pattern3DOpacity,
                                          td.pattern3DBlend, true);
    }
    if (patternPic)
        EffectCompositing::CompositeLayer(obj.data(), patternLayer.data(), obj.size() / 4, td.patternOpacity,
                                          td.patternBlend, true);
    if (map)
        EffectCompositing::CompositeLayer(obj.data(), reflection.data(), obj.size() / 4, td.reflectionOpacity,
                                          td.reflectionBlend, true);
}

} // namespace

void EffectRenderer::Reset()
{
    m_bgra.clear();
    m_bgra.shrink_to_fit();
    m_width = m_height = 0;
}

bool EffectRenderer::SetSource(const Kernel::CBaseBitmap& source)
{
    Reset();
    if (source.IsEmpty())
        return false;
    const int w = source.GetWidth(), h = source.GetHeight();
    std::vector<uint8_t> bgra(size_t(w) * h * 4);
    const bool premultiplied = source.IsPremultiplied();
    const bool ok = Kernel::WithPixelIterator(source, false, true, [&](auto& it) {
        it.Begin();
        uint8_t* out = bgra.data();
        for (int y = 0; y < it.ClipHeight(); ++y) {
            for (int x = 0; x < it.ClipWidth(); ++x, out += 4) {
                const uint32_t c = uint32_t(it.GetColour());
                const uint32_t a = source.HasAlphaChannel() ? (c >> 24) : 255;
                uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
                if (!premultiplied) {
                    r = (r * a + 127) / 255;
                    g = (g * a + 127) / 255;
                    b = (b * a + 127) / 255;
                }
                out[0] = uint8_t(std::min(b, a));
                out[1] = uint8_t(std::min(g, a));
                out[2] = uint8_t(std::min(r, a));
                out[3] = uint8_t(a);
                it.Step();
            }
            it.NextRow();
        }
        return true;
    });
    if (!ok)
        return false;
    m_bgra = std::move(bgra);
    m_width = w;
    m_height = h;
    return true;
}

bool EffectRenderer::DrawsObject(const CLayerEffects& fx)
{
    if (!fx.GetDrawNoObject())
        return true;
    return fx.HasInnerEffects();
}

Kernel::PixelRect EffectRenderer::Margins(const CLayerEffects& fx, const Kernel::PixelRect& rect)
{
    const double scale = fx.GetScale();
    double l = 0, t = 0, r = 0, b = 0;
    auto grow = [&](double ml, double mt, double mr, double mb) {
        l = std::max(l, ml);
        t = std::max(t, mt);
        r = std::max(r, mr);
        b = std::max(b, mb);
    };
    if (auto* s = Enabled<CShadowEffect>(fx, kDropShadow)) {
        const ShadowMap m(*s, scale, fx.GetRotation(), rect);
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (int i = 0; i < 4; ++i) {
            double X, Y;
            m.Map(i & 1 ? rect.right : rect.left, i & 2 ? rect.bottom : rect.top, X, Y);
            minX = std::min(minX, X), maxX = std::max(maxX, X);
            minY = std::min(minY, Y), maxY = std::max(maxY, Y);
        }
        const double e = BoxBlur::Extent(s->blur * scale) + 1;
        grow(rect.left - minX + e, rect.top - minY + e, maxX - rect.right + e, maxY - rect.bottom + e);
    }
    if (auto* g = Enabled<CGlowEffect>(fx, kOuterGlow)) {
        const double e = BoxBlur::Extent(g->blur * scale) + 1;
        grow(e, e, e, e);
    }
    if (auto* bv = Enabled<CBevelEmbossEffect>(fx, kBevelEmboss); bv && bv->style != CBevelEmbossEffect::kInnerBevel) {
        const double width = std::max(1.0, Within(bv->blur * scale, 0.0, 2000.0));
        const double e = BoxBlur::Extent(width) + (bv->soften > 0 ? BoxBlur::Extent(bv->soften * width) : 0) + 2;
        grow(e, e, e, e);
    }
    if (auto* o = Enabled<COutlineEffect>(fx, kOutline)) {
        const double w = o->alignment == COutlineEffect::kOutside  ? o->width * scale
                         : o->alignment == COutlineEffect::kCentre ? o->width * scale / 2
                                                                   : 0;
        if (w > 0)
            grow(w + 1, w + 1, w + 1, w + 1);
    }
    if (auto* rf = Enabled<CReflectionEffect>(fx, kReflection)) {
        const double e = BoxBlur::Extent(rf->blur * scale);
        const double below = Within(rf->distance * scale, 0.0, 1e7) + Within(rf->height, 0.0, 1.0) * rect.Height();
        grow(e, 0, e, below + e + 1);
    }
    if (auto* bl = Enabled<CBlurEffect>(fx, kBlur); bl && !bl->clipToObject) {
        double ex, ey;
        if (bl->type == CBlurEffect::kMotion) {
            ex = std::fabs(std::cos(bl->angle - fx.GetRotation())) * bl->distance * scale * 1.5 + 1;
            ey = std::fabs(std::sin(bl->angle - fx.GetRotation())) * bl->distance * scale * 1.5 + 1;
        } else if (bl->type == CBlurEffect::kZoom || bl->type == CBlurEffect::kRadial) {
            ex = ey = CentredBlur(*bl, scale, rect).reach + 2;
        } else {
            ex = ey = BoxBlur::Extent(bl->radius * std::max(0.0, bl->intensity) * scale) + 1;
        }
        grow(ex, ey, ex, ey);
    }
    // Settings read from a file may be absurd: keep the margins countable.
    const auto whole = [](double v) { return int32_t(std::ceil(Within(v, 0.0, double(1 << 20)))); };
    return {whole(l), whole(t), whole(r), whole(b)};
}

bool EffectRenderer::Render(const CLayerEffects& fx, std::vector<uint8_t>& canvas, int W, int H, int offX,
                            int offY) const
{
    const size_t n = size_t(W) * H;
    if (canvas.size() != n * 4)
        canvas.assign(n * 4, 0);
    if (!HasSource() || W <= 0 || H <= 0)
        return false;
    const double scale = fx.GetScale();
    const double rotation = fx.GetRotation();
    const int sx = -offX, sy = -offY; // the source's top-left on the canvas
    const Kernel::PixelRect srcRect{sx, sy, sx + m_width, sy + m_height};

    // The object and its alpha placed on the canvas.
    std::vector<uint8_t> obj(n * 4, 0);
    Plane alpha(n, 0);
    for (int y = std::max(0, sy); y < std::min(H, sy + m_height); ++y) {
        const int x0 = std::max(0, sx), x1 = std::min(W, sx + m_width);
        if (x0 >= x1)
            continue;
        const uint8_t* src = &m_bgra[(size_t(y - sy) * m_width + (x0 - sx)) * 4];
        std::copy(src, src + size_t(x1 - x0) * 4, &obj[(size_t(y) * W + x0) * 4]);
        for (int x = x0; x < x1; ++x)
            alpha[size_t(y) * W + x] = obj[(size_t(y) * W + x) * 4 + 3];
    }

    const bool drawObject = DrawsObject(fx);
    // Emboss and pillow shading, laid over the object and its surroundings.
    Plane embossHi, embossLo;
    if (drawObject) {
        if (auto* bl = Enabled<CBlurEffect>(fx, kBlur)) {
            std::vector<uint8_t> blurred = obj;
            if (bl->type == CBlurEffect::kMotion) {
                const double len = Within(bl->distance * scale, 0.0, double(W + H));
                const int rx = int(std::lround(Within(std::fabs(std::cos(bl->angle - rotation)) * len / 2, 0, len)));
                const int ry = int(std::lround(Within(std::fabs(std::sin(bl->angle - rotation)) * len / 2, 0, len)));
                for (int i = 0; i < 3; ++i)
                    BoxBlur::BoxPass(blurred.data(), W, H, W * 4, 4, rx, ry);
            } else if (bl->type == CBlurEffect::kZoom || bl->type == CBlurEffect::kRadial) {
                CentredBlur(*bl, scale, srcRect).Apply(obj, W, H, blurred);
            } else {
                BoxBlur::Blur(blurred.data(), W, H, W * 4, 4, bl->radius * std::max(0.0, bl->intensity) * scale);
            }
            if (bl->clipToObject)
                for (size_t i = 0; i < n; ++i)
                    for (int c = 0; c < 4; ++c)
                        blurred[i * 4 + c] = uint8_t((blurred[i * 4 + c] * alpha[i] + 127) / 255);
            const uint32_t op = uint32_t(std::clamp(bl->opacity, 0, 255));
            for (size_t i = 0; i < n * 4; ++i)
                obj[i] = uint8_t((blurred[i] * op + obj[i] * (255 - op) + 127) / 255);
            // Later effects follow the blurred shape.
            for (size_t i = 0; i < n; ++i)
                alpha[i] = obj[i * 4 + 3];
        }
        if (auto* td = Enabled<CThreeDEffect>(fx, kThreeD))
            ShadeThreeD(*td, scale, rotation, alpha, W, H, sx, sy, obj);
        if (auto* cf = Enabled<CColourFillEffect>(fx, kColourFill))
            CompositeColour(obj.data(), alpha.data(), n, cf->colour, cf->opacity, cf->blendMode, true);
        if (auto* g = Enabled<CGlowEffect>(fx, kInnerGlow)) {
            Plane m(n);
            for (size_t i = 0; i < n; ++i)
                m[i] = uint8_t(255 - alpha[i]);
            // Beyond the canvas lies the outside of the object: pad it so the edge glows evenly.
            const int pad = BoxBlur::Extent(g->blur * scale) + 1;
            const int PW = W + 2 * pad, PH = H + 2 * pad;
            Plane padded(size_t(PW) * PH, 255);
            for (int y = 0; y < H; ++y)
                std::copy(&m[size_t(y) * W], &m[size_t(y) * W] + W, &padded[size_t(y + pad) * PW + pad]);
            BoxBlur::Blur(padded.data(), PW, PH, PW, 1, g->blur * scale);
            for (int y = 0; y < H; ++y)
                std::copy(&padded[size_t(y + pad) * PW + pad], &padded[size_t(y + pad) * PW + pad] + W, &m[size_t(y) * W]);
            Gain(m, g->intensity);
            CompositeColour(obj.data(), m.data(), n, g->colour, g->opacity, g->blendMode, true);
        }
        if (auto* s = Enabled<CShadowEffect>(fx, kInnerShadow)) {
            double dx, dy;
            ShadowDirection(s->angle - rotation, dx, dy);
            dx *= s->distance * scale;
            dy *= s->distance * scale;
            const int pad = BoxBlur::Extent(s->blur * scale) + 1;
            const int PW = W + 2 * pad, PH = H + 2 * pad;
            Plane inv(size_t(PW) * PH);
            for (int y = 0; y < PH; ++y)
                for (int x = 0; x < PW; ++x)
                    inv[size_t(y) * PW + x] = Clamp255(255 - Sample(alpha, W, H, x - pad - dx, y - pad - dy, 0));
            BoxBlur::Blur(inv.data(), PW, PH, PW, 1, s->blur * scale);
            Plane m(n);
            for (int y = 0; y < H; ++y)
                std::copy(&inv[size_t(y + pad) * PW + pad], &inv[size_t(y + pad) * PW + pad] + W, &m[size_t(y) * W]);
            Gain(m, s->intensity);
            CompositeColour(obj.data(), m.data(), n, s->colour, s->opacity, s->blendMode, true);
        }
        if (auto* bv = Enabled<CBevelEmbossEffect>(fx, kBevelEmboss)) {
            const double width = std::max(1.0, Within(bv->blur * scale, 0.0, 2000.0));
            Plane height = alpha;
            BoxBlur::Blur(height.data(), W, H, W, 1, width);
            // Softening rounds the edge by blurring the height field further.
            if (bv->soften > 0)
                BoxBlur::Blur(height.data(), W, H, W, 1, bv->soften * width);
            const Light L(bv->angle - rotation, bv->elevation);
            embossHi.assign(n, 0);
            embossLo.assign(n, 0);
            const bool inner = bv->style == CBevelEmbossEffect::kInnerBevel;
            ForEachNormal(height, W, H, width * bv->depth, [&](size_t i, double nx, double ny, double nz) {
                double shade = nx * L.x + ny * L.y + nz * L.z - L.z;
                // A pillow sinks the object's surroundings: their slope is lit the other way.
                if (bv->style == CBevelEmbossEffect::kPillow && alpha[i] < 128)
                    shade = -shade;
                // An inner bevel stays on the object; emboss and pillow straddle its edge.
                const double v = Within(std::fabs(shade) * 2, 0.0, 1.0) * (inner ? alpha[i] : 255);
                (shade > 0 ? embossHi : embossLo)[i] = Clamp255(v);
            });
            if (inner) {
                CompositeColour(obj.data(), embossHi.data(), n, bv->highlightColour, bv->highlightOpacity,
                                bv->highlightBlend, true);
                CompositeColour(obj.data(), embossLo.data(), n, bv->shadowColour, bv->shadowOpacity, bv->shadowBlend,
                                true);
                embossHi.clear();
                embossLo.clear();
            }
        }
        if (auto* f = Enabled<CFeatherEffect>(fx, kFeather)) {
            Plane soft = alpha;
            BoxBlur::Blur(soft.data(), W, H, W, 1, f->blur * scale);
            const uint32_t op = uint32_t(std::clamp(f->opacity, 0, 255));
            for (size_t i = 0; i < n; ++i) {
                const uint32_t a = alpha[i];
                if (a == 0)
                    continue;
                // Half way at the edge becomes fully faded there.
                const uint32_t edge = uint32_t(std::max(0, 2 * int(soft[i]) - 255));
                const uint32_t target = std::min(a, edge);
                const uint32_t k = (255 * 255 - op * 255 + op * (target * 255 / a) + 127) / 255; // 0-255
                for (int c = 0; c < 4; ++c)
                    obj[i * 4 + c] = uint8_t((obj[i * 4 + c] * k + 127) / 255);
            }
        }
    }

    if (auto* rf = Enabled<CReflectionEffect>(fx, kReflection)) {
        const int rows = int(Within(rf->height, 0.0, 1.0) * m_height);
        const int top = srcRect.bottom + int(std::lround(Within(rf->distance * scale, 0.0, double(H))));
        std::vector<uint8_t> layer(n * 4, 0);
        for (int k = 0; k < rows; ++k) {
            const int dy = top + k, syRow = srcRect.bottom - 1 - k;
            if (dy < 0 || dy >= H || syRow < 0 || syRow >= H)
                continue;
            const double fade = Within(rf->opacity, 0.0, 1.0) * (1.0 - double(k) / rows);
            const uint32_t f = uint32_t(std::lround(fade * 255));
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 4; ++c)
                    layer[(size_t(dy) * W + x) * 4 + c] = uint8_t((obj[(size_t(syRow) * W + x) * 4 + c] * f + 127) / 255);
        }
        if (rf->blur > 0)
            BoxBlur::Blur(layer.data(), W, H, W * 4, 4, rf->blur * scale);
        EffectCompositing::CompositeOver(canvas.data(), layer.data(), n, 255);
    }
    if (auto* s = Enabled<CShadowEffect>(fx, kDropShadow)) {
        const ShadowMap m(*s, scale, rotation, srcRect);
        const double det = m.a * m.d - m.b * m.c;
        Plane mask(n, 0);
        if (m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 && std::fabs(m.e) < W && std::fabs(m.f) < H) {
            // A plain move: the same two weights along every row and column.
            const double floorX = std::floor(-m.e), floorY = std::floor(-m.f);
            const int ox = int(floorX), oy = int(floorY);
            const double tx = -m.e - floorX, ty = -m.f - floorY;
            auto at = [&](int xx, int yy) -> double {
                return (xx < 0 || yy < 0 || xx >= W || yy >= H) ? 0.0 : alpha[size_t(yy) * W + xx];
            };
            for (int y = 0; y < H; ++y) {
                const int v = y + oy;
                if (v + 1 < 0 || v >= H)
                    continue;
                for (int x = 0; x < W; ++x) {
                    const int u = x + ox;
                    if (u + 1 < 0 || u >= W)
                        continue;
                    const double top = at(u, v) * (1 - tx) + at(u + 1, v) * tx;
                    const double bottom = at(u, v + 1) * (1 - tx) + at(u + 1, v + 1) * tx;
                    mask[size_t(y) * W + x] = Clamp255(top * (1 - ty) + bottom * ty);
                }
            }
        } else if (std::fabs(det) > 1e-9) {
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    // Inverse map of the pixel centre back onto the object.
                    const double X = x + 0.5 - m.e, Y = y + 0.5 - m.f;
                    const double u = (m.d * X - m.b * Y) / det - 0.5, v = (-m.c * X + m.a * Y) / det - 0.5;
                    mask[size_t(y) * W + x] = Clamp255(Sample(alpha, W, H, u, v, 0));
                }
        }
        BoxBlur::Blur(mask.data(), W, H, W, 1, s->blur * scale);
        Gain(mask, s->intensity);
        CompositeColour(canvas.data(), mask.data(), n, s->colour, s->opacity, s->blendMode, false);
    }
    if (auto* g = Enabled<CGlowEffect>(fx, kOuterGlow)) {
        Plane mask = alpha;
        BoxBlur::Blur(mask.data(), W, H, W, 1, g->blur * scale);
        Gain(mask, g->intensity);
        CompositeColour(canvas.data(), mask.data(), n, g->colour, g->opacity, g->blendMode, false);
    }
    if (drawObject)
        EffectCompositing::CompositeOver(canvas.data(), obj.data(), n, 255);
    if (auto* bv = Enabled<CBevelEmbossEffect>(fx, kBevelEmboss); bv && !embossHi.empty()) {
        CompositeColour(canvas.data(), embossHi.data(), n, bv->highlightColour, bv->highlightOpacity,
                        bv->highlightBlend, false);
        CompositeColour(canvas.data(), embossLo.data(), n, bv->shadowColour, bv->shadowOpacity, bv->shadowBlend,
                        false);
    }
    if (auto* o = Enabled<COutlineEffect>(fx, kOutline); o && o->width > 0) {
        std::vector<float> dOut, dIn;
        Distances(alpha, W, H, dOut, dIn);
        const double w = o->width * scale;
        const double outW = o->alignment == COutlineEffect::kOutside ? w : o->alignment == COutlineEffect::kCentre ? w / 2 : 0;
        const double inW = w - outW;
        Plane mask(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const bool inside = alpha[i] >= 128;
            double cov = 0;
            if (!inside && outW > 0)
                cov = std::clamp(outW + 0.5 - dOut[i], 0.0, 1.0);
            else if (inside && inW > 0)
                cov = std::clamp(inW + 0.5 - dIn[i], 0.0, 1.0);
            else if (inside && outW > 0)
                cov = 1.0 - alpha[i] / 255.0; // the object's soft rim under an outside outline
            mask[i] = Clamp255(cov * 255);
        }
        std::unique_ptr<OrvelGDI::CLtBitmap> holder;
        const OrvelGDI::CLtBitmap* pic = o->fill == COutlineEffect::kPattern ? WorkingPicture(o->pattern, holder) : nullptr;
        if (o->fill <= COutlineEffect::kSolid || o->fill > COutlineEffect::kPattern ||
            (o->fill == COutlineEffect::kPattern && !pic)) {
            CompositeColour(canvas.data(), mask.data(), n, o->colour, o->opacity, o->blendMode, false);
        } else {
            // The fill's colour at each outline pixel, through the outline's coverage.
            const double cx = (srcRect.left + srcRect.right) / 2.0, cy = (srcRect.top + srcRect.bottom) / 2.0;
            // Gradients span the object's box grown by the outline outside it.
            const double hw = std::max(0.5, m_width / 2.0 + outW), hh = std::max(0.5, m_height / 2.0 + outW);
            const double ca = std::cos(o->gradient.angle), sa = std::sin(o->gradient.angle);
            const double halfSpan = std::max(0.5, std::fabs(ca) * hw + std::fabs(sa) * hh);
            std::vector<uint8_t> layer(n * 4, 0);
            for (size_t i = 0; i < n; ++i) {
                if (!mask[i])
                    continue;
                const int x = int(i % size_t(W)), y = int(i / size_t(W));
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                uint8_t px[4];
                double t = 0;
                switch (o->fill) {
                case COutlineEffect::kLinear: t = 0.5 + (dx * ca - dy * sa) / (2 * halfSpan); break;
                case COutlineEffect::kRadial: t = std::hypot(dx / hw, dy / hh) / std::sqrt(2.0); break;
                case COutlineEffect::kConical: {
                    const double turn = (std::atan2(-dy, dx) - o->gradient.angle) / (2 * std::numbers::pi);
                    t = turn - std::floor(turn);
                    break;
                }
                case COutlineEffect::kSquare: t = std::max(std::fabs(dx) / hw, std::fabs(dy) / hh); break;
                case COutlineEffect::kContour: {
                    const double signedDistance = alpha[i] >= 128 ? -double(dIn[i]) : double(dOut[i]);
                    t = (signedDistance + inW) / std::max(w, 1e-6);
                    break;
                }
                default: break;
                }
                if (pic)
                    std::copy_n(TileAt(*pic, x - srcRect.left, y - srcRect.top, false), 4, px);
                else
                    o->gradient.At(t, px);
                for (int c = 0; c < 4; ++c)
                    layer[i * 4 + c] = uint8_t((px[c] * mask[i] + 127) / 255);
            }
            EffectCompositing::CompositeLayer(canvas.data(), layer.data(), n, o->opacity, o->blendMode);
        }
    }
    return drawObject;
}
