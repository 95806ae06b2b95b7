#pragma once
// The states of a range of cells, with the table's boundary positions and
// merged cells, kept before a change and put back by Restore.
#include "platform/table/CRange.h"
#include "platform/table/CUndoCells.h"

#include <optional>
#include <vector>

namespace Table {

class CTable;

class CCellStates {
public:
    void Clear();
    void Save(CTable& table, const CRange& range);
    // The kept cells go back in; positions and merged cells too while the
    // table has the size it had. False when nothing was kept.
    bool Restore(CTable& table);
    bool IsEmpty() const { return !m_cells.has_value(); }

private:
    std::optional<CUndoCells> m_cells;
    std::vector<int> m_posX;
    std::vector<int> m_posY;
    std::vector<CRange> m_merges;
};

} // namespace Table
