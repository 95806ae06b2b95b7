#include "commands/tables/TableInsertDeleteCmd.h"

#include "commands/CCmdCapture.h"
#include "document/Selection.h"
#include "objects/tables/CTableProxy.h"

#include <algorithm>

std::wstring TableInsertDeleteCmd::GetDescription(int) const
{
    if (m_columns)
        return m_isDelete ? L"Delete Table Columns" : L"Insert Table Columns";
    return m_isDelete ? L"Delete Table Rows" : L"Insert Table Rows";
}

void TableInsertDeleteCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    KeepPositions();
    BeginChange();
    NotifyViews(kHintBefore);
    m_done = m_isDelete ? DeleteFromSelection() : Insert();
    After();
    EndChange();
}

void TableInsertDeleteCmd::Undo()
{
    Replay(m_isDelete);
}

void TableInsertDeleteCmd::Redo()
{
    Replay(!m_isDelete);
}

void TableInsertDeleteCmd::Replay(bool reinsert)
{
    if (!m_done)
        return;
    if (m_columns)
        reinsert == m_isDelete ? UndoTableChange() : RedoTableChange();
    NotifyViews(kHintBefore);
    ReplayKeepingPositions([this, reinsert] { reinsert ? Reinsert() : (void)Delete(); });
    After();
    if (m_columns)
        NotifyCmdCapturesEndGroup();
}

void TableInsertDeleteCmd::BeginChange()
{
    if (m_columns)
        BeginTableChange();
}

void TableInsertDeleteCmd::EndChange()
{
    if (m_columns)
        EndTableChange();
}

void TableInsertDeleteCmd::After()
{
    NotifyViews(kHintAfter);
    NotifyViews(kHintChanged);
}

bool TableInsertDeleteCmd::InsertLines(CTableProxy& table) const
{
    if (m_columns)
        return table.InsX(m_position, m_count);
    if (!table.InsY(m_position, m_count))
        return false;
    // The new rows grow with their text at once.
    table.AllowForGrowthY(m_position, m_position + m_count);
    return true;
}

bool TableInsertDeleteCmd::Insert()
{
    CTableProxy* table = GetTable();
    const Table::CRange range = GetTableRange();
    if (!table || range.IsEmpty() || m_count <= 0)
        return false;
    // The caret is in the first selected cell.
    m_caretX = range.x0;
    m_caretY = range.y0;
    if (m_position < 0) {
        // Beside the whole merged block: merged cells are never split.
        if (m_before)
            m_position = table->GetBreakEnd(range.x0, range.y0, m_columns ? Table::CCell::kLeft : Table::CCell::kTop);
        else
            m_position = table->GetBreakEnd(range.x1 - 1, range.y1 - 1,
                                            m_columns ? Table::CCell::kRight : Table::CCell::kBottom) + 1;
    }
    (m_columns ? m_caretX : m_caretY) = m_position;
    if (!InsertLines(*table))
        return false;
    RefreshTableObject();
    SelectCaret();
    return true;
}

void TableInsertDeleteCmd::Reinsert()
{
    CTableProxy* table = GetTable();
    if (!table || m_count <= 0 || !InsertLines(*table))
        return;
    m_connections.Reconnect(*table);
    RefreshTableObject(false);
    SelectCaret();
}

bool TableInsertDeleteCmd::Delete()
{
    CTableProxy* table = GetTable();
    const int lim = table ? (m_columns ? table->GetLimX() : table->GetLimY()) : 0;
    // A table keeps at least one column and one row.
    if (!table || m_count <= 0 || m_position < 0 || m_position + m_count > lim || m_count >= lim)
        return false;
    if (m_columns) {
        m_connections.SaveColumns(*table, m_position, m_count);
        table->DelX(m_position, m_count);
    } else {
        m_connections.SaveRows(*table, m_position, m_count);
        table->DelY(m_position, m_count);
    }
    RefreshTableObject(false);
    // The caret stays inside the table.
    m_caretX = std::clamp(m_caretX, 0, table->GetLimX() - 1);
    m_caretY = std::clamp(m_caretY, 0, table->GetLimY() - 1);
    SelectCaret();
    return true;
}

bool TableInsertDeleteCmd::DeleteFromSelection()
{
    const Table::CRange range = GetTableRange();
    if (range.IsEmpty())
        return false;
    m_caretX = range.x0;
    m_caretY = range.y0;
    if (m_position < 0)
        m_position = m_columns ? range.x0 : range.y0;
    if (m_count < 0)
        m_count = m_columns ? range.Width() : range.Height();
    return Delete();
}

void TableInsertDeleteCmd::SelectCaret()
{
    if (!GetNotifyViews())
        return;
    const Table::CRange caret(m_caretX, m_caretY, m_caretX + 1, m_caretY + 1);
    if (Table::CRange* cells = GetSelectedCells())
        *cells = caret;
    SelectCellRange(kHintSelectCells, caret);
}
