#include "commands/tables/TableCellDesignationCmd.h"

#include "platform/table/CCell.h"

void TableCellDesignationCmd::Apply()
{
    NotifyViews(kHintBefore);
    SaveCellStates();
    ForEachCell([this](Table::CCell& cell) {
        cell.SetDesignation(m_designation);
        cell.Uncompose();
    });
    NotifyViews(kHintAfter);
}
