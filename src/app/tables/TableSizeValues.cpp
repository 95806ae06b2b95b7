#include "app/tables/TableSizeValues.h"

#include "platform/table/CTable.h"

#include <algorithm>

namespace {

// A column keeps room for its cells' side margins.
int NarrowestColumn(const Table::CTable& table)
{
    int least = Table::CTable::kMinSize;
    for (const Table::CCell* cell : table.GetCells())
        least = std::max(least, cell->GetMargin().left + cell->GetMargin().right);
    return least;
}

bool InTable(const Table::CTable& table, const Table::CRange& range)
{
    return !range.IsEmpty() && table.GetRange().Contains(range);
}

} // namespace

bool TableSizeValues::ForRange(Table::CTable& table, const Table::CRange& range, bool columns, TableSizeValues& out)
{
    if (!InTable(table, range))
        return false;
    out.minimum = columns ? NarrowestColumn(table) : table.GetMinRowHeight(range.y0);
    out.value = columns ? table.GetColWidth(range.x0) : table.GetRowHeight(range.y0);
    return true;
}

bool TableSizeValues::ApplyTo(Table::CTable& table, const Table::CRange& range, bool columns, int size)
{
    if (!InTable(table, range) || size < 1)
        return false;
    if (columns) {
        const int width = std::max(size, NarrowestColumn(table));
        for (int x = range.x0; x < range.x1; ++x)
            table.SetColWidth(x, width);
    } else {
        for (int y = range.y0; y < range.y1; ++y)
            table.SetRowHeight(y, std::max(size, table.GetMinRowHeight(y)));
    }
    return true;
}
