#pragma once
// What Insert Rows / Insert Columns chooses, and where in the table that
// puts the new rows or columns.
#include "platform/table/CRange.h"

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
};
