#pragma once
// Bevel and emboss: the object's edge shaded as if raised, lit from one direction.

#include <cstdint>

#include "platform/raster/effects/CLayerEffect.h"

class CBevelEmbossEffect : public CLayerEffectOf<CBevelEmbossEffect> {
public:
    enum Style : int32_t { kInnerBevel = 0, kEmboss = 1, kPillow = 2 };

    CBevelEmbossEffect() : CLayerEffectOf(LayerEffect::kBevelEmboss) {}

    int32_t highlightBlend = LayerEffect::kBlendScreen;
    uint32_t highlightColour = 0x00FFFFFF;
    int32_t highlightOpacity = 191;
    int32_t shadowBlend = LayerEffect::kBlendMultiply;
    uint32_t shadowColour = 0;
    int32_t shadowOpacity = 191;
    double blur = 4;
    // Height of the bevel relative to its width.
    double depth = 1;
    // 0 sharp to 1 fully rounded.
    double soften = 0;
    double angle = 2.356194490192345;
    double elevation = 0.5235987755982988;
    int32_t style = kInnerBevel;

    void Fields(EffectFieldVisitor& v) override
    {
        v.Integer(L"HighlightBlend", highlightBlend);
        v.Colour(L"HighlightColour", highlightColour);
        v.Integer(L"HighlightOpacity", highlightOpacity);
        v.Integer(L"ShadowBlend", shadowBlend);
        v.Colour(L"ShadowColour", shadowColour);
        v.Integer(L"ShadowOpacity", shadowOpacity);
        v.Length(L"Blur", blur);
        v.Number(L"Depth", depth);
        v.Number(L"Soften", soften);
        v.Number(L"Angle", angle);
        v.Number(L"Elevation", elevation);
        v.Integer(L"Style", style);
    }
    bool IsInner() const override { return true; }

    // The name of a style as the user reads it; empty for an unknown style.
    static const wchar_t* GetBevelName(int32_t style)
    {
        switch (style) {
        case kInnerBevel: return L"Inner Bevel";
        case kEmboss: return L"Emboss";
        case kPillow: return L"Pillow Emboss";
        default: return L"";
        }
    }
    const wchar_t* GetBevelName() const { return GetBevelName(style); }
};
