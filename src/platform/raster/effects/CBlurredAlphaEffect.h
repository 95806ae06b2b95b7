#pragma once
// An effect made of the object's alpha, blurred and laid on in one colour:
// the shadows and the glows.

#include <cstdint>

#include "platform/raster/effects/CLayerEffect.h"

class CBlurredAlphaEffect : public CLayerEffect {
public:
    using CLayerEffect::CLayerEffect;

    int32_t blendMode = LayerEffect::kBlendNormal;
    int32_t opacity = 191;
    double blur = 8;
    // Gain on the blurred alpha (1 leaves it).
    double intensity = 1;
    uint32_t colour = 0;

    double GetRadius() const { return blur; }
    void SetRadius(double r) { blur = r; }
    double GetIntensity() const { return intensity; }
    void SetIntensity(double i) { intensity = i; }
};
