#include "objects/TreeConnection.h"

#include "objects/Tree.h"

VT_IMPLEMENT_DYNAMIC(TreeConnection, CObject)

TreeConnection::TreeConnection(Tree* node, bool unlink)
    : m_pNode(node),
      m_pParent(node ? node->GetParent() : nullptr),
      m_pPrev(node ? node->GetPrevSibling() : nullptr)
{
    if (unlink && node)
        node->Unlink();
}

TreeConnection::~TreeConnection() = default;

bool TreeConnection::IsUnchanged() const
{
    return m_pNode && m_pNode->GetParent() == m_pParent && m_pNode->GetPrevSibling() == m_pPrev;
}

void TreeConnection::Capture()
{
    if (m_pNode)
        m_pNode->Unlink();
}

void TreeConnection::Restore()
{
    if (!m_pNode)
        return;
    m_pNode->Unlink();
    if (m_pPrev)
        m_pPrev->InsertAfter(m_pNode);
    else if (m_pParent)
        m_pParent->PrependChild(m_pNode);
}

void TreeConnection::DeleteObject()
{
    delete m_pNode;
    m_pNode = nullptr;
}
