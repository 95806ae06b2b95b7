#pragma once
// Copies the first row of a range down over its other rows ("Fill Down"),
// or its first column right over the other columns ("Fill Right").
#include "commands/tables/TableSelectionCmd.h"

namespace Table {
class CTable;
}

class TableFillCmd : public TableSelectionCmd {
public:
    explicit TableFillCmd(bool down, const Table::CRange& range = {}) : m_range(range), m_down(down) {}

    // Whether the range has cells past its first row (column) to fill, its
    // first merged cell counting as the first row (column).
    static bool CanFill(const Table::CTable& table, const Table::CRange& range, bool down);

    std::wstring GetDescription(int) const override { return m_down ? L"Fill Down" : L"Fill Right"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override { Undo(); }

private:
    Table::CRange m_range;
    bool m_down;
};
