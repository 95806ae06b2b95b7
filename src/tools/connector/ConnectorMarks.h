#pragma once
// Draws the connector tools' marks and their working curve in view
// coordinates: squares 3 device pixels each side of their point.
#include "objects/shapes/ConnectorEditor.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace OrvelGDI {
class CRenderContext;
}

namespace ConnectorMarks {

// The square a mark covers, in view units at the context's scale.
CRect MarkRect(const OrvelGDI::CRenderContext& rc, CPoint at);
// `layerColour` gives the outline of a port mark (the colour of its object's layer, 0x00BBGGRR).
void Draw(OrvelGDI::CRenderContext& rc, const std::vector<ConnectorEditor::Mark>& marks,
          const std::function<uint32_t(const DrawObject*)>& layerColour);
void DrawCurve(OrvelGDI::CRenderContext& rc, const O2DCurve& curve, uint32_t colour);

} // namespace ConnectorMarks
