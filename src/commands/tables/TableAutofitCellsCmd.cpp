#include "commands/tables/TableAutofitCellsCmd.h"

#include "objects/tables/CTableProxy.h"

#include <algorithm>

void TableAutofitCellsCmd::Apply()
{
    NotifyViews(kHintBefore);
    SaveSizes();
    CTableProxy* table = GetTable();
    if (!table)
        return;
    const bool columns = IsColumns();
    const Table::CRange range = GetRange() & table->GetRange();
    // Along: the columns being fitted (rows for rows); across: the lines walked.
    const int first = columns ? range.x0 : range.y0;
    const int end = columns ? range.x1 : range.y1;
    const int acrossFirst = columns ? range.y0 : range.x0;
    const int acrossEnd = columns ? range.y1 : range.x1;
    const int lim = columns ? table->GetLimX() : table->GetLimY();
    auto cellAt = [&](int along, int across) { return columns ? table->GetCell(along, across) : table->GetCell(across, along); };
    // The last column (row) of the merged cell holding the cell.
    auto runEnd = [&](int along, int across) {
        return columns ? table->GetBreakEnd(along, across, Table::CCell::kRight)
                       : table->GetBreakEnd(across, along, Table::CCell::kBottom);
    };
    auto minSize = [&](Table::CCell& cell) { return columns ? cell.GetMinWidth() : cell.GetMinHeight(); };
    auto currentSize = [&](int i) { return columns ? table->GetColWidth(i) : table->GetRowHeight(i); };

    std::vector<int> need(static_cast<size_t>(std::max(0, end - first)), 0);
    // Single cells.
    for (int a = acrossFirst; a < acrossEnd; ++a)
        for (int i = first; i < end;) {
            Table::CCell* cell = cellAt(i, a);
            const int last = std::min(runEnd(i, a), lim - 1);
            const int count = cell && last == i && !cell->IsBrokenInto() ? minSize(*cell) : 0;
            need[static_cast<size_t>(i - first)] = std::max(need[static_cast<size_t>(i - first)], count);
            i = std::max(last, i) + 1;
        }
    // Merged runs: the cell that starts one needs room across all its columns.
    for (int a = acrossFirst; a < acrossEnd; ++a)
        for (int i = first; i < end;) {
            const int last = std::min(runEnd(i, a), lim - 1);
            Table::CCell* cell = cellAt(i, a);
            if (last > i && cell && !cell->IsBrokenInto()) {
                const int wanted = minSize(*cell);
                int sum = 0;
                for (int j = i; j <= last; ++j)
                    sum += j < end ? need[static_cast<size_t>(j - first)] : currentSize(j);
                if (sum < wanted) {
                    const int share = (wanted - sum) / (last - i + 1);
                    for (int j = i; j <= std::min(last, end - 1); ++j)
                        need[static_cast<size_t>(j - first)] += share;
                }
            }
            i = std::max(last, i) + 1;
        }
    for (int& size : need)
        size = std::max(size, Table::CTable::kMinSize);
    ApplySizes(need);
}
