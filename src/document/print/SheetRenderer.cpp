#include "document/print/SheetRenderer.h"

#include "document/MasterPageDraw.h"
#include "document/Spread.h"
#include "document/print/BasePaginate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <vector>

using namespace OrvelGDI;

void SheetRenderer::Draw(const BasePaginate& paginator, int sheet, CRenderContext& rc, bool paper)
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
    const auto* marks = paginator.GetSheetCropMarks(sheet);
    if (!marks)
        return;
    std::vector<O2DDblPoint> points;
    for (const auto& mark : *marks)
        for (const auto& line : mark.GetLines()) {
            points.push_back({double(line.from.x), double(line.from.y)});
            points.push_back({double(line.to.x), double(line.to.y)});
        }
    if (points.empty())
        return;
    const std::vector<size_t> counts(points.size() / 2, 2);
    rc.PushPen(CGDIPen(CRGBColour(0), kMarkWidth));
    rc.PolyPolyline(points.data(), counts.data(), counts.size());
    rc.PopPen();
}
