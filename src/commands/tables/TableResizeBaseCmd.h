#pragma once
// The base of the commands that size the columns (rows) of a range: the
// sizes before the first application are kept and put back on undo.
#include "commands/tables/TableCellStateCmd.h"

#include <optional>
#include <vector>

class TableResizeBaseCmd : public TableCellStateCmd {
public:
    TableResizeBaseCmd(bool columns, const Table::CRange& range) : TableCellStateCmd(range), m_columns(columns) {}

    void Undo() override;

protected:
    bool IsColumns() const { return m_columns; }
    // Only the first call keeps the sizes.
    void SaveSizes();
    // Sizes of the range's columns (rows) in order.
    std::vector<int> GetSizes() const;
    void SetSizes(const std::vector<int>& sizes);
    // hint 6, SaveSizes, the sizes, refresh, hints 7 and 17.
    void ApplySizes(const std::vector<int>& sizes);

private:
    bool m_columns;
    std::optional<std::vector<int>> m_savedSizes;
};
