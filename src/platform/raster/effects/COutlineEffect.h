#pragma once
// An outline traced around the object's edge.

#include <cstdint>

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/CRefCount.h"
#include "platform/raster/effects/CLayerEffect.h"

class COutlineEffect : public CLayerEffectOf<COutlineEffect> {
public:
    enum Alignment : int32_t { kOutside = 0, kCentre = 1, kInside = 2 };
    // How the outline is filled: the colour, the gradient laid over the
    // object's box (along its angle, from the centre outwards, round the
    // centre from its angle, out to the box's sides, or across the outline
    // from inside to outside), or the picture tiled from the object's corner.
    enum Fill : int32_t { kSolid = 0, kLinear = 1, kRadial = 2, kConical = 3, kSquare = 4, kContour = 5, kPattern = 6 };

    COutlineEffect() : CLayerEffectOf(LayerEffect::kOutline) {}

    int32_t blendMode = LayerEffect::kBlendNormal;
    int32_t opacity = 255;
    double width = 2;
    int32_t alignment = kOutside;
    uint32_t colour = 0;
    int32_t fill = kSolid;
    EffectGradient gradient;
    Kernel::CPtr<OrvelGDI::CLtBitmap> pattern;

    void Fields(EffectFieldVisitor& v) override
    {
        v.Integer(L"BlendMode", blendMode);
        v.Integer(L"Opacity", opacity);
        v.Length(L"Width", width);
        v.Integer(L"Alignment", alignment);
        v.Colour(L"Colour", colour);
        v.Integer(L"Fill", fill);
        v.Gradient(L"Gradient", gradient);
        v.Picture(L"Pattern", pattern);
    }
    // Only an outline outside the edge leaves the object's pixels alone.
    bool IsInner() const override { return alignment != kOutside; }
};
