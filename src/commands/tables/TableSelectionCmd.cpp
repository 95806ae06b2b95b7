#include "commands/tables/TableSelectionCmd.h"

#include "commands/CCmdCapture.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/table/CRangeHint.h"

TableSelectionCmd::TableSelectionCmd() = default;
TableSelectionCmd::~TableSelectionCmd() = default;

void TableSelectionCmd::SetSelection(const Selection& selection)
{
    SelectionCmd::SetSelection(selection);
    if (GetSelection())
        const_cast<Selection*>(GetSelection())->EnsureTableRange();
}

TableObject* TableSelectionCmd::GetTableObject() const
{
    return dynamic_cast<TableObject*>(GetSingleObject());
}

CTableProxy* TableSelectionCmd::GetTable() const
{
    TableObject* object = GetTableObject();
    return object ? object->GetTable() : nullptr;
}

Table::CRange* TableSelectionCmd::GetSelectedCells() const
{
    return GetSelection() ? const_cast<Selection*>(GetSelection())->GetTableRange() : nullptr;
}

Table::CRange TableSelectionCmd::GetTableRange() const
{
    const Table::CRange* cells = GetSelectedCells();
    return cells ? *cells : Table::CRange();
}

void TableSelectionCmd::BeginTableChange()
{
    NotifyCmdCapturesBeginGroup();
    m_savedWidth = 0;
    if (const CTableProxy* table = GetTable(); table && table->GetBinding() != 0)
        m_savedWidth = table->GetBBox().Width();
}

void TableSelectionCmd::EndTableChange()
{
    const CTableProxy* table = GetTable();
    if (table && table->GetBinding() != 0 && GetNotifyViews()) {
        m_shift = m_savedWidth - table->GetBBox().Width();
        MoveTableObject(m_shift);
    }
    NotifyCmdCapturesEndGroup();
}

void TableSelectionCmd::RedoTableChange()
{
    NotifyCmdCapturesBeginGroup();
    MoveTableObject(m_shift);
}

void TableSelectionCmd::UndoTableChange()
{
    NotifyCmdCapturesBeginGroup();
    MoveTableObject(-m_shift);
}

void TableSelectionCmd::MoveTableObject(int dx) const
{
    TableObject* object = GetTableObject();
    if (!object || dx == 0)
        return;
    TransformInSpread(*object, O2DLtTranslate(dx, 0));
    object->InvalidateBounds();
    if (object->GetDocument())
        object->UpdateWrapOutline();
}

void TableSelectionCmd::RefreshTableObject(bool grow)
{
    TableObject* object = GetTableObject();
    if (!object)
        return;
    const CRect box = object->GetTable()->GetBBox();
    object->SetSize(CSize(box.Width(), box.Height()));
    if (!grow)
        object->HoldGrowth(true);
    object->Recompose();
    if (!grow)
        object->HoldGrowth(false);
    object->Invalidate(TableObject::kGrowInvalidate);
    if (object->GetDocument())
        object->UpdateWrapOutline();
}

void TableSelectionCmd::SelectCellRange(int hint, const Table::CRange& range) const
{
    const Selection* selection = GetSelection();
    if (!selection || !selection->GetDocument())
        return;
    Table::CRangeHint object(range);
    selection->GetDocument()->OnHint(hint, &object);
}

void TableSelectionCmd::StoreCells(const Table::CRange& range)
{
    m_snapshot.reset();
    if (CTableProxy* table = GetTable())
        m_snapshot.emplace(*table, range);
}

void TableSelectionCmd::SwapCells()
{
    if (m_snapshot)
        m_snapshot->Swap();
}

void TableSelectionCmd::ChangeCells(Table::CRange& range,
                                    const std::function<void(CTableProxy&, const Table::CRange&)>& change)
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    ClearCells();
    NotifyViews(kHintBefore);
    if (range.IsEmpty())
        range = GetTableRange();
    StoreCells(range);
    change(*table, range);
    RefreshTableObject();
    NotifyViews(kHintAfter);
    NotifyViews(kHintChanged);
}

void TableSelectionCmd::SwapCellsAndRefresh()
{
    NotifyViews(kHintBefore);
    SwapCells();
    RefreshTableObject(false);
    NotifyViews(kHintAfter);
    NotifyViews(kHintChanged);
}

void TableSelectionCmd::KeepPositions()
{
    if (const CTableProxy* table = GetTable()) {
        m_keptPosX = table->GetPositionsX();
        m_keptPosY = table->GetPositionsY();
    }
}

void TableSelectionCmd::ReplayKeepingPositions(const std::function<void()>& change)
{
    CTableProxy* table = GetTable();
    if (!table) {
        change();
        return;
    }
    std::vector<int> leftX = table->GetPositionsX();
    std::vector<int> leftY = table->GetPositionsY();
    change();
    if (table->SetPositions(m_keptPosX, m_keptPosY)) {
        RefreshTableObject(false);
        m_keptPosX = std::move(leftX);
        m_keptPosY = std::move(leftY);
    }
}
