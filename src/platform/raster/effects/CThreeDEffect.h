#pragma once
// 3-D effects: the object's alpha as a height field, lit by one light with
// ambient, diffuse and specular terms.

#include <cstdint>

#include "platform/raster/effects/CLayerEffect.h"

class CThreeDEffect : public CLayerEffectOf<CThreeDEffect> {
public:
    CThreeDEffect() : CLayerEffectOf(LayerEffect::kThreeD) {}

    double blur = 6;
    double depth = 6;
    double ambient = 0.4;
    double diffuse = 0.6;
    double specular = 0.4;
    double shininess = 20;
    double lightAngle = 2.356194490192345;
    double lightElevation = 0.7853981633974483;
    uint32_t lightColour = 0x00FFFFFF;

    void Fields(EffectFieldVisitor& v) override
    {
        v.Length(L"Blur", blur);
        v.Length(L"Depth", depth);
        v.Number(L"Ambient", ambient);
        v.Number(L"Diffuse", diffuse);
        v.Number(L"Specular", specular);
        v.Number(L"Shininess", shininess);
        v.Number(L"LightAngle", lightAngle);
        v.Number(L"LightElevation", lightElevation);
        v.Colour(L"LightColour", lightColour);
    }
    bool IsInner() const override { return true; }
};
