#pragma once
// A flat colour laid over the object's own pixels.

#include <cstdint>

#include "platform/raster/effects/CLayerEffect.h"

class CColourFillEffect : public CLayerEffectOf<CColourFillEffect> {
public:
    CColourFillEffect() : CLayerEffectOf(LayerEffect::kColourFill) {}

    int32_t blendMode = LayerEffect::kBlendNormal;
    uint32_t colour = 0x00FF0000; // red
    int32_t opacity = 255;

    void Fields(EffectFieldVisitor& v) override
    {
        v.Integer(L"BlendMode", blendMode);
        v.Colour(L"Colour", colour);
        v.Integer(L"Opacity", opacity);
    }
    bool IsInner() const override { return true; }
};
