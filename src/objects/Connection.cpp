#include "objects/Connection.h"

#include "objects/DrawObject.h"
#include "objects/IInlineHolder.h"

VT_IMPLEMENT_DYNAMIC(Connection, TreeConnection)

Connection::Connection(DrawObject* object, bool unlink) : TreeConnection(object, false)
{
    if (IInlineHolder* holder = object ? object->GetInlineHolder() : nullptr)
        m_textAnchor = holder->MakeAnchorRecord();
    if (unlink)
        Capture();
}

Connection::~Connection() = default;

bool Connection::IsUnchanged() const
{
    return TreeConnection::IsUnchanged() && m_portLinks.IsEmpty() && (!m_textAnchor || m_textAnchor->IsStored());
}

void Connection::Capture()
{
    auto* object = static_cast<DrawObject*>(GetNode());
    if (object)
        m_portLinks.DetachFrom(*object);
    // Leaving its tree takes an object placed in text out of its story.
    if (m_textAnchor && object && object->GetInlineHolder())
        m_textAnchor->Take();
    TreeConnection::Capture();
}

void Connection::Restore()
{
    TreeConnection::Restore();
    m_portLinks.Reattach();
    if (auto* object = static_cast<DrawObject*>(GetNode()); object && m_textAnchor && !object->GetInlineHolder())
        m_textAnchor->PutBack(*object);
}

void Connection::DeleteObject()
{
    m_portLinks.Clear();
    m_textAnchor.reset();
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
