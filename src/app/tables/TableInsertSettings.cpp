#include "app/tables/TableInsertSettings.h"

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
