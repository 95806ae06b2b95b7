#include "visitors/ObjectStyleIdResolver.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategoryParent.h"
#include "objects/DrawObject.h"

int ObjectStyleIdResolver::VisitDrawObject(Visited<DrawObject> object)
{
    if (!object->GetObjectStyle())
        return WALK_CONTINUE;
    const Kernel::CPtr<ObStyle> found = m_sheet.FindStyle(object->GetStyleKey());
    object->SetObjectStyle(found.get());
    return WALK_CONTINUE;
}
