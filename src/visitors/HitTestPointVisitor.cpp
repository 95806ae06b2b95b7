#include "visitors/HitTestPointVisitor.h"

#include "objects/DrawObject.h"

bool HitTestPointVisitor::IsHit(DrawObject& object) const
{
    const CPoint p = object.GetTotalTransform().GetInverse().Applied(m_point);
    CRect box = object.GetBBox(true);
    box.InflateRect(m_tolerance, m_tolerance);
    if (!box.PtInRect(p) || !object.HitTest(p.x, p.y, m_tolerance, m_precise))
        return false;
    return !object.IsHiddenByMaster();
}

int HitTestPointVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!IsHit(*object))
        return WALK_CONTINUE;
    if (DrawObject* group = ReportingGroup(object)) {
        // The group answers first, its labelled member right behind it, even
        // when the group was already hit by itself.
        if (HasOwnLabel(*object)) {
            RemoveHit(group);
            AddHit(object);
        }
        AddHit(group);
        return WALK_CONTINUE;
    }
    AddHit(object);
    return WALK_CONTINUE;
}

int HitTestPointVisitor::VisitGroupObject(Visited<GroupObject> group)
{
    DrawObject* d = group.As<DrawObject>();
    if (!IsHit(*d))
        return WALK_SKIP_CHILDREN;
    return VisitDrawObject(d);
}
