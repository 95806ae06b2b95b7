#include "document/tile/PlacementSearch.h"

#include "document/Spread.h"
#include "document/core/ISpread.h"
#include "document/tile/SpreadPainter.h"
#include "platform/graphics/CRenderContext.h"

int PlacementAtPoint(const std::vector<Placement>& placements, CPoint point)
{
    for (size_t i = 0; i < placements.size(); ++i)
        if (placements[i].GetRect().PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

int PlacementMostOverlapping(const std::vector<Placement>& placements, const CRect& rect)
{
    int best = -1;
    double bestArea = 0;
    for (size_t i = 0; i < placements.size(); ++i) {
        CRect overlap;
        if (!overlap.IntersectRect(placements[i].GetRect(), rect))
            continue;
        const double area = double(overlap.Width()) * overlap.Height();
        if (area > bestArea) {
            bestArea = area;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void DrawPlacements(OrvelGDI::CRenderContext& rc, const TileEngine& engine, const std::vector<Placement>& placements)
{
    for (const Placement& p : placements) {
        Spread* spread = p.GetSpread() ? p.GetSpread()->GetSpreadObject() : nullptr;
        if (!spread)
            continue;
        rc.PushWorldTransform(p.GetTransform());
        const CRect& r = p.GetRect();
        // The rectangle is the placed area: back into the spread's own terms.
        const CRect own = p.GetTransform().GetInverse().Applied(r);
        SpreadPainter::Paint(rc, engine, *spread, false, &own);
        rc.PopWorldTransform();
    }
}
