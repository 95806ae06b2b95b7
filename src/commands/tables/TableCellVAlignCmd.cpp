#include "commands/tables/TableCellVAlignCmd.h"

#include "platform/table/CCell.h"

void TableCellVAlignCmd::Apply()
{
    NotifyViews(kHintBefore);
    SaveCellStates();
    ForEachCell([this](Table::CCell& cell) { cell.SetVAlignType(m_align); });
    NotifyViews(kHintAfter);
}
