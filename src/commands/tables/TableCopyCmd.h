#pragma once
// Copies the selected cells to the clipboard as text: a line per row, the
// cells of a row separated by tabs. Recorded on the undo stack; undo
// changes nothing.
#include "commands/tables/TableSelectionCmd.h"

namespace Table {
class CTable;
}

class TableCopyCmd : public TableSelectionCmd {
public:
    std::wstring GetDescription(int) const override { return L"Copy Table Cells"; }
    void DoSelection(Selection& selection) override;
    void Undo() override {}
    void Redo() override;

    // The text of the range's cells; line ends inside a cell become spaces,
    // so every line stays one row. The covered cells of a merged one are
    // empty fields.
    static std::wstring TabbedText(const Table::CTable& table, const Table::CRange& range);
};
