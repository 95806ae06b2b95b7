#pragma once
// What Insert Rows / Insert Columns chooses, and where in the table that
// puts the new rows or columns.
#include "platform/table/CRange.h"

namespace Table {
class CTable;
}

struct TableInsertSettings {
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 255;
    enum Position { kBefore = 0, kAfter = 1 };

    bool insertRows = true;
    int count = 1;
    int position = kBefore;

    static bool IsValidCount(int count) { return count >= kMinCount && count <= kMaxCount; }
    // The row (column) index the new ones go before.
    int InsertIndex(const Table::CRange& selected) const;
    // The range the inserted rows (columns) occupy, across the whole table.
    Table::CRange InsertedRange(const Table::CRange& selected, int limX, int limY) const;
    // The insertion on the table's grid, for the command that records it;
    // false for a count out of range or a selection outside the table.
    bool ApplyTo(Table::CTable& table, const Table::CRange& selected) const;
};
