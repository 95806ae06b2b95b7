#pragma once
// Several pages to a sheet: a page scaled to fit (override 1), thumbnails
// (override 2), n-up grids (override 4), or pages at their scale with
// margins and gaps (mode 3) or explicit ones (mode 2), after any blank cells.
#include "document/print/PaginateFull.h"

class PaginateMultiple : public PaginateFull {
public:
    static constexpr int kAskRotate = 4999;

    using PaginateFull::PaginateFull;

    int Fit(bool strict) override;
    // Blanks plus the pages laid out.
    int Paginate(bool records) override;
    int GetCellsPerSheet() const { return m_cellsPerSheet; }

private:
    int m_pageCount = 0;
    int m_cellsPerSheet = 1;
};
