#pragma once
// What an object asks of the border art it carries (its decoration). The
// decoration class lives above this folder; owners reach it through this
// interface and create it by class name.

#include "platform/graphics/CTiledBorder.h"

#include <cstdint>

class CRect;
class DrawObject;
class O2DLtBase;
namespace OrvelGDI {
class CLtBitmap;
}

class IDecoration {
public:
    // Border flags.
    // The sides and the thickness rule are the tiling's own flags.
    enum Flags : uint32_t {
        kLeft = OrvelGDI::CTiledBorder::kLeft,
        kRight = OrvelGDI::CTiledBorder::kRight,
        kTop = OrvelGDI::CTiledBorder::kTop,
        kBottom = OrvelGDI::CTiledBorder::kBottom,
        kRuleMask = OrvelGDI::CTiledBorder::kRuleMask,
        kProportional = OrvelGDI::CTiledBorder::kProportional,
        kPositionMask = 0xC00, // 0 outside the owner's box, 1 centred on its edge, 2 inside
        kPositionShift = 10,
        kWeightFollowsTransform = 0x1000,
        kBehind = 0x4000,
        kMask = 0x10000,
    };
    static constexpr const char* kClassName = "DecorationObject";

    virtual ~IDecoration() = default;

    virtual uint32_t GetBorderFlags() const = 0;
    virtual void SetBorderFlags(uint32_t flags) = 0;
    // Thickness of the thinnest edge, document units.
    virtual uint32_t GetWeight() const = 0;
    virtual void SetWeight(uint32_t weight) = 0;
    // Places the decoration on the rectangle (the owner's box, owner coordinates).
    virtual void InitialiseInRect(const CRect& rect) = 0;
    // Moves the rectangle's edges by the border's thicknesses; nothing for a mask.
    virtual void AdjustOwnerRect(CRect& rect, bool outward) const = 0;
    // The border art straight into a bitmap through the transform; false when
    // there is nothing to draw.
    virtual bool RenderDecorationToBitmap(const O2DLtBase& transform, OrvelGDI::CLtBitmap& bitmap) = 0;
    // Whether the other decoration looks the same (what the property page asks).
    virtual bool IsSameDecoration(const DrawObject& other) const = 0;
};
