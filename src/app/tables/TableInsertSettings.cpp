#include "app/tables/TableInsertSettings.h"

#include "platform/table/CTable.h"

int TableInsertSettings::InsertIndex(const Table::CRange& selected) const
{
    if (insertRows)
        return position == kAfter ? selected.y1 : selected.y0;
    return position == kAfter ? selected.x1 : selected.x0;
}

Table::CRange TableInsertSettings::InsertedRange(const Table::CRange& selected, int limX, int limY) const
{
    const int at = InsertIndex(selected);
    if (insertRows)
        return {0, at, limX, at + count};
    return {at, 0, at + count, limY};
}

bool TableInsertSettings::ApplyTo(Table::CTable& table, const Table::CRange& selected) const
{
    if (!IsValidCount(count) || selected.IsEmpty() || !table.GetRange().Contains(selected))
        return false;
    const int at = InsertIndex(selected);
    return insertRows ? table.InsY(at, count) : table.InsX(at, count);
}
