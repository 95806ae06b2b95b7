#pragma once
// Sorts the rows of a table by up to three key columns, or its columns by
// up to three key rows, within the selected cells (the whole table when
// one cell is selected). Undo applies the inverse order.
#include "commands/tables/TableSelectionCmd.h"
#include "commands/tables/TableSortSettings.h"

#include <vector>

namespace Table {
class CTable;
}

class TableSortCmd : public TableSelectionCmd {
public:
    explicit TableSortCmd(TableSortSettings settings) : m_settings(std::move(settings)) {}

    std::wstring GetDescription(int) const override { return L"Sort"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    // The labels of the key lists: "Column A" (then "Column AA" past Z) or
    // "Row 0", or with a header the texts of the table's first
    // row (column).
    static std::vector<std::wstring> KeyLabels(const Table::CTable& table, bool byColumns, bool header);
    // The new order of every row (column) of the table: entry i is the
    // index of the row (column) that goes to place i.
    static std::vector<int> SortOrder(const Table::CTable& table, const Table::CRange& range,
                                      const TableSortSettings& settings);

private:
    void ApplyOrder(const std::vector<int>& order);

    TableSortSettings m_settings;
    std::vector<int> m_order;
    bool m_byColumns = true;
    int m_first = 0;
    int m_end = 0;
};
