#include "visitors/ObjectStyleArchiveVisitor.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategoryParent.h"
#include "objects/DrawObject.h"

ObjectStyleArchiveVisitor::ObjectStyleArchiveVisitor(ObStyleCategoryParent& sheet) : Visitor(0, true)
{
    sheet.ClearStyleUseMarks();
}

int ObjectStyleArchiveVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (ObStyle* style = object->GetObjectStyle())
        style->SetUsed(true);
    return WALK_CONTINUE;
}
