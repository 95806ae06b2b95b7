#pragma once
// A mirror image of the object below it, fading out downwards.

#include "platform/raster/effects/CLayerEffect.h"

class CReflectionEffect : public CLayerEffectOf<CReflectionEffect> {
public:
    CReflectionEffect() : CLayerEffectOf(LayerEffect::kReflection) {}

    // Part of the object's height that is reflected (0-1).
    double height = 0.5;
    // Opacity at the top of the reflection (0-1), falling to 0 at its end.
    double opacity = 0.5;
    // Gap between the object's bottom and the reflection.
    double distance = 0;
    double blur = 0;

    void Fields(EffectFieldVisitor& v) override
    {
        v.Number(L"Height", height);
        v.Number(L"Opacity", opacity);
        v.Length(L"Distance", distance);
        v.Length(L"Blur", blur);
    }
    bool IsInner() const override { return false; }

    double GetHeight() const { return height; }
    void SetHeight(double h) { height = h; }
    double GetOpacity() const { return opacity; }
    void SetOpacity(double o) { opacity = o; }
};
