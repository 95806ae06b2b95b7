#include "commands/tables/TableCopyCmd.h"

#include "objects/tables/CTableProxy.h"
#include "text/commands/TextClipboard.h"

std::wstring TableCopyCmd::TabbedText(const Table::CTable& table, const Table::CRange& range)
{
    std::wstring text;
    const Table::CRange r = range & table.GetRange();
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            if (x > r.x0)
                text += L'\t';
            const Table::CCell* cell = table.GetCell(x, y);
            if (!cell || cell->IsBrokenInto())
                continue;
            for (wchar_t c : cell->GetText())
                text += c == L'\t' || c == L'\n' || c == L'\r' || c == Story::CStory::kParagraphEnd ? L' ' : c;
        }
        text += L'\n';
    }
    return text;
}

void TableCopyCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void TableCopyCmd::Redo()
{
    const CTableProxy* table = GetTable();
    if (!table || GetTableRange().IsEmpty())
        return;
    Story::CStory::Fragment piece;
    piece.text = TabbedText(*table, GetTableRange());
    TextClipboard::Copy(piece);
}
