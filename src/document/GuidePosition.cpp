#include "document/GuidePosition.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(GuidePosition, CObject, VERSIONABLE_SCHEMA | 10)

void GuidePosition::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::Serialize(ar, m_layer);
    OCFF::SerializeAsBool(ar, m_vertical);
    OCFF::Serialize(ar, m_position);
}

bool GuidePosition::GetProperties(IClassProperty* bag) const
{
    PropWriteInt(bag, L"Layer", m_layer, 0);
    PropWriteBool(bag, L"Vertical", m_vertical, false);
    PropWriteInt(bag, L"Position", m_position, 0);
    return true;
}

bool GuidePosition::SetProperties(IClassProperty* bag)
{
    PropReadInt(bag, L"Layer", m_layer, 0);
    PropReadBool(bag, L"Vertical", m_vertical, false);
    PropReadInt(bag, L"Position", m_position, 0);
    return true;
}
