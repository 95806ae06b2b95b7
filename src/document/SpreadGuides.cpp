// Spread: the ruler guides of all its layers taken together.
#include "document/Layer.h"
#include "document/Spread.h"

#include <algorithm>
#include <cstdlib>

bool Spread::FindNearestGuide(bool vertical, int32_t x, int32_t y, int32_t tolerance, Layer*& layer, int& index) const
{
    const int64_t target = vertical ? x : y;
    int64_t best = tolerance;
    bool found = false;
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l)) {
        if (!l->IsEditable())
            continue;
        for (int i = 0; i < l->GetGuideCount(vertical); ++i) {
            int32_t position = 0;
            l->GetGuide(vertical, i, position);
            const int64_t distance = std::llabs(int64_t(position) - target);
            // Strictly nearer: at equal distance the first met stays.
            if (distance < best) {
                best = distance;
                layer = l;
                index = i;
                found = true;
            }
        }
    }
    return found;
}

CRect Spread::GetGuidesExtent() const
{
    const CPoint centre = GetPagesRect().CenterPoint();
    CRect extent(centre.x, centre.y, centre.x, centre.y);
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        for (bool vertical : {true, false})
            for (int i = 0; i < l->GetGuideCount(vertical); ++i) {
                int32_t position = 0;
                l->GetGuide(vertical, i, position);
                if (vertical) {
                    extent.left = std::min(extent.left, position);
                    extent.right = std::max(extent.right, position);
                } else {
                    extent.top = std::min(extent.top, position);
                    extent.bottom = std::max(extent.bottom, position);
                }
            }
    return extent;
}

void Spread::SetGuideTolerance(int32_t distance)
{
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        for (bool vertical : {true, false})
            l->GetGuides(vertical).SetMargin(distance);
}
