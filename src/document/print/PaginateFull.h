#pragma once
// One page per sheet at the chosen scale, or the page repeated to fill the
// sheet; facing documents printed two-up get a leading blank so that sheets
// pair the pages as the spreads do, and work-and-turn orders the pages in
// fours and turns the second cell of each sheet.
#include "document/print/BasePaginate.h"
#include "platform/geometry/O2DLtGeneral.h"

class PaginateFull : public BasePaginate {
public:
    static constexpr int kAskOrientation = 4989;

    using BasePaginate::BasePaginate;

    int Fit(bool strict) override;
    int Paginate(bool records) override;
    // The listed pages only, one cell each; grouped, the pages that share a
    // print side in increasing order share a cell.
    int PaginateRange(const std::vector<int>& pages, bool grouped, bool records) override;
    int GetSheetGrid(int& rows, int& columns) const override
    {
        rows = m_rows;
        columns = m_columns;
        return rows * columns;
    }
    bool HasSeveralPerSheet() const override;
    bool CanWorkAndTurn() const override;
    const O2DLtGeneral& GetSheetTransform() const { return m_sheetTransform; }

protected:
    int m_columns = 1;
    int m_rows = 1;
    int m_fitColumns = 1;
    int m_fitRows = 1;
    int32_t m_cellWidth = 0;
    int32_t m_cellHeight = 0;
    int32_t m_hgap = 0;
    int32_t m_vgap = 0;
    int32_t m_leftoverWidth = 0;
    int32_t m_leftoverHeight = 0;
    O2DLtGeneral m_sheetTransform;
};
