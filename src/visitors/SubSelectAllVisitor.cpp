#include "visitors/SubSelectAllVisitor.h"

#include "objects/DrawObject.h"

int SubSelectAllVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!m_container)
        m_container = object;
    if (object->GetParent() == m_container) {
        Gather(object);
        return WALK_CONTINUE;
    }
    return Tree::Visit(object.Node(), this, false);
}
