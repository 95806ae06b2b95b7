#pragma once
// The shared work of inserting and deleting whole columns or rows: the
// place comes from the selection when none is given, deleted cells are
// kept (with their sizes and the merged cells) so that undo puts the very
// cells back, and the caret cell is selected afterwards.
#include "commands/tables/TableSelectionCmd.h"
#include "platform/table/CConnections.h"

class TableInsertDeleteCmd : public TableSelectionCmd {
public:
    // A negative count or position is taken from the selection.
    TableInsertDeleteCmd(bool columns, bool isDelete, int count, int position, bool before)
        : m_columns(columns), m_isDelete(isDelete), m_before(before), m_count(count), m_position(position)
    {
    }

    std::wstring GetDescription(int) const override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    // The table tool's drag of the table's edge changes a live command
    // between an undo and a redo. Insertion answers whether any remain.
    bool DecrementCount() { return --m_count > 0; }
    void IncrementCount() { ++m_count; }
    void IncrementPosition() { ++m_position; }
    void DecrementPosition() { --m_position; }
    int GetCount() const { return m_count; }
    int GetPosition() const { return m_position; }

private:
    // Undo and redo: the lines put back or taken out again.
    void Replay(bool reinsert);
    bool Insert();
    void Reinsert();
    // False when the table could not take the change (nothing changed).
    bool Delete();
    bool DeleteFromSelection();
    bool InsertLines(CTableProxy& table) const;
    void SelectCaret();
    void Before();
    void After();
    // Columns change the table's width; rows never do.
    void BeginChange();
    void EndChange();

    bool m_columns;
    bool m_isDelete;
    bool m_before;
    int m_count;
    int m_position;
    Table::CConnections m_connections;
    // The first run changed the table: only then do undo and redo.
    bool m_done = false;

    int m_caretX = 0;
    int m_caretY = 0;
};
