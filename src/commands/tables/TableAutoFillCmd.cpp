#include "commands/tables/TableAutoFillCmd.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "platform/table/CAutoFill.h"

bool TableAutoFillCmd::CanAutoFill(const Table::CTable& table, const Table::CRange& source, const Table::CRange& target,
                                   bool series)
{
    return Table::CAutoFill::CanPerformFill(table, source, target, series);
}

void TableAutoFillCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    TableObject* object = GetTableObject();
    if (!object || !object->GetDocument())
        return;
    CTableProxy& table = *object->GetTable();
    const Table::CRange source = GetTableRange();
    ClearCells();
    NotifyViews(kHintBefore);
    StoreCells(Table::CAutoFill::GetAffectedRange(m_target, source));
    Table::CAutoFill(table).FillTo(m_target, source, m_series);
    Finish(true);
}

void TableAutoFillCmd::Undo()
{
    NotifyViews(kHintBefore);
    SwapCells();
    Finish(false);
}

void TableAutoFillCmd::Finish(bool grow)
{
    RefreshTableObject(grow);
    NotifyViews(kHintAfter);
    if (!m_target.IsEmpty() && GetNotifyViews()) {
        if (Table::CRange* cells = GetSelectedCells())
            *cells = m_target;
        SelectCellRange(kHintSelectCells, m_target);
    }
}
