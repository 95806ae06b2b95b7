#pragma once
// The counted holder of one page object: what an asset's object list is made
// of. Holders share a wrapper through Kernel::CPtr; the wrapper owns its object.

#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>

class DrawObject;

class DrawObjectRefWrapper : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_SERIAL(DrawObjectRefWrapper)
public:
    DrawObjectRefWrapper();
    // Takes ownership.
    explicit DrawObjectRefWrapper(DrawObject* object);
    ~DrawObjectRefWrapper() override;
    DrawObjectRefWrapper(const DrawObjectRefWrapper&) = delete;
    DrawObjectRefWrapper& operator=(const DrawObjectRefWrapper&) = delete;

    DrawObject* GetObject() const { return m_object.get(); }
    // Takes ownership; the object held before is deleted.
    void SetObject(DrawObject* object);

    // Record: the object (or none) as an owned object of the archive. Reading
    // replaces the object only once the stored one has been read whole.
    void Serialize(CArchive& ar) override;

    // The object as the child object "DrawObject" (nothing for none unless
    // the bag saves defaults). Reading replaces the object only when the
    // stored one reads; either way the answer is true.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "DrawObjectRefWrapper"; }

private:
    std::unique_ptr<DrawObject> m_object;
};
