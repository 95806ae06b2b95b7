#pragma once
// The look of a range of cells (and, when asked, of the table object's own
// fill), to put back on the same cells or to lay as a repeating pattern
// over another range.
#include "objects/tables/TableCellAttribute.h"
#include "platform/table/CRange.h"

#include <memory>
#include <vector>

class TableObject;

class TableCellAttributes {
public:
    TableCellAttributes() = default;
    TableCellAttributes(const TableObject& object, const Table::CRange& range, bool withText, bool withFragments,
                        bool withObjectFill, bool forceBorders);

    // Replaces the range and flags and appends a snapshot per cell, rows
    // outer; with `withObjectFill` keeps a copy of the object's fill.
    void Capture(const TableObject& object, const Table::CRange& range, bool withText, bool withFragments,
                 bool withObjectFill, bool forceBorders);
    // The snapshots on the cells they were taken from, in the same order;
    // the kept fill back on the object.
    void Restore(TableObject& object) const;
    // The snapshots over the range (columns outer when `columnMajor`), from
    // the first again when they run out.
    void ApplyToRange(TableObject& object, const Table::CRange& range, bool columnMajor) const;

    const Table::CRange& GetRange() const { return m_range; }
    size_t size() const { return m_cells.size(); }

private:
    std::vector<std::unique_ptr<TableCellAttribute>> m_cells;
    Table::CRange m_range;
    std::unique_ptr<OrvelGDI::CFill> m_objectFill;
    bool m_withText = false;
    bool m_withFragments = false;
    bool m_withObjectFill = false;
};
