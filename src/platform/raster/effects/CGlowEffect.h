#pragma once
// An outer glow (a blurred halo around the object) or an inner glow (light
// spreading in from its edge).

#include <cstdint>

#include "platform/raster/effects/CLayerEffect.h"

class CGlowEffect : public CLayerEffectOf<CGlowEffect> {
public:
    explicit CGlowEffect(int kind = LayerEffect::kOuterGlow) : CLayerEffectOf(kind) {}

    int32_t blendMode = LayerEffect::kBlendNormal;
    int32_t opacity = 191;
    double blur = 8;
    double intensity = 1;
    uint32_t colour = 0x00FFFF00; // yellow

    void Fields(EffectFieldVisitor& v) override
    {
        v.Integer(L"BlendMode", blendMode);
        v.Integer(L"Opacity", opacity);
        v.Length(L"Blur", blur);
        v.Number(L"Intensity", intensity);
        v.Colour(L"Colour", colour);
    }
    bool IsInner() const override { return GetKind() == LayerEffect::kInnerGlow; }
};
