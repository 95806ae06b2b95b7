#pragma once
// Aligns the text of the cells of a range vertically (Table::CCell::VAlign).
#include "commands/tables/TableCellStateCmd.h"

class TableCellVAlignCmd : public TableCellStateCmd {
public:
    TableCellVAlignCmd(int align, const Table::CRange& range = kSelectedCells) : TableCellStateCmd(range), m_align(align) {}

    std::wstring GetDescription(int) const override { return L"Align Text Vertically"; }
    void Apply() override;

private:
    int m_align;
};
