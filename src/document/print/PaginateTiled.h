#pragma once
// One large page spread over several sheets that overlap, the page centred
// over the whole tiled area.
#include "document/print/BasePaginate.h"
#include "platform/geometry/O2DLtGeneral.h"

class PaginateTiled : public BasePaginate {
public:
    static constexpr int kAskOrientation = 5001;

    PaginateTiled(OCPrinter& printer, KendrelDoc* document, OrvelGDI::CDocPrintInfoBase& settings,
                  IPrintQuestions* questions = nullptr);

    // -1 when the overlap leaves no room on the paper.
    int Fit(bool strict) override;
    int Paginate(bool records) override;
    // Each print-side group of the list tiled in turn; a lone page sets the
    // size the tiles cover. 0 when the overlap leaves no room.
    int PaginateRange(const std::vector<int>& pages, bool grouped, bool records) override;
    // Rows first.
    int GetSheetGrid(int& rows, int& columns) const override
    {
        rows = m_rows;
        columns = m_columns;
        return rows * columns;
    }

private:
    void Tile(const PlacementArray& placements, int record);

    int m_columns = 1;
    int m_rows = 1;
    int32_t m_paperWidth = 0;
    int32_t m_paperHeight = 0;
    O2DLtGeneral m_sheetTransform;
    bool m_printableOnly;
    int32_t m_overlapX = 0;
    int32_t m_overlapY = 0;
};
