#include "text/ColumnProxy.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"

using Story::CColumn;
// Created through the factory map, never written through the object writer.
VT_IMPLEMENT_DYNCREATE(ColumnProxy, CColumn)

void ColumnProxy::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (!ar.IsStoring() && (schema < kFirstSchema || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    CColumn::Serialize(ar);
    if (schema >= 82)
        HTMLAnnotationListOwner::Serialize(ar);
}

bool ColumnProxy::GetProperties(IClassProperty* node) const
{
    return CColumn::GetProperties(node) && WriteProperties(node);
}

bool ColumnProxy::SetProperties(IClassProperty* node)
{
    return CColumn::SetProperties(node) && ReadProperties(node);
}
