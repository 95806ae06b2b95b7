#pragma once
// Gives the cells of a range a designation (the role a table format gives
// a cell: title, weekday, date, note...).
#include "commands/tables/TableCellStateCmd.h"

class TableCellDesignationCmd : public TableCellStateCmd {
public:
    TableCellDesignationCmd(int designation, const Table::CRange& range = kSelectedCells)
        : TableCellStateCmd(range), m_designation(designation)
    {
    }

    std::wstring GetDescription(int) const override { return L"Cell Designation"; }
    void Apply() override;

private:
    int m_designation;
};
