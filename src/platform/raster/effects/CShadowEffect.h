#pragma once
// A drop shadow (cast outside the object) or an inner shadow (inside its edge):
// the object's alpha, distorted, moved away from the light and blurred.

#include <cstdint>

#include "platform/raster/effects/CBlurredAlphaEffect.h"

class CShadowEffect : public CLayerEffectOf<CShadowEffect, CBlurredAlphaEffect> {
public:
    // Lock of a drop shadow's distance to a side of the object (0 none).
    enum Lock : int32_t { kLockNone = 0, kLockLeft = 1, kLockRight = 2, kLockTop = 3, kLockBottom = 4 };

    explicit CShadowEffect(int kind = LayerEffect::kDropShadow) : CLayerEffectOf(kind)
    {
        blendMode = LayerEffect::kBlendMultiply;
    }

    double distance = 8;
    double scaleX = 1;
    double scaleY = 1;
    // Direction the light comes from; the shadow falls the opposite way.
    double angle = 2.356194490192345;
    double shearX = 0;
    double shearY = 0;
    int32_t lock = kLockNone;

    void Fields(EffectFieldVisitor& v) override
    {
        v.Integer(L"BlendMode", blendMode);
        v.Integer(L"Opacity", opacity);
        v.Length(L"Blur", blur);
        v.Length(L"Distance", distance);
        v.Number(L"Intensity", intensity);
        v.Number(L"ScaleX", scaleX);
        v.Number(L"ScaleY", scaleY);
        v.Number(L"Angle", angle);
        v.Number(L"ShearX", shearX);
        v.Colour(L"Colour", colour);
        v.Integer(L"Lock", lock);
        v.Number(L"ShearY", shearY);
    }
    bool IsInner() const override { return GetKind() == LayerEffect::kInnerShadow; }

    double GetDistance() const { return distance; }
    double GetAngle() const { return angle; }
    void SetAngle(double a) { angle = a; }
    void SetDistance(double d) { distance = d; }
    void SetAngleAndDistance(double a, double d)
    {
        angle = a;
        distance = d;
    }
    double GetShearX() const { return shearX; }
    double GetShearY() const { return shearY; }
    void SetShearX(double s) { shearX = s; }
    void SetShearY(double s) { shearY = s; }
    double GetScaleX() const { return scaleX; }
    double GetScaleY() const { return scaleY; }
    void SetScaleX(double s) { scaleX = s; }
    void SetScaleY(double s) { scaleY = s; }
    int32_t GetLock() const { return lock; }
    void SetLock(int32_t l) { lock = l; }
};
