#pragma once
// The cells of a range as they were, to put back: Swap puts the kept cells
// in and keeps the ones it took out, so the same call undoes and redoes.
// The table's column and row positions go with them (rows that grew for
// a text that is taken out again shrink back).
#include "platform/kernel/CRefCount.h"
#include "platform/table/CRange.h"

#include <vector>

namespace Table {

class CCell;
class CTable;

class CUndoCells {
public:
    // Copies of the cells of the range (boundary cells included when the
    // range reaches them).
    CUndoCells(CTable& table, const CRange& range);
    ~CUndoCells();
    void Swap();
    const CRange& GetRange() const { return m_range; }

private:
    CTable& m_table;
    CRange m_range;
    std::vector<Kernel::CPtr<CCell>> m_cells;
    std::vector<int> m_posX;
    std::vector<int> m_posY;
};

} // namespace Table
