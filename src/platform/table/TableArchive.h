#pragma once
// Owned graphics objects through the class-tagged object form of an archive.
#include "platform/classlib/CArchive.h"

#include <memory>

namespace Table {

template <class T>
void SerializeOwned(CArchive& ar, std::unique_ptr<T>& object)
{
    if (ar.IsStoring()) {
        ar.WriteObject(object.get());
        return;
    }
    object.reset(static_cast<T*>(ar.ReadNewObject(T::GetThisClass())));
}

template <class T>
std::unique_ptr<T> CloneOrNull(const std::unique_ptr<T>& object)
{
    return object ? object->Clone() : nullptr;
}

// Two optional objects with equal values (both missing counts as equal).
template <class T>
bool SameOrBothNull(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->IsEqual(*b);
}

} // namespace Table
