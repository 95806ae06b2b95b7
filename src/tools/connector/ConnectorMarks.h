#pragma once
// Draws the connector tools' marks and their working curve in view
// coordinates: squares 3 device pixels each side of their point.
#include "objects/shapes/ConnectorEditor.h"

#include <cstdint>
#include <functional>
#include <vector>

class KendrelView;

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
// The marks of the selected connector's ends, of the hover's ports and,
// when asked, of the connector's segment handles, mapped by `snapper`.
std::vector<ConnectorEditor::Mark> Collect(const ConnectorEditor& editor, ConnectorObject* selected,
                                           const IConnectorEndSnapper& snapper, bool segmentHandles);
// A drag's feedback: the working curve, or with `erase` the view drawn afresh.
void DrawWorking(OrvelGDI::CRenderContext& rc, bool erase, KendrelView* view, const O2DCurve* working,
                 uint32_t colour);

} // namespace ConnectorMarks
