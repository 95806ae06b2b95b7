#include "platform/raster/effects/EffectCompositing.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/effects/LayerEffectKind.h"

namespace EffectCompositing {

namespace {

inline uint8_t ToByte(float v)
{
    return uint8_t(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
}

inline int ToInt(float v)
{
    return int(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
}

float ColourDodge(float cb, float cs)
{
    if (cb <= 0)
        return 0;
    return cs >= 1 ? 1 : std::min(1.0f, cb / (1 - cs));
}

float ColourBurn(float cb, float cs)
{
    if (cb >= 1)
        return 1;
    return cs <= 0 ? 0 : 1 - std::min(1.0f, (1 - cb) / cs);
}

// How much of a dodge or burn a backdrop tone takes in the shadows,
// midtones and highlights ranges (0 to 2 in mode order).
float ToneWeight(int range, float v)
{
    switch (range) {
    case 0: return (1 - v) * (1 - v);
    case 1: return 4 * v * (1 - v);
    default: return v * v;
    }
}

// The non-separable modes, on colours in blue, green, red order with the
// usual luminance weights.
float Lum(const float c[3])
{
    return 0.11f * c[0] + 0.59f * c[1] + 0.3f * c[2];
}

void ClipColour(float c[3])
{
    const float l = Lum(c);
    const float n = std::min({c[0], c[1], c[2]});
    const float x = std::max({c[0], c[1], c[2]});
    for (int i = 0; i < 3; ++i) {
        if (n < 0 && l - n > 0)
            c[i] = l + (c[i] - l) * l / (l - n);
        if (x > 1 && x - l > 0)
            c[i] = l + (c[i] - l) * (1 - l) / (x - l);
        c[i] = std::clamp(c[i], 0.0f, 1.0f);
    }
}

void SetLum(const float c[3], float l, float out[3])
{
    const float d = l - Lum(c);
    for (int i = 0; i < 3; ++i)
        out[i] = c[i] + d;
    ClipColour(out);
}

float Sat(const float c[3])
{
    return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
}

void SetSat(const float c[3], float s, float out[3])
{
    const float n = std::min({c[0], c[1], c[2]});
    const float x = std::max({c[0], c[1], c[2]});
    for (int i = 0; i < 3; ++i)
        out[i] = x > n ? (c[i] - n) * s / (x - n) : 0;
}

} // namespace

float Blend(int mode, float cb, float cs)
{
    using namespace LayerEffect;
    switch (mode) {
    case kBlendMultiply: return cb * cs;
    case kBlendScreen: return cb + cs - cb * cs;
    case kBlendLighten: return std::max(cb, cs);
    case kBlendDarken: return std::min(cb, cs);
    case kBlendDifference: return std::fabs(cb - cs);
    case 10: case 11: case 12: case 13: case 14: return cb + cs - 2 * cb * cs;
    case kBlendAdd: return std::min(1.0f, cb + cs);
    case kBlendSubtract: return std::max(0.0f, cb - cs);
    case kBlendDivide:
        if (cb <= 0)
            return 0;
        return cs <= 0 ? 1 : std::min(1.0f, cb / cs);
    case kBlendDodge: return ColourDodge(cb, cs);
    case kBlendBurn: return ColourBurn(cb, cs);
    case kBlendDodgeShadows: case kBlendDodgeMidtones: case kBlendDodgeHighlights:
        return cb + (ColourDodge(cb, cs) - cb) * ToneWeight(mode - kBlendDodgeShadows, cb);
    case kBlendBurnShadows: case kBlendBurnMidtones: case kBlendBurnHighlights:
        return cb + (ColourBurn(cb, cs) - cb) * ToneWeight(mode - kBlendBurnShadows, cb);
    case kBlendAnd: return (ToInt(cb) & ToInt(cs)) / 255.0f;
    case kBlendOr: return (ToInt(cb) | ToInt(cs)) / 255.0f;
    case kBlendXor: return (ToInt(cb) ^ ToInt(cs)) / 255.0f;
    default: return cs;
    }
}

void BlendColour(int mode, const float cb[3], const float cs[3], float out[3])
{
    using namespace LayerEffect;
    float t[3];
    switch (mode) {
    case kBlendHue:
        SetSat(cs, Sat(cb), t);
        SetLum(t, Lum(cb), out);
        return;
    case kBlendSaturation:
        SetSat(cb, Sat(cs), t);
        SetLum(t, Lum(cb), out);
        return;
    case kBlendColour: SetLum(cs, Lum(cb), out); return;
    case 16: case 17: SetLum(cb, Lum(cs), out); return;
    case kBlendRedEye:
        // The layer's colour plays no part: red is pulled down to the grey of
        // green and blue where it stands above it.
        out[0] = cb[0];
        out[1] = cb[1];
        out[2] = std::min(cb[2], (cb[0] + cb[1]) / 2);
        return;
    default:
        for (int i = 0; i < 3; ++i)
            out[i] = Blend(mode, cb[i], cs[i]);
    }
}

namespace {

// One pixel of a layer (straight colour cs, coverage as) laid on a
// premultiplied backdrop pixel. `Fixed` names a common mode that the
// compiler specialises (-1: the mode is read at run time).
template <int Fixed = -1>
inline void Lay(uint8_t* dst, float as, const float cs[3], int runtimeMode, bool atop)
{
    const int mode = Fixed >= 0 ? Fixed : runtimeMode;
    if (Fixed < 0 && mode == LayerEffect::kBlendClear) {
        // The layer removes the backdrop under its coverage.
        for (int c = 0; c < 4; ++c)
            dst[c] = ToByte(dst[c] / 255.0f * (1 - as));
        return;
    }
    const float ab = dst[3] / 255.0f;
    if (atop && ab <= 0)
        return;
    float cbPre[3], B[3];
    for (int c = 0; c < 3; ++c)
        cbPre[c] = dst[c] / 255.0f;
    switch (mode) {
    // The common modes need no division by the backdrop's alpha.
    case LayerEffect::kBlendNormal:
    case LayerEffect::kBlendClone:
        for (int c = 0; c < 3; ++c)
            B[c] = ab * cs[c];
        break;
    case LayerEffect::kBlendMultiply:
        for (int c = 0; c < 3; ++c)
            B[c] = cbPre[c] * cs[c];
        break;
    case LayerEffect::kBlendScreen:
        for (int c = 0; c < 3; ++c)
            B[c] = cbPre[c] + ab * cs[c] - cbPre[c] * cs[c];
        break;
    default: {
        float cb[3];
        for (int c = 0; c < 3; ++c)
            cb[c] = ab > 0 ? std::min(1.0f, cbPre[c] / ab) : 0.0f;
        BlendColour(mode, cb, cs, B);
        for (int c = 0; c < 3; ++c)
            B[c] *= ab;
    }
    }
    for (int c = 0; c < 3; ++c) {
        const float out = atop ? as * B[c] + (1 - as) * cbPre[c] : as * (1 - ab) * cs[c] + as * B[c] + (1 - as) * cbPre[c];
        dst[c] = ToByte(out);
    }
    if (!atop)
        dst[3] = ToByte(as + ab * (1 - as));
}

} // namespace

void CompositeColour(uint8_t* dst, const uint8_t* mask, size_t n, uint32_t colour, int opacity, int mode, bool atop)
{
    const float op = std::clamp(opacity, 0, 255) / 255.0f;
    if (op <= 0)
        return;
    // Colour channels in BGRA order.
    const float cs[3] = {(colour & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f,
                         ((colour >> 16) & 0xFF) / 255.0f};
    auto run = [&](auto lay) {
        for (size_t i = 0; i < n; ++i, dst += 4) {
            const float as = mask[i] / 255.0f * op;
            if (as > 0)
                lay(dst, as);
        }
    };
    switch (mode) {
    case LayerEffect::kBlendNormal: run([&](uint8_t* d, float as) { Lay<LayerEffect::kBlendNormal>(d, as, cs, mode, atop); }); break;
    case LayerEffect::kBlendMultiply: run([&](uint8_t* d, float as) { Lay<LayerEffect::kBlendMultiply>(d, as, cs, mode, atop); }); break;
    case LayerEffect::kBlendScreen: run([&](uint8_t* d, float as) { Lay<LayerEffect::kBlendScreen>(d, as, cs, mode, atop); }); break;
    default: run([&](uint8_t* d, float as) { Lay(d, as, cs, mode, atop); }); break;
    }
}

void CompositeOver(uint8_t* dst, const uint8_t* src, size_t n, int opacity)
{
    const uint32_t op = uint32_t(std::clamp(opacity, 0, 255));
    for (size_t i = 0; i < n; ++i, dst += 4, src += 4) {
        const uint32_t sa = (src[3] * op + 127) / 255;
        if (sa == 0)
            continue;
        const uint32_t keep = 255 - sa;
        for (int c = 0; c < 4; ++c) {
            const uint32_t s = (src[c] * op + 127) / 255;
            dst[c] = uint8_t(std::min<uint32_t>(255, s + (dst[c] * keep + 127) / 255));
        }
    }
}

void CompositeLayer(uint8_t* dst, const uint8_t* src, size_t n, int opacity, int mode, bool atop)
{
    if (!atop && (mode == LayerEffect::kBlendNormal || mode == LayerEffect::kBlendClone || mode < 0 ||
                  mode > LayerEffect::kBlendLast)) {
        CompositeOver(dst, src, n, opacity);
        return;
    }
    const float op = std::clamp(opacity, 0, 255) / 255.0f;
    for (size_t i = 0; i < n; ++i, dst += 4, src += 4) {
        if (src[3] == 0)
            continue;
        const float a = src[3] / 255.0f;
        const float cs[3] = {std::min(1.0f, src[0] / 255.0f / a), std::min(1.0f, src[1] / 255.0f / a),
                             std::min(1.0f, src[2] / 255.0f / a)};
        Lay(dst, a * op, cs, mode, atop);
    }
}

} // namespace EffectCompositing
