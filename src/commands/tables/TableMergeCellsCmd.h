#pragma once
// Merges the cells of a range into one (their texts gathered into the first
// cell) or separates the merged cells inside it.
#include "commands/tables/TableCellStateCmd.h"

class TableMergeCellsCmd : public TableCellStateCmd {
public:
    TableMergeCellsCmd(bool merge, const Table::CRange& range = kSelectedCells) : TableCellStateCmd(range), m_merge(merge) {}

    std::wstring GetDescription(int) const override { return m_merge ? L"Merge Cells" : L"Separate Cells"; }
    void Apply() override;

private:
    bool m_merge;
};
