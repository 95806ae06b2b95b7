#include "visitors/DrawObjectListVisitor.h"

#include "objects/DrawObject.h"

int DrawObjectListVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!m_class || object->IsKindOf(m_class))
        m_objects.push_back(object);
    return WALK_CONTINUE;
}
