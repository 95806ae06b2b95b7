#include "commands/tables/TablePasteCmd.h"

#include "commands/tables/TableDeleteColsCmd.h"
#include "commands/tables/TableDeleteRowsCmd.h"
#include "commands/tables/TableInsertColsCmd.h"
#include "commands/tables/TableInsertRowsCmd.h"
#include "document/Selection.h"
#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "platform/table/CImportFormatTabbedText.h"
#include "text/commands/TextClipboard.h"

namespace {

// The clipboard's text with its paragraph ends as line ends again.
std::optional<std::wstring> ClipboardText()
{
    std::optional<Story::CStory::Fragment> piece = TextClipboard::Paste();
    if (!piece)
        return std::nullopt;
    std::wstring text = piece->text;
    for (wchar_t& c : text)
        if (c == Story::CStory::kParagraphEnd)
            c = L'\n';
    return text;
}

} // namespace

void TablePasteCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    ClearCells();
    CTableProxy* table = GetTable();
    const std::optional<std::wstring> text = m_data ? m_data : ClipboardText();
    Table::CImportFormatTabbedText format;
    if (!table || !text || !format.SetData(*text))
        return;
    NotifyViews(kHintBefore);
    KeepPositions();
    m_savedSize = std::make_pair(table->GetLimX(), table->GetLimY());
    const Table::CRange selected = GetTableRange().IsEmpty() ? Table::CRange(0, 0, 1, 1) : GetTableRange();
    const int columns = selected.x0 + format.GetColumns();
    const int rows = selected.y0 + format.GetRows();
    if ((table->GetLimX() < columns || table->GetLimY() < rows) && (!m_askExpand || m_askExpand()))
        ResizeTableTo(columns, rows, true);
    const Table::CRange filled =
        Table::CRange(selected.x0, selected.y0, columns, rows) & table->GetRange();
    StoreCells(filled);
    format.InsertTabbedText(*table, filled);
    RefreshTableObject();
    if (!(filled == GetTableRange()) && GetNotifyViews()) {
        if (Table::CRange* cells = GetSelectedCells())
            *cells = filled;
        SelectCellRange(kHintSelectCells, filled);
    }
    NotifyViews(kHintAfter);
    NotifyViews(kHintChanged);
}

void TablePasteCmd::Undo()
{
    NotifyViews(kHintBefore);
    ReplayKeepingPositions([this] {
        SwapCells();
        SwapSize();
    });
    if (TableObject* object = GetTableObject())
        object->Invalidate(TableObject::kGrowInvalidate);
    RefreshTableObject(false);
    NotifyViews(kHintAfter);
}

void TablePasteCmd::Redo()
{
    NotifyViews(kHintBefore);
    ReplayKeepingPositions([this] {
        SwapSize();
        SwapCells();
    });
    RefreshTableObject(false);
    NotifyViews(kHintAfter);
}

void TablePasteCmd::SwapSize()
{
    const CTableProxy* table = GetTable();
    if (!table || !m_savedSize)
        return;
    const std::pair<int, int> now(table->GetLimX(), table->GetLimY());
    if (now == *m_savedSize)
        return;
    ResizeTableTo(m_savedSize->first, m_savedSize->second, false);
    m_savedSize = now;
}

void TablePasteCmd::ResizeTableTo(int columns, int rows, bool growOnly)
{
    const CTableProxy* table = GetTable();
    if (!table || !GetSelection())
        return;
    auto run = [this](TableSelectionCmd* command) {
        Kernel::CPtr<TableSelectionCmd> held(command);
        held->SetNotifyViews(false);
        Selection selection(*GetSelection());
        held->DoSelection(selection);
    };
    const int limX = table->GetLimX();
    if (limX < columns)
        run(new TableInsertColsCmd(columns - limX, limX, false));
    else if (!growOnly && columns < limX)
        run(new TableDeleteColsCmd(limX - columns, columns));
    const int limY = table->GetLimY();
    if (limY < rows)
        run(new TableInsertRowsCmd(rows - limY, limY, false));
    else if (!growOnly && rows < limY)
        run(new TableDeleteRowsCmd(limY - rows, rows));
}
