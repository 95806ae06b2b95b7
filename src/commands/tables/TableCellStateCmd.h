#pragma once
// The base of table commands that change something of every cell of a
// range and are undone by putting the cells' saved states back. A range
// whose x0 is negative stands for the selection's cell range at each use.
#include "commands/tables/TableSelectionCmd.h"
#include "platform/table/CCellStates.h"

#include <functional>

namespace Table {
class CCell;
}

class TableCellStateCmd : public TableSelectionCmd {
public:
    // The selection's cell range, whatever it is when the command runs.
    static constexpr Table::CRange kSelectedCells{-1, -1, -1, -1};

    explicit TableCellStateCmd(const Table::CRange& range) : m_range(range) {}

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
    // Changes the cells (saving their states first).
    virtual void Apply() = 0;

    Table::CRange GetRange() const;

protected:
    void SaveCellStates();
    // Every cell of the range, rows outer; missing cells skipped.
    void ForEachCell(const std::function<void(Table::CCell&)>& change) const;

private:
    Table::CCellStates m_cellStates;
    Table::CRange m_range;
};
