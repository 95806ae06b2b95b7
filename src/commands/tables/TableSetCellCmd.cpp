#include "commands/tables/TableSetCellCmd.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "document/Selection.h"

TableSetCellCmd::TableSetCellCmd(Kernel::CPtr<Table::CCell> source, const Table::CRange& range)
    : m_source(std::move(source)), m_range(range)
{
}

TableSetCellCmd::~TableSetCellCmd() = default;

std::wstring TableSetCellCmd::ColumnTag(int column)
{
    std::wstring tag;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        tag.insert(tag.begin(), static_cast<wchar_t>(L'A' + (n - 1) % 26));
    return tag;
}

std::wstring TableSetCellCmd::GetDescription(int) const
{
    const Selection* selection = GetSelection();
    if (!selection || !dynamic_cast<TableObject*>(selection->GetObjectAt(0)))
        return {};
    const Table::CRange range = m_range.IsEmpty() ? GetTableRange() : m_range;
    return L"Edit Cell " + ColumnTag(range.x0) + std::to_wstring(range.y0 + 1);
}

void TableSetCellCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    if (!m_source)
        return;
    ChangeCells(m_range, [this](CTableProxy& table, const Table::CRange& range) {
        const Table::CRange r = range & table.GetRange();
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                if (Table::CCell* cell = table.GetCell(x, y); cell && cell != m_source.get())
                    cell->Paste(*m_source, Table::CCell::kPasteText | Table::CCell::kPasteFormat);
    });
    // Only the first run needs it.
    m_source = nullptr;
}

void TableSetCellCmd::Undo()
{
    SwapCellsAndRefresh();
}
