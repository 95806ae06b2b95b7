#include "platform/table/CConnections.h"

#include "platform/table/CTable.h"

namespace Table {

void CConnections::Clear()
{
    m_at = 0;
    m_count = 0;
    m_cells.clear();
    m_sizes.clear();
    m_merges.clear();
}

void CConnections::SaveColumns(const CTable& table, int at, int count)
{
    Save(table, at, count, true);
}

void CConnections::SaveRows(const CTable& table, int at, int count)
{
    Save(table, at, count, false);
}

void CConnections::Save(const CTable& table, int at, int count, bool columns)
{
    Clear();
    const int lim = columns ? table.GetLimX() : table.GetLimY();
    if (at < 0 || count <= 0 || at + count > lim)
        return;
    m_columns = columns;
    m_at = at;
    m_count = count;
    m_merges = table.GetMerges();
    const int across = columns ? table.GetLimY() : table.GetLimX();
    for (int i = at; i < at + count; ++i) {
        m_sizes.push_back(columns ? table.GetColWidth(i) : table.GetRowHeight(i));
        std::vector<Kernel::CPtr<CCell>> line;
        for (int j = 0; j <= across; ++j)
            line.emplace_back(columns ? table.GetCell(i, j) : table.GetCell(j, i));
        m_cells.push_back(std::move(line));
    }
}

bool CConnections::Reconnect(CTable& table) const
{
    if (m_count == 0)
        return false;
    const int lim = m_columns ? table.GetLimX() : table.GetLimY();
    const int across = m_columns ? table.GetLimY() : table.GetLimX();
    if (m_at + m_count > lim || static_cast<int>(m_cells.front().size()) != across + 1)
        return false;
    for (int i = 0; i < m_count; ++i) {
        const int line = m_at + i;
        for (int j = 0; j <= across; ++j)
            if (m_cells[static_cast<size_t>(i)][static_cast<size_t>(j)]) {
                if (m_columns)
                    table.ExchangeCell(line, j, m_cells[static_cast<size_t>(i)][static_cast<size_t>(j)]);
                else
                    table.ExchangeCell(j, line, m_cells[static_cast<size_t>(i)][static_cast<size_t>(j)]);
            }
        if (m_columns)
            table.SetColWidth(line, m_sizes[static_cast<size_t>(i)]);
        else
            table.SetRowHeight(line, m_sizes[static_cast<size_t>(i)]);
    }
    table.SetMerges(m_merges);
    return true;
}

} // namespace Table
