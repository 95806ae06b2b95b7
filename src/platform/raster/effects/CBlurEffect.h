#pragma once
// Blurs the object: a Gaussian blur, a zoom blur streaking towards and away
// from a centre, a radial blur spinning about it, or a motion blur along an angle.

#include <cstdint>

#include "platform/raster/effects/CLayerEffect.h"

class CBlurEffect : public CLayerEffectOf<CBlurEffect> {
public:
    enum Type : int32_t { kGaussian = 0, kZoom = 1, kRadial = 2, kMotion = 3 };

    CBlurEffect() : CLayerEffectOf(LayerEffect::kBlur) {}

    int32_t type = kGaussian;
    double intensity = 1;
    double radius = 4;
    // Length of a motion blur's streak; for zoom and radial blurs, the streak
    // at the object's point farthest from the centre.
    double distance = 8;
    double angle = 0;
    // Centre of a zoom or radial blur, in parts of the object's width and height.
    double xPos = 0.5;
    double yPos = 0.5;
    // Keeps the blurred object inside the object's own outline.
    bool clipToObject = false;
    int32_t opacity = 255;

    void Fields(EffectFieldVisitor& v) override
    {
        v.Integer(L"Type", type);
        v.Number(L"Intensity", intensity);
        v.Length(L"Radius", radius);
        v.Length(L"Distance", distance);
        v.Number(L"Angle", angle);
        v.Number(L"XPos", xPos);
        v.Number(L"YPos", yPos);
        v.Flag(L"ClipToObject", clipToObject);
        v.Integer(L"Opacity", opacity);
    }
    bool IsInner() const override { return true; }
};
