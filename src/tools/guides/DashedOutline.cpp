#include "tools/guides/DashedOutline.h"

#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <vector>

namespace {

void Polyline(OrvelGDI::CRenderContext& rc, const O2DDblPoint* points, size_t count, uint32_t colour)
{
    OrvelGDI::CFillSolid fill{OrvelGDI::CRGBColour(colour)};
    OrvelGDI::CLineStyleDashed dashed(rc.OneLogicalPixel(), std::vector<uint16_t>{400, 400});
    rc.PushPen(OrvelGDI::CGDIPen(fill, nullptr, dashed));
    rc.PolyPolyline(points, &count, 1);
    rc.PopPen();
}

} // namespace

namespace DashedOutline {

void Line(OrvelGDI::CRenderContext& rc, O2DDblPoint from, O2DDblPoint to, uint32_t colour)
{
    const O2DDblPoint points[2] = {from, to};
    Polyline(rc, points, 2, colour);
}

void Rect(OrvelGDI::CRenderContext& rc, const CRect& r, uint32_t colour)
{
    const O2DDblPoint points[5] = {{double(r.left), double(r.top)}, {double(r.right), double(r.top)},
                                   {double(r.right), double(r.bottom)}, {double(r.left), double(r.bottom)},
                                   {double(r.left), double(r.top)}};
    Polyline(rc, points, 5, colour);
}

} // namespace DashedOutline
