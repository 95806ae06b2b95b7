#include "commands/tables/TableSortCmd.h"

#include "commands/CCmdCapture.h"
#include "commands/tables/TableSetCellCmd.h"
#include "commands/tables/TableSortCompare.h"
#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"

#include <algorithm>
#include <numeric>

std::vector<std::wstring> TableSortCmd::KeyLabels(const Table::CTable& table, bool byColumns, bool header)
{
    std::vector<std::wstring> labels;
    const int count = byColumns ? table.GetLimX() : table.GetLimY();
    for (int i = 0; i < count; ++i) {
        if (header) {
            const Table::CCell* cell = byColumns ? table.GetCell(i, 0) : table.GetCell(0, i);
            labels.push_back(cell ? cell->GetText() : std::wstring());
        } else if (byColumns) {
            labels.push_back(L"Column " + TableSetCellCmd::ColumnTag(i));
        } else {
            labels.push_back(L"Row " + std::to_wstring(i));
        }
    }
    return labels;
}

std::vector<int> TableSortCmd::SortOrder(const Table::CTable& table, const Table::CRange& range,
                                         const TableSortSettings& settings)
{
    const bool byColumns = settings.byColumns;
    const int n = byColumns ? table.GetLimY() : table.GetLimX();
    int lo = std::clamp(byColumns ? range.y0 : range.x0, 0, n);
    const int hi = std::clamp(byColumns ? range.y1 : range.x1, lo, n);
    if (settings.header)
        lo = std::min(lo + 1, hi);
    // The keys in use: up to the first one not chosen.
    std::vector<int> keys;
    const int keyLimit = byColumns ? table.GetLimX() : table.GetLimY();
    for (int key : settings.keys) {
        if (key < 0 || key >= keyLimit)
            break;
        keys.push_back(key);
    }
    std::vector<std::vector<const Table::CCell*>> cells(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        for (int key : keys)
            cells[static_cast<size_t>(i)].push_back(byColumns ? table.GetCell(key, i) : table.GetCell(i, key));
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    const TableSortCompare compare(settings.Flags(), settings.customOrder);
    // A merge sort: it stays within the list whatever the comparison answers.
    std::stable_sort(order.begin() + lo, order.begin() + hi, [&](int a, int b) {
        return compare.Precedes(cells[static_cast<size_t>(a)], cells[static_cast<size_t>(b)]);
    });
    return order;
}

void TableSortCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    NotifyCmdCapturesBeginGroup();
    const CTableProxy* table = GetTable();
    if (table) {
        Table::CRange range = GetTableRange();
        if (range.IsEmpty() || (range.Width() == 1 && range.Height() == 1))
            range = table->GetRange();
        m_byColumns = m_settings.byColumns;
        m_first = m_byColumns ? range.x0 : range.y0;
        m_end = m_byColumns ? range.x1 : range.y1;
        m_order = SortOrder(*table, range, m_settings);
        KeepPositions();
        ApplyOrder(m_order);
    }
    NotifyCmdCapturesEndGroup();
}

void TableSortCmd::Redo()
{
    NotifyCmdCapturesBeginGroup();
    ReplayKeepingPositions([this] { ApplyOrder(m_order); });
    NotifyCmdCapturesEndGroup();
}

void TableSortCmd::Undo()
{
    std::vector<int> inverse(m_order.size());
    for (size_t i = 0; i < m_order.size(); ++i)
        inverse[static_cast<size_t>(m_order[i])] = static_cast<int>(i);
    NotifyCmdCapturesBeginGroup();
    ReplayKeepingPositions([this, &inverse] { ApplyOrder(inverse); });
    NotifyCmdCapturesEndGroup();
}

void TableSortCmd::ApplyOrder(const std::vector<int>& order)
{
    TableObject* object = GetTableObject();
    if (!object || order.empty())
        return;
    NotifyViews(kHintBefore);
    CTableProxy& table = *object->GetTable();
    if (m_byColumns)
        table.SetRowOrder(order, m_first, m_end);
    else
        table.SetColumnOrder(order, m_first, m_end);
    object->Recompose();
    NotifyViews(kHintAfter);
}
