#pragma once
// The cells of whole columns (rows) taken out of a table, with their sizes
// and the merged cells as they were, so that the very cells can go back
// where they were once as many plain columns (rows) are inserted there.
#include "platform/kernel/CRefCount.h"
#include "platform/table/CRange.h"

#include <vector>

namespace Table {

class CCell;
class CTable;

class CConnections {
public:
    void Clear();
    // Before columns [at, at + count) (rows) are deleted.
    void SaveColumns(const CTable& table, int at, int count);
    void SaveRows(const CTable& table, int at, int count);
    // After as many plain columns (rows) were inserted at the same place:
    // the kept cells take their places, with their sizes and the merged
    // cells. False when nothing was kept or the table does not fit.
    bool Reconnect(CTable& table) const;
    bool IsEmpty() const { return m_count == 0; }
    int GetCount() const { return m_count; }
    int GetPosition() const { return m_at; }

private:
    void Save(const CTable& table, int at, int count, bool columns);

    bool m_columns = true;
    int m_at = 0;
    int m_count = 0;
    // [line][cell along it], boundary cell included.
    std::vector<std::vector<Kernel::CPtr<CCell>>> m_cells;
    std::vector<int> m_sizes;
    std::vector<CRange> m_merges;
};

} // namespace Table
