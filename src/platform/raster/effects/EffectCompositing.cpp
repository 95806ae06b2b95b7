#include "platform/raster/effects/EffectCompositing.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/effects/LayerEffectKind.h"

namespace EffectCompositing {

float Blend(int mode, float cb, float cs)
{
    using namespace LayerEffect;
    switch (mode) {
    case kBlendMultiply: return cb * cs;
    case kBlendScreen: return cb + cs - cb * cs;
    case kBlendLighten: return std::max(cb, cs);
    case kBlendDarken: return std::min(cb, cs);
    case kBlendDifference: return std::fabs(cb - cs);
    case kBlendAdd: return std::min(1.0f, cb + cs);
    case kBlendSubtract: return std::max(0.0f, cb - cs);
    case kBlendDodge:
        if (cb <= 0)
            return 0;
        return cs >= 1 ? 1 : std::min(1.0f, cb / (1 - cs));
    case kBlendBurn:
        if (cb >= 1)
            return 1;
        return cs <= 0 ? 0 : 1 - std::min(1.0f, (1 - cb) / cs);
    default: return cs;
    }
}

namespace {
inline uint8_t ToByte(float v)
{
    return uint8_t(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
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
    for (size_t i = 0; i < n; ++i, dst += 4) {
        const float as = mask[i] / 255.0f * op;
        if (as <= 0)
            continue;
        const float ab = dst[3] / 255.0f;
        if (atop && ab <= 0)
            continue;
        for (int c = 0; c < 3; ++c) {
            const float cbPre = dst[c] / 255.0f;
            // The backdrop's alpha times the blended colour; the common modes
            // need no division by that alpha.
            float abB;
            switch (mode) {
            case LayerEffect::kBlendNormal: abB = ab * cs[c]; break;
            case LayerEffect::kBlendMultiply: abB = cbPre * cs[c]; break;
            case LayerEffect::kBlendScreen: abB = cbPre + ab * cs[c] - cbPre * cs[c]; break;
            default: abB = ab * Blend(mode, ab > 0 ? std::min(1.0f, cbPre / ab) : 0.0f, cs[c]); break;
            }
            const float out = atop ? as * abB + (1 - as) * cbPre : as * (1 - ab) * cs[c] + as * abB + (1 - as) * cbPre;
            dst[c] = ToByte(out);
        }
        if (!atop)
            dst[3] = ToByte(as + ab * (1 - as));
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

} // namespace EffectCompositing
