#pragma once
// The dashed one-pixel lines of tool feedback: a moving guide, a dragged
// placement or red-eye area.
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblPoint.h"

#include <cstdint>

namespace OrvelGDI {
class CRenderContext;
}

namespace DashedOutline {

// 0x00RRGGBB, as tools keep feedback colours, to 0x00BBGGRR.
constexpr uint32_t FromRgb(uint32_t rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

// Colours are 0x00BBGGRR.
void Line(OrvelGDI::CRenderContext& rc, O2DDblPoint from, O2DDblPoint to, uint32_t colour);
void Rect(OrvelGDI::CRenderContext& rc, const CRect& rect, uint32_t colour);

} // namespace DashedOutline
