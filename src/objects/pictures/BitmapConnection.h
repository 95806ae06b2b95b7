#pragma once
// Where a bitmap picture sat, and its image: while the picture is out of the
// tree (deleted, cut, replaced, but kept for undo) its image leaves the
// document's resource list when no one else uses it, so that it is neither
// saved nor published; putting the picture back lists it again.
#include "objects/Connection.h"

#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/kernel/CRefCount.h"

class BitmapObject;

namespace OrvelGDI {
class CGDIResourceManager;
}

class BitmapConnection : public Connection {
    VT_DECLARE_DYNAMIC(BitmapConnection)

public:
    BitmapConnection(BitmapObject* object, bool unlink);
    ~BitmapConnection() override;

    // Also: the image is not held aside.
    bool IsUnchanged() const override;
    // The image leaves the list when the picture is its only user, then the picture its tree.
    void Capture() override;
    // The picture returns, then its image to the list.
    void Restore() override;
    void DeleteObject() override;
    // Forgets the image and its list.
    void ReleaseResource();

    bool HoldsResourceAside() const { return m_heldAside; }

private:
    Kernel::CPtr<OrvelGDI::BitmapResource> m_resource;
    OrvelGDI::CGDIResourceManager* m_manager = nullptr; // the document's, not owned
    bool m_heldAside = false;
};
