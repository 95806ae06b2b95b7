#pragma once
// The cells selected inside a table: a range and the caret cell (column,
// row) that typing goes to.
#include "platform/table/CRange.h"

namespace Table {

struct CSelection {
    CRange range;
    int caretX = 0;
    int caretY = 0;

    void SetRange(const CRange& r) { range = r; }
    void SetPos(int x, int y)
    {
        caretX = x;
        caretY = y;
    }
    // The one-cell range at the caret.
    CRange GetCaretRange() const { return CRange(caretX, caretY, caretX + 1, caretY + 1); }
    bool operator==(const CSelection&) const = default;
};

} // namespace Table
