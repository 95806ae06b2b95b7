#pragma once
// Writes a cell edited in place into every cell of a range: its text and
// format. An empty range stands for the selection's cells.
#include "commands/tables/TableSelectionCmd.h"
#include "platform/kernel/CRefCount.h"

namespace Table {
class CCell;
}

class TableSetCellCmd : public TableSelectionCmd {
public:
    TableSetCellCmd(Kernel::CPtr<Table::CCell> source, const Table::CRange& range = {});
    ~TableSetCellCmd() override;

    // A silent command sends no hints (the table tool's pending edit).
    void SetSilent(bool silent) { SetNotifyViews(!silent); }
    // "Edit Cell A1": the range's first cell as the table names it.
    std::wstring GetDescription(int) const override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override { Undo(); }

    // "A" to "Z", then "AA"...; rows count from 1.
    static std::wstring ColumnTag(int column);

private:
    Kernel::CPtr<Table::CCell> m_source;
    Table::CRange m_range;
};
