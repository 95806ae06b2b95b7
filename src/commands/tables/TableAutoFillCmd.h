#pragma once
// QuickFill: the selection's cells dragged over a target range by their
// fill handle; number series continue when `series` is set (the tool clears
// it while Shift is held). The dragged range becomes the selection.
#include "commands/tables/TableSelectionCmd.h"

namespace Table {
class CTable;
}

class TableAutoFillCmd : public TableSelectionCmd {
public:
    TableAutoFillCmd(const Table::CRange& target, bool series) : m_target(target), m_series(series) {}

    // What the tool asks before making the command.
    static bool CanAutoFill(const Table::CTable& table, const Table::CRange& source, const Table::CRange& target,
                            bool series);

    std::wstring GetDescription(int) const override { return L"QuickFill"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override { Undo(); }

private:
    void Finish(bool grow);

    Table::CRange m_target;
    bool m_series;
};
