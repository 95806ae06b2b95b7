#include "visitors/CreateNameVisitor.h"

#include "objects/DrawObject.h"

int CreateNameVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (object->GetObjectName().empty())
        object->SetObjectName(object->MakeObjectName(false));
    return WALK_CONTINUE;
}
