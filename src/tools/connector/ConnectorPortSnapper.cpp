#include "tools/connector/ConnectorPortSnapper.h"

#include "document/tile/TileEngine.h"
#include "objects/Port.h"
#include "tools/SnapContext.h"
#include "view/KendrelView.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Every target of the view's snapping that can carry a port, but the
// objects' outlines: an end attaches to ports only.
constexpr uint32_t kPortSnapTargets = 0x1DFF & ~uint32_t(SnapContext::kObjects);

// The snapping maps ports through the spread; the view transform may round the other way.
bool IsSamePlace(CPoint a, CPoint b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

} // namespace

DrawObject* ConnectorPortSnapper::FindSnappedPort(CPoint point, CPoint& snapped) const
{
    snapped = point;
    if (!m_view)
        return nullptr;
    TileEngine* engine = m_view->GetTileEngine();
    SnapContext snap(m_view);
    snap.SetTargets(kPortSnapTargets).SetSelection(m_selection).SetForce(true);
    if (Spread* spread = engine ? engine->GetSpreadAtPoint(point) : nullptr)
        snap.SetSpread(spread);
    SnapContext::Distances distances;
    CPoint at = point;
    snap.SnapPoint(distances, at);
    DrawObject* object = snap.GetSnappedObject();
    if (!object || object->GetPortCount() == 0)
        return nullptr;
    // Only a port of that object counts, not a guide or page edge nearby.
    const O2DLtGeneral toView = GetObjectToViewTransform(*object);
    for (int i = 0; i < object->GetPortCount(); ++i)
        if (const Port* port = object->GetPort(i); port && IsSamePlace(toView.Applied(port->GetPosition()), at)) {
            snapped = at;
            return object;
        }
    return nullptr;
}

O2DLtGeneral ConnectorPortSnapper::GetObjectToViewTransform(DrawObject& object) const
{
    TileEngine* engine = m_view ? m_view->GetTileEngine() : nullptr;
    return engine ? engine->GetObjectToViewTransform(&object) : object.GetTotalTransform();
}

std::vector<DrawObject*> ConnectorPortSnapper::CollectNearby(CPoint point) const
{
    std::vector<DrawObject*> hits;
    TileEngine* engine = m_view ? m_view->GetTileEngine() : nullptr;
    if (!engine)
        return hits;
    const CSize tolerance = m_view->GetSnapTolerance();
    engine->HitTestConnector(hits, point, std::max(tolerance.cx, tolerance.cy));
    return hits;
}
