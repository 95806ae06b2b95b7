#include "objects/pictures/BitmapConnection.h"

#include "objects/pictures/BitmapObject.h"
#include "platform/graphics/pictures/CGDIResourceManager.h"

using namespace OrvelGDI;

VT_IMPLEMENT_DYNAMIC(BitmapConnection, Connection)

namespace {
// References an image has when one picture alone uses it: the list's, the
// picture's and this record's. Any other holder (another picture, a fill, a
// copy kept for undo) keeps it listed.
constexpr long kSoleUserReferences = 3;
} // namespace

BitmapConnection::BitmapConnection(BitmapObject* object, bool unlink) : Connection(object, false)
{
    if (object) {
        m_resource = object->GetBitmapResource();
        m_manager = m_resource ? m_resource->GetManager() : nullptr;
    }
    if (unlink)
        Capture();
}

BitmapConnection::~BitmapConnection() = default;

bool BitmapConnection::IsUnchanged() const
{
    return Connection::IsUnchanged() && !m_heldAside;
}

void BitmapConnection::Capture()
{
    if (!m_heldAside && m_resource && m_manager && m_resource->GetRefCount() == kSoleUserReferences)
        m_heldAside = m_manager->RemoveResource(m_resource.get());
    Connection::Capture();
}

void BitmapConnection::Restore()
{
    Connection::Restore();
    if (m_heldAside && m_manager)
        m_manager->AddResource(m_resource.get());
    m_heldAside = false;
}

void BitmapConnection::DeleteObject()
{
    ReleaseResource();
    Connection::DeleteObject();
}

void BitmapConnection::ReleaseResource()
{
    m_resource.reset();
    m_manager = nullptr;
    m_heldAside = false;
}
