#pragma once
// Small readings shared by the conversion tests.
#include "objects/DrawObject.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"

namespace vt::test {

inline OrvelGDI::CFillSolid Solid(uint32_t rgb)
{
    return OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(rgb));
}

// The brush's colour; all ones when the brush is not a solid colour.
inline uint32_t ColourOf(const DrawObject& object)
{
    const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(object.GetBrushFill());
    return solid ? solid->GetColour().GetRGB() : 0xFFFFFFFF;
}

// The box of the object's outline (its line aside) where it shows.
inline CRect OnSpread(DrawObject& object)
{
    return object.GetTotalTransform().Applied(object.GetPathBBox(true)).Normalized();
}

} // namespace vt::test
