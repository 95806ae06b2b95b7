#include "platform/table/CCellConnection.h"

#include "platform/story/CStory.h"
#include "platform/table/CCell.h"

namespace Table {

CCellConnection::CCellConnection(CCell* cell, Story::CRoot* root) : m_cell(cell), m_root(root) {}

void CCellConnection::Restore()
{
    if (m_cell && m_root)
        m_cell->AttachRoot(m_root);
}

bool CCellConnection::IsUnchanged() const
{
    return !m_cell || !m_cell->GetStory() || m_cell->GetStory()->GetRoot() == m_root;
}

} // namespace Table
