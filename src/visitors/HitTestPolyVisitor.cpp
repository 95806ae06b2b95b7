#include "visitors/HitTestPolyVisitor.h"

#include "objects/DrawObject.h"
#include "objects/shapes/GroupObject.h"

namespace {
constexpr int kAlternate = 1;
}

int HitTestPolyVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (object->IsHiddenByMaster())
        return WALK_SKIP_CHILDREN;
    if (m_mode != 1 || DynamicDowncast<GroupObject>(object.Get()) || !object->IsEnclosedBy(m_query))
        return WALK_CONTINUE;
    if (DrawObject* group = ReportingGroup(object)) {
        const CRect box = group->GetTotalTransform().Applied(group->GetBBox(true)).Normalized();
        if (m_query.IsPointInside(box.TopLeft(), kAlternate) && m_query.IsPointInside(box.BottomRight(), kAlternate))
            AddHit(group);
        return WALK_CONTINUE;
    }
    AddHit(object);
    return WALK_CONTINUE;
}
