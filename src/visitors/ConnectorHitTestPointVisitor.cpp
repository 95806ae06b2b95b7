#include "visitors/ConnectorHitTestPointVisitor.h"

#include "objects/DrawObject.h"

int ConnectorHitTestPointVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    const CPoint p = object->GetTotalTransform().GetInverse().Applied(m_point);
    CRect box = object->GetBBox(true);
    box.UnionRect(box, object->GetPortBounds(true));
    box.InflateRect(m_tolerance, m_tolerance);
    if (!box.PtInRect(p))
        return WALK_CONTINUE;
    if (!object->HitTest(p.x, p.y, m_tolerance, m_precise) && !object->IsNearPorts(p.x, p.y, m_tolerance))
        return WALK_CONTINUE;
    DrawObject* group = m_selectInner ? nullptr : object->GetOutermostGroupBelow(nullptr);
    AddHit(group ? group : object.Get());
    return WALK_CONTINUE;
}
