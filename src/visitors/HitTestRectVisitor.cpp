#include "visitors/HitTestRectVisitor.h"

#include "objects/DrawObject.h"
#include "objects/shapes/GroupObject.h"

namespace {

CRect BoxOnSpread(DrawObject& object)
{
    return object.GetTotalTransform().Applied(object.GetBBox(true)).Normalized();
}

// Both corners of the inner rectangle within the outer one, edges included.
bool Holds(const CRect& outer, const CRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

int HitTestRectVisitor::TouchCode(DrawObject& object, const CRect& query)
{
    if (DynamicDowncast<GroupObject>(&object))
        return TOUCH_NONE;
    const CRect box = BoxOnSpread(object);
    CRect cut;
    if (!cut.IntersectRect(box, query))
        return TOUCH_NONE;
    if (cut == query)
        return TOUCH_QUERY_INSIDE;
    return cut == box ? TOUCH_OBJECT_INSIDE : TOUCH_PARTIAL;
}

bool HitTestRectVisitor::IsEnclosed(DrawObject& object, const CRect& query)
{
    return !DynamicDowncast<GroupObject>(&object) && Holds(query, BoxOnSpread(object));
}

int HitTestRectVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (object->IsHiddenByMaster())
        return WALK_SKIP_CHILDREN;
    const bool hit = m_mode == ENCLOSED ? IsEnclosed(*object, m_query) : TouchCode(*object, m_query) != TOUCH_NONE;
    if (!hit)
        return WALK_CONTINUE;
    if (DrawObject* group = ReportingGroup(object)) {
        // A marquee over part of a group selects nothing of it.
        if (Holds(m_query, BoxOnSpread(*group)))
            AddHit(group);
        return WALK_CONTINUE;
    }
    AddHit(object);
    return WALK_CONTINUE;
}
