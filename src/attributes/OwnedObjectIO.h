#pragma once
// Optional owned objects (null allowed) in the archive and property forms of
// the attribute classes.

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"

#include <memory>

// Storing writes the object with its class (or the null reference); loading
// drops the held object and takes a new one of class T or derived, or none.
template <class T>
void SerializeOptionalOwned(CArchive& ar, std::unique_ptr<T>& object)
{
    if (ar.IsStoring()) {
        ar.WriteObject(object.get());
        return;
    }
    object.reset();
    object.reset(static_cast<T*>(ar.ReadNewObject(T::GetThisClass())));
}

// Replaces the held object by the one stored under `key` when that can be
// read; otherwise the held object stays.
template <class T>
void ReadOptionalOwnedKeep(IClassProperty* bag, const wchar_t* key, std::unique_ptr<T>& object)
{
    T* held = object.release();
    int error = 0;
    ReadPropertyObjectKeep(bag, key, held, nullptr, error);
    object.reset(held);
}
