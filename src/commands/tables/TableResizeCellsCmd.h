#pragma once
// Moves one column (row) boundary, as a drag of it does; with keep-next the
// boundary after it stays, so only the column (row) between them changes.
#include "commands/tables/TableSelectionCmd.h"

class TableResizeCellsCmd : public TableSelectionCmd {
public:
    TableResizeCellsCmd(bool columns, int index, int newPos, bool keepNext)
        : m_columns(columns), m_keepNext(keepNext), m_index(index), m_newPos(newPos)
    {
    }

    std::wstring GetDescription(int) const override { return m_columns ? L"Column Width" : L"Row Height"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Apply();
    void SetPos(int index, int pos) const;

    bool m_columns;
    bool m_keepNext;
    int m_index;
    int m_newPos;
    int m_oldPos = 0;
    int m_oldNextPos = 0;
};
