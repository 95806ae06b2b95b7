#pragma once
// Several pages to a sheet: a page scaled to fit (override 1), thumbnails
// (override 2), n-up grids (override 4), or pages at their scale with
// margins and gaps (mode 3) or explicit ones (mode 2), after any blank cells.
#include "document/print/PaginateFull.h"

#include <functional>
#include <vector>

class PaginateMultiple : public PaginateFull {
public:
    static constexpr int kAskRotate = 4999;

    using PaginateFull::PaginateFull;

    int Fit(bool strict) override;
    // Blanks plus the pages laid out.
    int Paginate(bool records) override;
    // The listed pages (grouped: the groups of a print side) as Paginate
    // lays out the document's.
    int PaginateRange(const std::vector<int>& pages, bool grouped, bool records) override;
    int GetCellsPerSheet() const { return m_cellsPerSheet; }

private:
    // Fills the sheets with the page count's items; fetch appends the
    // placements of item k.
    int Impose(bool records, int pageCount, const std::function<void(std::vector<Placement>&, int)>& fetch);

    int m_pageCount = 0;
    int m_cellsPerSheet = 1;
};
