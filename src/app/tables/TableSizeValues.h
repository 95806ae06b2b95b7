#pragma once
// What the column-width and row-height dialog opens with for a selected
// range: the least size allowed and the size of the range's first column
// (row); and the new size laid on every column (row) of the range.
#include "platform/table/CRange.h"

namespace Table {
class CTable;
}

struct TableSizeValues {
    int minimum = 0;
    int value = 0;

    // False for a range outside the table.
    static bool ForRange(Table::CTable& table, const Table::CRange& range, bool columns, TableSizeValues& out);
    // Every column (row) of the range gets the size, at least the least
    // allowed; false for a range outside the table or a size below 1.
    static bool ApplyTo(Table::CTable& table, const Table::CRange& range, bool columns, int size);
};
