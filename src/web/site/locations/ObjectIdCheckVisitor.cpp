#include "web/site/locations/ObjectIdCheckVisitor.h"

void ObjectIdCheckVisitor::OnObject(DrawObject*, const ObjectLocation& location)
{
    m_locations.push_back(location);
}
