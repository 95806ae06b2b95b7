#include "platform/table/CCellStates.h"

#include "platform/table/CTable.h"

namespace Table {

void CCellStates::Clear()
{
    m_cells.reset();
    m_posX.clear();
    m_posY.clear();
    m_merges.clear();
}

void CCellStates::Save(CTable& table, const CRange& range)
{
    m_cells.emplace(table, range);
    m_posX = table.GetPositionsX();
    m_posY = table.GetPositionsY();
    m_merges = table.GetMerges();
}

bool CCellStates::Restore(CTable& table)
{
    if (!m_cells)
        return false;
    m_cells->Swap();
    if (table.SetPositions(m_posX, m_posY))
        table.SetMerges(m_merges);
    return true;
}

} // namespace Table
