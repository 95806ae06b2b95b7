#pragma once
// Hit routing over a grid of placed spreads.
#include "document/core/Placement.h"

#include <vector>

// The first placement whose rectangle holds the point; -1 for none.
int PlacementAtPoint(const std::vector<Placement>& placements, CPoint point);
// The placement the rectangle overlaps most (the first on a tie); -1 when
// it overlaps none.
int PlacementMostOverlapping(const std::vector<Placement>& placements, const CRect& rect);
