#pragma once
// Lays a character-attribute change over the whole text of every cell of a
// range.
#include "commands/tables/TableCellStateCmd.h"
#include "platform/story/CGlyphAttsDelta.h"

class TableCellApplyGlyphDeltaCmd : public TableCellStateCmd {
public:
    TableCellApplyGlyphDeltaCmd(const Story::CGlyphAttsDelta& change, const Table::CRange& range = kSelectedCells)
        : TableCellStateCmd(range), m_change(change)
    {
    }

    std::wstring GetDescription(int) const override { return L"Format Cells"; }
    void Apply() override;

private:
    Story::CGlyphAttsDelta m_change;
};
