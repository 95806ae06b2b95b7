#include "commands/tables/TableResizeCellsCmd.h"

#include "commands/CCmdCapture.h"
#include "objects/tables/CTableProxy.h"

void TableResizeCellsCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    KeepPositions();
    BeginTableChange();
    Apply();
    EndTableChange();
}

void TableResizeCellsCmd::Redo()
{
    RedoTableChange();
    ReplayKeepingPositions([this] { Apply(); });
    NotifyCmdCapturesEndGroup();
}

void TableResizeCellsCmd::Undo()
{
    UndoTableChange();
    NotifyViews(kHintBefore);
    ReplayKeepingPositions([this] {
        SetPos(m_index, m_oldPos);
        if (m_keepNext)
            SetPos(m_index + 1, m_oldNextPos);
    });
    RefreshTableObject(false);
    NotifyViews(kHintAfter);
    NotifyViews(kHintChanged);
    NotifyCmdCapturesEndGroup();
}

void TableResizeCellsCmd::Apply()
{
    NotifyViews(kHintBefore);
    if (const CTableProxy* table = GetTable()) {
        m_oldPos = m_columns ? table->GetPosX(m_index) : table->GetPosY(m_index);
        m_oldNextPos = m_columns ? table->GetPosX(m_index + 1) : table->GetPosY(m_index + 1);
    }
    SetPos(m_index, m_newPos);
    if (m_keepNext)
        SetPos(m_index + 1, m_oldNextPos);
    RefreshTableObject();
    NotifyViews(kHintAfter);
    NotifyViews(kHintChanged);
}

void TableResizeCellsCmd::SetPos(int index, int pos) const
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    if (m_columns)
        table->SetPosX(index, pos);
    else
        table->SetPosY(index, pos);
}
