#pragma once
// A picture's document resource in its two record forms. In the archive it
// is an object: a resource that several pictures share is stored once and
// read back shared. In the named properties it is an object value under a
// key; a counted resource the session already read is shared as well.
#include "document/core/PropertyBagHelpers.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/kernel/CRefCount.h"

template <class R>
void SerializeResourceRef(CArchive& ar, Kernel::CPtr<R>& resource)
{
    if (ar.IsStoring()) {
        ar.WriteObject(resource.get());
        return;
    }
    resource.reset(static_cast<R*>(ar.ReadObject(R::GetThisClass())));
}

template <class R>
void WriteResourceProperty(IClassProperty* bag, const wchar_t* key, const R* resource)
{
    if (resource)
        WritePropertyObject(bag, key, resource);
}

// A value that cannot be read keeps the held resource; a missing key drops
// it when the bag applies defaults.
template <class R>
void ReadResourceProperty(IClassProperty* bag, const wchar_t* key, Kernel::CPtr<R>& resource)
{
    R* read = nullptr;
    int error = 0;
    if (ReadPropertyObject(bag, key, read, nullptr, error))
        resource.reset(read);
    else if (error == IClassProperty::READ_MISSING && bag->GetLoadDefaults())
        resource.reset();
}

// Pictures show the same content when they share the resource or their
// resources are equal.
template <class R>
bool SameResource(const Kernel::CPtr<R>& a, const Kernel::CPtr<R>& b)
{
    // Compared as resources: the virtual comparison, and no reversed
    // candidate for the compiler to weigh against it.
    using Base = OrvelGDI::DocResource;
    return a == b || (a && b && static_cast<const Base&>(*a) == static_cast<const Base&>(*b));
}

// The generic copy of a picture kind: from an object of the same kind through
// the kind's typed copy, from any other object through the base's copy.
template <class Base, class T>
void CopyByKind(T& self, const DrawObject& source, void (T::*typed)(const T&))
{
    if (const auto* same = DynamicDowncast<T>(static_cast<const CObject*>(&source)))
        (self.*typed)(*same);
    else
        self.Base::CopyFrom(source);
}
