#include "objects/WebFormObjectInfo.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/OCFF.h"

void WebFormObjectInfo::Serialize(CArchive& ar)
{
    int schema = 1;
    OCFF::SerializeSchema(ar, schema);
    OCFF::SerializeAsBool(ar, active);
    OCFF::SerializeAsBool(ar, pendingConversion);
    OCFF::Serialize(ar, conversionGuard);
    OCFF::Serialize(ar, kind);
}

void WebFormObjectInfo::GetProperties(IClassProperty* node) const
{
    PropWriteBool(node, L"Active", active, false);
    PropWriteBool(node, L"PendingConversion", pendingConversion, false);
    PropWriteInt(node, L"ConversionGuard", conversionGuard, 0);
    PropWriteInt(node, L"Kind", kind, 0);
}

void WebFormObjectInfo::SetProperties(IClassProperty* node)
{
    PropReadBool(node, L"Active", active, false);
    PropReadBool(node, L"PendingConversion", pendingConversion, false);
    PropReadInt(node, L"ConversionGuard", conversionGuard, 0);
    PropReadInt(node, L"Kind", kind, 0);
}
