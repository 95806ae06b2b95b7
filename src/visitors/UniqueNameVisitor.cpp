#include "visitors/UniqueNameVisitor.h"

#include "objects/DrawObject.h"

int UniqueNameVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (m_name.empty())
        return WALK_STOP;
    if (object->GetObjectName() != m_name)
        return WALK_CONTINUE;
    m_unique = false;
    return WALK_STOP;
}
