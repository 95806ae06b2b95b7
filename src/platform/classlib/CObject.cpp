#include "platform/classlib/CObject.h"

#include "platform/classlib/CArchive.h"

const CRuntimeClass CObject::classCObject = {"CObject", NO_SCHEMA, nullptr, nullptr};

CObject::~CObject()
{
    CArchive::ForgetDestroyed(this);
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const
{
    return GetRuntimeClass()->IsDerivedFrom(cls);
}
