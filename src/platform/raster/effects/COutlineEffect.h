#pragma once
// An outline traced around the object's edge.

#include <cstdint>

#include "platform/raster/effects/CLayerEffect.h"

class COutlineEffect : public CLayerEffectOf<COutlineEffect> {
public:
    enum Alignment : int32_t { kOutside = 0, kCentre = 1, kInside = 2 };

    COutlineEffect() : CLayerEffectOf(LayerEffect::kOutline) {}

    int32_t blendMode = LayerEffect::kBlendNormal;
    int32_t opacity = 255;
    double width = 2;
    int32_t alignment = kOutside;
    uint32_t colour = 0;

    void Fields(EffectFieldVisitor& v) override
    {
        v.Integer(L"BlendMode", blendMode);
        v.Integer(L"Opacity", opacity);
        v.Length(L"Width", width);
        v.Integer(L"Alignment", alignment);
        v.Colour(L"Colour", colour);
    }
    // Only an outline outside the edge leaves the object's pixels alone.
    bool IsInner() const override { return alignment != kOutside; }
};
