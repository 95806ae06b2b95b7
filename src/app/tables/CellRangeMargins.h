#pragma once
// The inner margins of a range of cells as the Margins page shows them: the
// first cell's four, and which of them every cell of the range shares.
#include "platform/geometry/CRect.h"
#include "platform/table/CRange.h"

namespace Table {
class CTable;
}

struct CellRangeMargins {
    // The engine's side masks of the four margins.
    static constexpr unsigned kLeft = 64;
    static constexpr unsigned kRight = 128;
    static constexpr unsigned kTop = 1;
    static constexpr unsigned kBottom = 8;
    static constexpr unsigned kAll = kLeft | kRight | kTop | kBottom;
    // One point, when there are no cells to read.
    static constexpr int kDefault = 1000;

    CRect margins{kDefault, kDefault, kDefault, kDefault};
    // The margins shared by every cell (the others are shown empty).
    unsigned shared = kAll;

    // Rows top to bottom, columns left to right; a range of no cells
    // leaves the defaults.
    static CellRangeMargins Read(const Table::CTable& table, const Table::CRange& range);
    // The margins of a cell after the page: those in `set` from the page,
    // the rest the cell's own.
    static CRect Merge(const CRect& own, const CRect& page, unsigned set);
};
