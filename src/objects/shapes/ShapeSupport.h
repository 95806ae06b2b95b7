#pragma once
// What the shape kinds (poly-curves, library shapes) share: drawing a path
// with the object's pen, brush, crop and fill rule, the stroked outline of a
// path, and the default attributes kept under the shape keys.
#include <cstdint>

struct CRect;
class DrawObject;
class O2DPolyCurve;
class O2DPolyPolygon;
class OCAttributesMgr;
namespace OrvelGDI {
class CFill;
class CLineStyle;
class CRenderContext;
} // namespace OrvelGDI

namespace ShapeSupport {

// A fill that paints nothing: absent or "none".
bool IsNoFill(const OrvelGDI::CFill* fill);
bool IsNoLine(const OrvelGDI::CLineStyle* line);
// Whether an edge of the object's line shows: a line style and a pen fill.
bool HasVisibleLine(const DrawObject& object);
// The line's whole width in units, truncated; 0 without a line.
int32_t LineWidth(const DrawObject& object);

// Draws the curve with the object's pen and brush in one call (open curves
// filled when fillOpen), under its crop curve and with its fill rule; the
// border and decorations round the box behind and in front.
void DrawPath(DrawObject& object, OrvelGDI::CRenderContext& rc, const O2DPolyCurve& curve, bool fillOpen,
              const CRect& box);

// The outline of the line drawn along each contour, appended to `out`. A
// closed contour running the other way round is walked reversed, so the
// outline of a filled shape never cancels its fill.
void AppendStrokeOutline(const OrvelGDI::CLineStyle& line, const O2DPolyPolygon& contours, bool closed, bool filled,
                         O2DPolyCurve& out);

// The fill and line defaults shared by the shape kinds.
void StoreDefaults(const DrawObject& object, OCAttributesMgr& settings);
// The fills that are present, the line unless it is "none", the fill rule.
// applyBrush false leaves the brush alone (an open line that fills nothing).
void ApplyDefaults(DrawObject& object, const OCAttributesMgr& settings, bool applyBrush);

} // namespace ShapeSupport
