#include "commands/tables/TableFillCmd.h"

#include "objects/tables/CTableProxy.h"

bool TableFillCmd::CanFill(const Table::CTable& table, const Table::CRange& range, bool down)
{
    const Table::CRange r = range & table.GetRange();
    if (r.IsEmpty())
        return false;
    const Table::CRange first = table.GetMergedRange(r.x0, r.y0);
    return down ? first.y1 < r.y1 : first.x1 < r.x1;
}

void TableFillCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    ChangeCells(m_range, [this](CTableProxy& table, const Table::CRange& range) { table.Fill(range, m_down); });
}

void TableFillCmd::Undo()
{
    SwapCellsAndRefresh();
}
