#include "web/site/edit/WebEditCommandKinds.h"

#include "objects/DrawObject.h"

bool IsKindOfAny(const DrawObject* object, std::initializer_list<std::string_view> names)
{
    for (const CRuntimeClass* cls = object ? object->GetRuntimeClass() : nullptr; cls; cls = cls->m_pBaseClass)
        for (std::string_view name : names)
            if (name == cls->m_lpszClassName)
                return true;
    return false;
}
