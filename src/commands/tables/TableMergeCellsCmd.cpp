#include "commands/tables/TableMergeCellsCmd.h"

#include "objects/tables/CTableProxy.h"

void TableMergeCellsCmd::Apply()
{
    NotifyViews(kHintBefore);
    SaveCellStates();
    // The engine gathers the covered cells' texts into the first cell.
    if (CTableProxy* table = GetTable())
        table->SetRangeBreaks(GetRange(), m_merge);
    RefreshTableObject();
    NotifyViews(kHintAfter);
    NotifyViews(kHintChanged);
}
