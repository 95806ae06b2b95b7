#include "objects/Connection.h"

#include "objects/DrawObject.h"

VT_IMPLEMENT_DYNAMIC(Connection, TreeConnection)

Connection::Connection(DrawObject* object, bool unlink) : TreeConnection(object, false)
{
    if (unlink)
        Capture();
}

Connection::~Connection() = default;

bool Connection::IsUnchanged() const
{
    return TreeConnection::IsUnchanged() && m_portLinks.IsEmpty();
}

void Connection::Capture()
{
    if (auto* object = static_cast<DrawObject*>(GetNode()))
        m_portLinks.DetachFrom(*object);
    TreeConnection::Capture();
}

void Connection::Restore()
{
    TreeConnection::Restore();
    m_portLinks.Reattach();
}

void Connection::DeleteObject()
{
    m_portLinks.Clear();
    TreeConnection::DeleteObject();
}

void Connection::ApplyTo(DrawObject& other)
{
    if (auto* object = static_cast<DrawObject*>(GetNode()))
        m_portLinks.HandOn(*object, other);
}

bool Connection::IsSameKind(const Connection& other) const
{
    return GetParent() == other.GetParent() && GetPrevSibling() == other.GetPrevSibling();
}
