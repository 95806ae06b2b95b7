#pragma once
// Hit routing over a grid of placed spreads.
#include "document/core/Placement.h"

#include <vector>

// The first placement whose rectangle holds the point; -1 for none.
int PlacementAtPoint(const std::vector<Placement>& placements, CPoint point);
namespace OrvelGDI {
class CRenderContext;
}
class TileEngine;

// Each placed spread at its placement, clipped to its area, without bleed.
void DrawPlacements(OrvelGDI::CRenderContext& rc, const TileEngine& engine, const std::vector<Placement>& placements);
// The placement the rectangle overlaps most (the first on a tie); -1 when
// it overlaps none.
int PlacementMostOverlapping(const std::vector<Placement>& placements, const CRect& rect);
