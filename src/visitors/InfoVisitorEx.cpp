#include "visitors/InfoVisitorEx.h"

#include "objects/shapes/GroupObject.h"

int InfoVisitorEx::VisitGroupObject(Visited<GroupObject> group)
{
    if (SkipsAnchored() && IsAnchoredInText(group))
        return WALK_SKIP_CHILDREN;
    Gather(group, false);
    return m_enterGroups ? WALK_CONTINUE : WALK_SKIP_CHILDREN;
}
