#pragma once
// The base of the commands that size the columns (rows) of a range: the
// sizes before the first application are kept and put back on undo.
#include "commands/tables/TableCellStateCmd.h"

#include <optional>
#include <vector>

class TableResizeBaseCmd : public TableCellStateCmd {
public:
    TableResizeBaseCmd(bool columns, const Table::CRange& range) : TableCellStateCmd(range), m_columns(columns) {}

    // Undo and redo also put back the rows (columns) that grew for the
    // change: every position is kept as it was before and after.
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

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
