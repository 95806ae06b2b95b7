#pragma once
// Tests against object classes that a visitor names but whose library sits
// beside or above this one (text frames, inner spreads): the class is looked
// up by its registered name, so an object of a class not yet registered in
// this process simply does not match.
#include "platform/classlib/CObject.h"
#include "platform/classlib/CRuntimeClass.h"

inline bool IsKindOfNamed(const CObject* object, const char* className)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    return object && cls && object->IsKindOf(cls);
}
