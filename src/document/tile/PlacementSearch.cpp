#include "document/tile/PlacementSearch.h"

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
