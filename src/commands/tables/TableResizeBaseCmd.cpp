#include "commands/tables/TableResizeBaseCmd.h"

#include "commands/CCmdCapture.h"
#include "objects/tables/CTableProxy.h"

void TableResizeBaseCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    KeepPositions();
    TableCellStateCmd::DoSelection(selection);
}

void TableResizeBaseCmd::Redo()
{
    RedoTableChange();
    ReplayKeepingPositions([this] { Apply(); });
    NotifyCmdCapturesEndGroup();
}

void TableResizeBaseCmd::Undo()
{
    UndoTableChange();
    NotifyViews(kHintBefore);
    ReplayKeepingPositions([this] {
        if (m_savedSizes)
            SetSizes(*m_savedSizes);
    });
    RefreshTableObject(false);
    NotifyViews(kHintAfter);
    NotifyViews(kHintChanged);
    NotifyCmdCapturesEndGroup();
}

void TableResizeBaseCmd::SaveSizes()
{
    if (!m_savedSizes)
        m_savedSizes = GetSizes();
}

std::vector<int> TableResizeBaseCmd::GetSizes() const
{
    std::vector<int> sizes;
    const CTableProxy* table = GetTable();
    if (!table)
        return sizes;
    const Table::CRange range = GetRange() & table->GetRange();
    for (int i = m_columns ? range.x0 : range.y0; i < (m_columns ? range.x1 : range.y1); ++i)
        sizes.push_back(m_columns ? table->GetColWidth(i) : table->GetRowHeight(i));
    return sizes;
}

void TableResizeBaseCmd::SetSizes(const std::vector<int>& sizes)
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    const Table::CRange range = GetRange() & table->GetRange();
    const int first = m_columns ? range.x0 : range.y0;
    const int end = m_columns ? range.x1 : range.y1;
    for (int i = first; i < end && static_cast<size_t>(i - first) < sizes.size(); ++i) {
        const int size = sizes[static_cast<size_t>(i - first)];
        if (m_columns)
            table->SetColWidth(i, size);
        else
            table->SetRowHeight(i, size);
    }
}

void TableResizeBaseCmd::ApplySizes(const std::vector<int>& sizes)
{
    SetSizes(sizes);
    RefreshTableObject();
    NotifyViews(kHintAfter);
    NotifyViews(kHintChanged);
}
