#include "commands/tables/TableClearCmd.h"

#include "objects/tables/CTableProxy.h"

void TableClearCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    ChangeCells(m_range, [this](CTableProxy& table, const Table::CRange& range) { table.Clear(range, m_all); });
}

void TableClearCmd::Undo()
{
    SwapCellsAndRefresh();
}
