#pragma once
// A feathered edge: the object fades out towards its outline.

#include <cstdint>

#include "platform/raster/effects/CLayerEffect.h"

class CFeatherEffect : public CLayerEffectOf<CFeatherEffect> {
public:
    CFeatherEffect() : CLayerEffectOf(LayerEffect::kFeather) {}

    int32_t opacity = 255;
    double blur = 8;

    void Fields(EffectFieldVisitor& v) override
    {
        v.Integer(L"Opacity", opacity);
        v.Length(L"Blur", blur);
    }
    bool IsInner() const override { return true; }
};
