#pragma once
// Empties the cells of a range: their text, or with `all` their format too.
// An empty range stands for the selection's cells when the command first
// runs.
#include "commands/tables/TableSelectionCmd.h"

class TableClearCmd : public TableSelectionCmd {
public:
    explicit TableClearCmd(bool all, const Table::CRange& range = {}) : m_all(all), m_range(range) {}

    std::wstring GetDescription(int) const override
    {
        return m_all ? L"Clear Cell Text & Formatting" : L"Clear Cell Text";
    }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override { Undo(); }

private:
    bool m_all;
    Table::CRange m_range;
};
