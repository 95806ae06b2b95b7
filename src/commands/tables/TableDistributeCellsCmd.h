#pragma once
// Spreads the total width (height) of a range's columns (rows) evenly over
// them; the remainder of the division is dropped.
#include "commands/tables/TableResizeBaseCmd.h"

class TableDistributeCellsCmd : public TableResizeBaseCmd {
public:
    explicit TableDistributeCellsCmd(bool columns, const Table::CRange& range = kSelectedCells)
        : TableResizeBaseCmd(columns, range)
    {
    }

    std::wstring GetDescription(int) const override { return IsColumns() ? L"Distribute Columns" : L"Distribute Rows"; }
    void Apply() override;
};
