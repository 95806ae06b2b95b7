#include "objects/shapes/ConnectorEditor.h"

#include "objects/Port.h"

#include <algorithm>
#include <cstdlib>

const std::vector<std::vector<int>>& ConnectorEditor::ContextToolbarGroups()
{
    // The tools; reversal; line style and width; the start style, preset
    // styles and end style; the end scale.
    static const std::vector<std::vector<int>> groups{
        {kConnectorTool, kElbowConnectorTool, 41390}, {40271}, {40982, 40983}, {40980}, {40981}, {40979}, {40985, 40984},
    };
    return groups;
}

ConnectorObject* ConnectorEditor::AsConnector(DrawObject* selected)
{
    return dynamic_cast<ConnectorObject*>(selected);
}

void ConnectorEditor::ClearHover()
{
    m_hoverObjects.clear();
    m_hoveredObject = nullptr;
    m_hoveredPoint = CPoint(-1, -1);
}

void ConnectorEditor::UpdateHover(const std::vector<DrawObject*>& nearby, const DrawObject* exclude,
                                  const IConnectorEndSnapper& snapper, CPoint pointer)
{
    ClearHover();
    for (DrawObject* object : nearby)
        if (object && object != exclude)
            m_hoverObjects.push_back(object);
    CPoint snapped;
    DrawObject* found = snapper.FindSnappedPort(pointer, snapped);
    // Only a port of a shown object is offered.
    if (found && std::find(m_hoverObjects.begin(), m_hoverObjects.end(), found) != m_hoverObjects.end()) {
        m_hoveredObject = found;
        m_hoveredPoint = snapped;
    }
}

std::vector<ConnectorEditor::Mark> ConnectorEditor::EndMarks(const ConnectorObject* connector, const O2DLtBase& toView)
{
    std::vector<Mark> marks;
    if (!connector || connector->GetSubCurveCount() == 0 || connector->GetSubCurve(0).IsEmpty())
        return marks;
    const O2DCurve& curve = connector->GetSubCurve(0);
    for (CPoint p : {curve.GetFirstPoint(), curve.GetLastPoint()})
        marks.push_back({toView.Applied(p), MarkKind::End, nullptr});
    return marks;
}

std::vector<ConnectorEditor::Mark> ConnectorEditor::PortMarks(
    const std::function<O2DLtGeneral(DrawObject&)>& toView) const
{
    std::vector<Mark> marks;
    for (DrawObject* object : m_hoverObjects) {
        const O2DLtGeneral t = toView(*object);
        for (int i = 0; i < object->GetPortCount(); ++i)
            if (const Port* port = object->GetPort(i))
                marks.push_back({t.Applied(port->GetPosition()), MarkKind::Port, object});
    }
    if (m_hoveredObject)
        marks.push_back({m_hoveredPoint, MarkKind::HoveredPort, nullptr});
    return marks;
}

bool ConnectorEditor::HitSegmentHandle(const ConnectorObject& connector, const O2DLtBase& toClient, CPoint pointer)
{
    m_segmentHandle = -1;
    const std::vector<CPoint> handles = connector.GetSegmentHandles();
    for (size_t i = 0; i < handles.size(); ++i) {
        const CPoint h = toClient.Applied(handles[i]);
        if (std::abs(pointer.x - h.x) <= kMarkHalfSide && std::abs(pointer.y - h.y) <= kMarkHalfSide) {
            m_segmentHandle = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

int ConnectorEditor::GetSegmentCursor(const ConnectorObject* connector, int dragMode) const
{
    if (dragMode != kSegmentDragMode || !connector || m_segmentHandle < 0)
        return 0;
    return connector->IsVerticalSegment(m_segmentHandle) ? kVerticalSegmentCursor : kHorizontalSegmentCursor;
}

bool ConnectorEditor::MoveSegment(O2DCurve& working, int n, CPoint point, const O2DLtBase& toConnector)
{
    if (!toConnector.IsInvertible())
        return false;
    O2DCurve own = working;
    own.Transform(toConnector);
    const O2DCurve before = own;
    if (!ConnectorObject::MoveSegmentOf(own, n, toConnector.Applied(point)))
        return false;
    // Only the two moved nodes come back: the others keep their exact view places.
    const O2DLtGeneral back = toConnector.GetInverseAsGeneral();
    for (size_t i = 0; i < own.GetPointCount(); ++i)
        if (own.GetPoint(i) != before.GetPoint(i))
            working.SetPoint(i, back.Applied(own.GetPoint(i)));
    return true;
}

void ConnectorEditor::AfterEditDrag(ConnectorObject* connector)
{
    if (connector)
        connector->DetachAllLinks();
}
