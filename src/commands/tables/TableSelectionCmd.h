#pragma once
// The base of every table command: it works on the one table object of its
// selection, on a range of its cells. It keeps a right-to-left table's
// right edge in place when a change alters the table's width, fits the
// object to its table after a change, and sends the table hints.
#include "commands/SelectionCmd.h"
#include "platform/kernel/CRefCount.h"
#include "platform/table/CRange.h"
#include "platform/table/CUndoCells.h"

#include <functional>
#include <optional>
#include <vector>

class CTableProxy;
class TableObject;

class TableSelectionCmd : public SelectionCmd {
public:
    // Update hints: before and after a change, after a change of size or
    // content, and (with a cell range) the cells to select.
    static constexpr int kHintBefore = 6;
    static constexpr int kHintAfter = 7;
    static constexpr int kHintChanged = 17;
    static constexpr int kHintSelectCells = 37;

    TableSelectionCmd();
    ~TableSelectionCmd() override;

    // The copy always has a table-cell range.
    void SetSelection(const Selection& selection) override;

    // The selection's single object when it is a table object.
    TableObject* GetTableObject() const;
    CTableProxy* GetTable() const;
    // The selection's table-cell range (empty before SetSelection).
    Table::CRange GetTableRange() const;
    // The selection's own range, to move the cell selection with it.
    Table::CRange* GetSelectedCells() const;

protected:
    // Bracket a change that may alter the table's width.
    void BeginTableChange();
    void EndTableChange();
    void RedoTableChange();
    void UndoTableChange();
    // Fits the object to its table and composes it again; without `grow`
    // (undo and redo putting sizes back) no row grows for its text.
    void RefreshTableObject(bool grow = true);
    // Moves the table object across its spread.
    void MoveTableObject(int dx) const;
    // Sends the hint with the range as its object, whatever the notify flag.
    void SelectCellRange(int hint, const Table::CRange& range) const;

    // The cell-snapshot undo: the cells a change will touch are stored, and
    // one swap puts them back and keeps the replaced ones, so the same call
    // serves undo and redo.
    void ClearCells() { m_snapshot.reset(); }
    void StoreCells(const Table::CRange& range);
    void SwapCells();
    // The first run of a content change: an empty range becomes the
    // selection's cells; their cells are stored, the change made, the
    // object refreshed, with hints 6, 7 and 17.
    void ChangeCells(Table::CRange& range, const std::function<void(CTableProxy&, const Table::CRange&)>& change);
    // Undo and redo of such a change.
    void SwapCellsAndRefresh();
    // Commands whose undo and redo redo the change in reverse (moving cells,
    // inserting and deleting): the positions before the first run are kept,
    // and each replay puts the kept ones back and keeps those it leaves, so
    // rows that grew for moved cells shrink back.
    void KeepPositions();
    void ReplayKeepingPositions(const std::function<void()>& change);

private:
    std::optional<Table::CUndoCells> m_snapshot;
    std::vector<int> m_keptPosX;
    std::vector<int> m_keptPosY;
    int m_savedWidth = 0;
    // How far the table object was moved across to keep its right edge.
    int m_shift = 0;
};
