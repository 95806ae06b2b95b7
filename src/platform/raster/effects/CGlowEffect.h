#pragma once
// An outer glow (a blurred halo around the object) or an inner glow (light
// spreading in from its edge).

#include <cstdint>

#include "platform/raster/effects/CBlurredAlphaEffect.h"

class CGlowEffect : public CLayerEffectOf<CGlowEffect, CBlurredAlphaEffect> {
public:
    explicit CGlowEffect(int kind = LayerEffect::kOuterGlow) : CLayerEffectOf(kind)
    {
        colour = 0x00FFFF00; // yellow
    }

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
