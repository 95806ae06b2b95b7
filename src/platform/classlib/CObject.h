#pragma once
// Root of the run-time typed, serialisable object classes.

#include "platform/classlib/CRuntimeClass.h"

class CArchive;

class CObject {
public:
    static const CRuntimeClass classCObject;
    static const CRuntimeClass* GetThisClass() { return &classCObject; }

    virtual ~CObject();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Writes or reads the object's record; the base has no fields.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const;
    bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Downcast by run-time class; null when the object is not of that kind.
template <class T>
T* DynamicDowncast(CObject* obj)
{
    return obj && obj->IsKindOf(T::GetThisClass()) ? static_cast<T*>(obj) : nullptr;
}
template <class T>
const T* DynamicDowncast(const CObject* obj)
{
    return obj && obj->IsKindOf(T::GetThisClass()) ? static_cast<const T*>(obj) : nullptr;
}
