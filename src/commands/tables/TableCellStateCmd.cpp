#include "commands/tables/TableCellStateCmd.h"

#include "commands/CCmdCapture.h"
#include "objects/tables/CTableProxy.h"

void TableCellStateCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    BeginTableChange();
    Apply();
    EndTableChange();
}

void TableCellStateCmd::Undo()
{
    UndoTableChange();
    if (CTableProxy* table = GetTable())
        m_cellStates.Restore(*table);
    RefreshTableObject(false);
    NotifyCmdCapturesEndGroup();
}

void TableCellStateCmd::Redo()
{
    RedoTableChange();
    Apply();
    NotifyCmdCapturesEndGroup();
}

Table::CRange TableCellStateCmd::GetRange() const
{
    return m_range.x0 < 0 ? GetTableRange() : m_range;
}

void TableCellStateCmd::SaveCellStates()
{
    m_cellStates.Clear();
    if (CTableProxy* table = GetTable())
        m_cellStates.Save(*table, GetRange());
}

void TableCellStateCmd::ForEachCell(const std::function<void(Table::CCell&)>& change) const
{
    const CTableProxy* table = GetTable();
    if (!table)
        return;
    const Table::CRange range = GetRange() & table->GetRange();
    for (int y = range.y0; y < range.y1; ++y)
        for (int x = range.x0; x < range.x1; ++x)
            if (Table::CCell* cell = table->GetCell(x, y))
                change(*cell);
}
