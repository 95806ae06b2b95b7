#include "web/objects/java/JavaParamPair.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(JavaParamPair, CObject, 1)

void JavaParamPair::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    if (ar.IsStoring()) {
        ar << m_name << m_value;
        return;
    }
    std::wstring name, value;
    ar >> name >> value;
    m_name = std::move(name);
    m_value = std::move(value);
}
