#pragma once
// An attribute of text whose value is an object (a fill, a line style, a
// link), held by number in a change of attributes beside the plain values.
// Hosts derive their attributes from it. Shared by reference count and not
// changed once shared: a change is made on a copy.

#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <cstddef>

namespace Story {

class CAtt : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(CAtt)
public:
    // Same class, and the class's own fields equal.
    virtual bool IsEqual(const CAtt& other) const { return GetRuntimeClass() == other.GetRuntimeClass(); }
    virtual size_t GetHash() const { return 0; }
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

protected:
    CAtt() = default;
    CAtt(const CAtt&) : IPropHandler(), CObject(), Kernel::CRefCount() {}
    CAtt& operator=(const CAtt&) { return *this; }
};

} // namespace Story
