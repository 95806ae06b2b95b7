#pragma once
// One page per sheet, centred, at full size (publishing to PDF).
#include "document/print/BasePaginate.h"
#include "platform/geometry/O2DLtGeneral.h"

class PaginateSingle : public BasePaginate {
public:
    using BasePaginate::BasePaginate;

    int Fit(bool strict) override;
    // A sheet for every page; the number of sheets.
    int Paginate(bool records) override;
    // A sheet for every listed page, in list order.
    int PaginateRange(const std::vector<int>& pages, bool grouped, bool records) override;

private:
    void AddPageSheet(int pageIndex);

    O2DLtGeneral m_sheetTransform;
};
