#pragma once
// Sets every column (row) of a range to one width (height).
#include "commands/tables/TableResizeBaseCmd.h"

class TableResizeRangeCmd : public TableResizeBaseCmd {
public:
    TableResizeRangeCmd(bool columns, int size, const Table::CRange& range = kSelectedCells)
        : TableResizeBaseCmd(columns, range), m_size(size)
    {
    }

    std::wstring GetDescription(int) const override
    {
        return IsColumns() ? L"Set Column Width(s)" : L"Set Row Height(s)";
    }
    void Apply() override;

private:
    int m_size;
};
