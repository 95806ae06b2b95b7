#include "visitors/BorderToDecorationVisitor.h"

#include "objects/DrawObject.h"

int BorderToDecorationVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    object->ConvertBorderToDecoration();
    return WALK_CONTINUE;
}
