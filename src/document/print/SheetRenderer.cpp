#include "document/print/SheetRenderer.h"

#include "document/MasterPageDraw.h"
#include "document/Spread.h"
#include "document/print/BasePaginate.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <vector>

using namespace OrvelGDI;

namespace {

// Cyan, magenta, yellow, black, then red, green and blue.
constexpr COLORREF kColourBarColours[SheetRenderer::kColourPatches] = {
    MakeRGB(0, 255, 255), MakeRGB(255, 0, 255), MakeRGB(255, 255, 0), MakeRGB(0, 0, 0),
    MakeRGB(255, 0, 0),   MakeRGB(0, 255, 0),   MakeRGB(0, 0, 255)};

void FillMarkRect(CRenderContext& rc, const CRect& r, COLORREF colour)
{
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(colour))));
    rc.PushPen(CGDIPen::GetNull());
    rc.Rectangle(r.left, r.top, r.right, r.bottom);
    rc.PopPen();
    rc.PopBrush();
}

void DrawRegistrationMark(CRenderContext& rc, const CPoint& c, bool negative)
{
    const double r = SheetRenderer::kRegMarkRadius;
    const COLORREF ink = negative ? 0xFFFFFF : 0x000000;
    if (negative)
        FillMarkRect(rc, CRect(c.x - int32_t(r * 1.5), c.y - int32_t(r * 1.5), c.x + int32_t(r * 1.5), c.y + int32_t(r * 1.5)),
                 0x000000);
    rc.PushPen(CGDIPen(CRGBColour(ink), SheetRenderer::kMarkWidth));
    rc.PushBrush(CGDIBrush(CFillNone()));
    rc.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
    rc.PopBrush();
    const O2DDblPoint points[] = {{c.x - r * 1.5, double(c.y)}, {c.x + r * 1.5, double(c.y)},
                                  {double(c.x), c.y - r * 1.5}, {double(c.x), c.y + r * 1.5}};
    const size_t counts[] = {2, 2};
    rc.PolyPolyline(points, counts, 2);
    rc.PopPen();
}

} // namespace

CRect SheetRenderer::GetMarkedArea(const BasePaginate& paginator, int sheet)
{
    CRect area = paginator.GetSheetDataExtents(sheet);
    if (!area.IsRectEmpty())
        return area;
    if (const auto* placements = paginator.GetSheetPlacements(sheet))
        for (const Placement& p : *placements) {
            const CRect placed = p.GetPlacedRect();
            if (area.IsRectEmpty())
                area = placed;
            else
                area.UnionRect(area, placed);
        }
    return area;
}

std::array<CPoint, 4> SheetRenderer::GetRegMarkCentres(const CRect& a)
{
    const int32_t out = kMarkGap + int32_t(kRegMarkRadius * 1.5);
    const CPoint centre((a.left + a.right) / 2, (a.top + a.bottom) / 2);
    return {CPoint(centre.x, a.top - out), CPoint(centre.x, a.bottom + out), CPoint(a.left - out, centre.y),
            CPoint(a.right + out, centre.y)};
}

CRect SheetRenderer::GetColourBarPatch(const CRect& a, int index)
{
    const int32_t top = a.bottom + kMarkGap;
    return CRect(a.left + index * kPatch, top, a.left + (index + 1) * kPatch, top + kPatch);
}

CRect SheetRenderer::GetShadeBarPatch(const CRect& a, int index)
{
    // From 10 % grey at the left to black at the right edge of the pages.
    const int32_t top = a.bottom + kMarkGap;
    const int32_t left = a.right - (kShadePatches - index) * kPatch;
    return CRect(left, top, left + kPatch, top + kPatch);
}

void SheetRenderer::Draw(const BasePaginate& paginator, int sheet, CRenderContext& rc, bool paper,
                         const PageMarkOptions& options)
{
    if (const auto* placements = paginator.GetSheetPlacements(sheet))
        for (const Placement& p : *placements) {
            Spread* spread = p.GetSpread() ? p.GetSpread()->GetSpreadObject() : nullptr;
            if (!spread)
                continue;
            const CRect& r = p.GetRect();
            rc.PushWorldTransform(p.GetTransform());
            rc.PushClipRect(r.left, r.top, r.right, r.bottom);
            if (paper) {
                rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0xFFFFFF))));
                rc.Rectangle(r.left, r.top, r.right, r.bottom);
                rc.PopBrush();
            }
            MasterPageDraw::DrawMasterLayers(rc, spread->GetDocument(), *spread, nullptr);
            rc.PopClipArea();
            rc.PopWorldTransform();
        }
    std::vector<O2DDblPoint> points;
    if (const auto* marks = paginator.GetSheetCropMarks(sheet))
        for (const auto& mark : *marks)
            for (const auto& line : mark.GetLines()) {
                points.push_back({double(line.from.x), double(line.from.y)});
                points.push_back({double(line.to.x), double(line.to.y)});
            }
    if (!points.empty()) {
        const std::vector<size_t> counts(points.size() / 2, 2);
        rc.PushPen(CGDIPen(CRGBColour(0), kMarkWidth));
        rc.PolyPolyline(points.data(), counts.data(), counts.size());
        rc.PopPen();
    }
    if (!options.regMarks && !options.colourBar && !options.shadeBar)
        return;
    const CRect area = GetMarkedArea(paginator, sheet);
    if (area.IsRectEmpty())
        return;
    if (options.regMarks)
        for (const CPoint& c : GetRegMarkCentres(area))
            DrawRegistrationMark(rc, c, options.regMarksNegative);
    if (options.colourBar)
        for (int i = 0; i < kColourPatches; ++i)
            FillMarkRect(rc, GetColourBarPatch(area, i), kColourBarColours[i]);
    if (options.shadeBar)
        for (int i = 0; i < kShadePatches; ++i) {
            const int level = 255 - (255 * (i + 1)) / kShadePatches;
            FillMarkRect(rc, GetShadeBarPatch(area, i), MakeRGB(level, level, level));
        }
}
