#include "web/export/ids/ObjectIdVisitor.h"

#include "objects/DrawObject.h"

int ObjectIdVisitor::VisitDocument(KendrelDoc* document)
{
    m_objects.clear();
    return Visitor::VisitDocument(document);
}

int ObjectIdVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    m_objects.push_back(object.Get());
    return WALK_CONTINUE;
}
