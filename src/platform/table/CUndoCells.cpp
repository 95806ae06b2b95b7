#include "platform/table/CUndoCells.h"

#include "platform/table/CTable.h"

namespace Table {

CUndoCells::CUndoCells(CTable& table, const CRange& range)
    : m_table(table), m_range(range & CRange(0, 0, table.GetLimX() + 1, table.GetLimY() + 1)),
      m_posX(table.GetPositionsX()), m_posY(table.GetPositionsY())
{
    for (int y = m_range.y0; y < m_range.y1; ++y)
        for (int x = m_range.x0; x < m_range.x1; ++x) {
            CCell* cell = table.GetCell(x, y);
            Kernel::CPtr<CCell> copy = cell ? cell->Clone() : nullptr;
            // The copy waits outside the document's stories.
            if (copy)
                copy->DetachRoot();
            m_cells.push_back(copy);
        }
}

CUndoCells::~CUndoCells() = default;

void CUndoCells::Swap()
{
    size_t i = 0;
    for (int y = m_range.y0; y < m_range.y1; ++y)
        for (int x = m_range.x0; x < m_range.x1; ++x, ++i)
            if (m_cells[i])
                m_cells[i] = m_table.ExchangeCell(x, y, m_cells[i]);
    const std::vector<int> posX = m_table.GetPositionsX();
    const std::vector<int> posY = m_table.GetPositionsY();
    if (m_table.SetPositions(m_posX, m_posY)) {
        m_posX = posX;
        m_posY = posY;
    }
}

} // namespace Table
