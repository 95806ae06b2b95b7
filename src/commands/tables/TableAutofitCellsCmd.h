#pragma once
// Fits the columns (rows) of a range to their contents: each becomes as
// wide as its widest unmerged cell needs, and merged cells that still do
// not fit widen the columns they span by equal shares.
#include "commands/tables/TableResizeBaseCmd.h"

class TableAutofitCellsCmd : public TableResizeBaseCmd {
public:
    explicit TableAutofitCellsCmd(bool columns, const Table::CRange& range = kSelectedCells)
        : TableResizeBaseCmd(columns, range)
    {
    }

    std::wstring GetDescription(int) const override
    {
        return IsColumns() ? L"AutoFit Column(s) to Contents" : L"AutoFit Row(s) to Contents";
    }
    void Apply() override;
};
