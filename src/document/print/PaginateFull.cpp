#include "document/print/PaginateFull.h"

#include "document/DocModel.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/print/CDocPrintInfoBase.h"
#include "platform/print/OCPrinter.h"

#include <numbers>

int PaginateFull::Fit(bool strict)
{
    CSize paper = m_printer.GetPaperSize();
    const double s = m_settings.GetScale();
    const CRect bleedPage = PageRectWithBleed();
    m_cellWidth = static_cast<int32_t>(bleedPage.right * s) - static_cast<int32_t>(bleedPage.left * s);
    m_cellHeight = static_cast<int32_t>(bleedPage.bottom * s) - static_cast<int32_t>(bleedPage.top * s);
    const auto pageWidth = static_cast<int32_t>(m_pageWidth * s);
    const auto pageHeight = static_cast<int32_t>(m_pageHeight * s);
    m_hgap = m_vgap = m_settings.CropOnAll() ? 2 * m_settings.GetCropExtra() : 0;
    m_rotated = false;

    if (!(m_settings.GetAskedBestFit() && !m_settings.GetBestFit()) && m_cellWidth + m_hgap > 0 &&
        m_cellHeight + m_vgap > 0 && m_cellHeight + m_hgap > 0 && m_cellWidth + m_vgap > 0 && paper.cx > 0 &&
        m_cellWidth > 0) {
        const int n = ((paper.cy + m_vgap) / (m_cellHeight + m_vgap)) * ((paper.cx + m_hgap) / (m_cellWidth + m_hgap));
        const int r = m_settings.GetFillPage()
                          ? ((paper.cy + m_vgap) / (m_cellWidth + m_vgap)) * ((paper.cx + m_hgap) / (m_cellHeight + m_hgap))
                          : 0;
        const bool pageUpright = m_pageWidth > 0 && m_pageHeight / m_pageWidth != 0;
        const bool paperUpright = paper.cx > 0 && paper.cy / paper.cx != 0;
        if (r > n || (n == 0 && pageUpright != paperUpright)) {
            if (!m_settings.GetBestFit() && !m_settings.GetAskedBestFit())
                Ask(kAskOrientation);
            if (m_settings.GetBestFit()) {
                m_printer.SwapOrientation();
                paper = CSize(paper.cy, paper.cx);
            }
        }
    }

    O2DLtTranslate translation((m_cellWidth - pageWidth) / 2, (m_cellHeight - pageHeight) / 2);
    auto count = [&](int32_t room, int32_t cell, int32_t gap, int& out) {
        out = cell + gap > 0 ? (room + gap) / (cell + gap) : 0;
        if (out == 0) {
            m_fits = false;
            return false;
        }
        return true;
    };
    m_fits = true;
    const bool across = count(paper.cx, m_cellWidth, m_hgap, m_columns);
    if (!across && strict)
        return 0;
    if (!across)
        m_columns = 1;
    const bool down = count(paper.cy, m_cellHeight, m_vgap, m_rows);
    if (!down && strict)
        return 0;
    if (!down)
        m_rows = 1;
    m_fitColumns = m_columns;
    m_fitRows = m_rows;
    if (!m_settings.GetFillPage())
        m_columns = m_rows = 1;
    m_leftoverWidth = paper.cx + m_hgap - (m_cellWidth + m_hgap) * m_columns;
    m_leftoverHeight = paper.cy + m_vgap - (m_cellHeight + m_vgap) * m_rows;
    m_sheetTransform = O2DLtScale(static_cast<float>(s), static_cast<float>(s));
    m_sheetTransform.Combine(translation);
    m_sheetTransform.Combine(O2DLtTranslate(m_leftoverWidth / 2, m_leftoverHeight / 2));
    return 1;
}

bool PaginateFull::HasSeveralPerSheet() const
{
    return m_settings.GetPrintOverMode() == 0 && (m_fitColumns > 1 || m_fitRows > 1);
}

bool PaginateFull::CanWorkAndTurn() const
{
    return HasSeveralPerSheet() && m_settings.GetFillPage() && (m_fitColumns == 2 || m_fitRows == 2);
}

int PaginateFull::Paginate(bool records)
{
    ClearSheets();
    Fit(false);
    const int cells = m_columns * m_rows;
    int pagesPerSet = m_model ? m_model->GetDisplayPageCount() : cells;
    const int blank = m_model && m_model->IsFacing() && !m_model->IsLeftStart() && cells == 2 ? 1 : 0;
    const bool workAndTurn = CanWorkAndTurn() && m_settings.GetWorkAndTurn() && cells == 2;
    if (workAndTurn && pagesPerSet > 2)
        pagesPerSet = (pagesPerSet + 3) / 4 * 4;
    const int copies = records ? m_settings.GetDbNumEntriesToPrint() : 1;
    const int set = pagesPerSet + blank;
    const int total = set * copies;
    const int sheets = cells > 0 ? (total + cells - 1) / cells : 0;
    const uint16_t edges = m_settings.CropOnAll() ? OrvelUiGdi::CCropMark::kAll : 0;
    int item = m_model && m_model->IsFacing() && m_model->IsLeftStart() && m_model->GetLastPageIndex(false) < 2 ? 1 : 0;

    // Half a turn about the cell's centre, leftover included.
    O2DLtGeneral halfTurn = O2DLtTranslate(-m_cellWidth / 2.0 - m_leftoverWidth / 2.0,
                                           -m_cellHeight / 2.0 - m_leftoverHeight / 2.0);
    halfTurn.Combine(O2DLtRotate(std::numbers::pi));
    halfTurn.Combine(O2DLtTranslate(m_leftoverWidth / 2.0 + m_cellWidth / 2.0, m_cellHeight / 2.0 + m_leftoverHeight / 2.0));
    const bool bleed = m_settings.GetCurrentBleed() != 0;
    const CRect page = PageRect();
    const CRect bleedPage = PageRectWithBleed();

    for (int sheet = 0; sheet < sheets; ++sheet) {
        PlacementArray placements;
        MarkArray marks;
        bool placed = false;
        for (int r = 0; r < m_rows; ++r) {
            int c = 0;
            for (; c < m_columns && item < total; ++c, ++item) {
                O2DLtGeneral cell = m_sheetTransform;
                if (workAndTurn) {
                    const int pairing = m_rows == 2 && m_columns == 1 && !m_rotated ? r
                                        : m_columns == 2 && m_rotated             ? c
                                                                                  : -1;
                    if (pairing == 1)
                        cell.Combine(halfTurn);
                }
                cell.Combine(O2DLtTranslate(c * (m_cellWidth + m_hgap), r * (m_cellHeight + m_vgap)));
                if (m_model && item >= 0) {
                    int k = item;
                    if (workAndTurn && pagesPerSet > 2) {
                        static constexpr int kOrder[] = {0, 3, 2, 1};
                        k = kOrder[k % 4] + 4 * (k / 4);
                    }
                    if (k % set != 0 || !blank) {
                        std::vector<Placement> list;
                        if (m_model->GetPagePlacements(list, (k - blank) % set, bleed)) {
                            const int record = m_settings.GetDbRecordID(((item - blank) / set) % copies);
                            for (Placement& p : list) {
                                p.SetRecordID(record);
                                p.Transform(cell);
                                placements.push_back(p);
                            }
                            placed = true;
                        }
                    } else {
                        placed = true; // the leading blank
                    }
                }
                marks.emplace_back(page, bleedPage, cell,
                                   m_settings.CropOnEdge() ? EdgeSet(sheet, c, r, total, m_columns, m_rows) : edges,
                                   m_settings.GetCropSize(), m_settings.GetCropGap());
            }
            // The rest of the row still gets its marks.
            if (c < m_columns && c > 0)
                for (; c < m_columns; ++c) {
                    O2DLtGeneral cell = m_sheetTransform;
                    cell.Combine(O2DLtTranslate(c * (m_cellWidth + m_hgap), r * (m_cellHeight + m_vgap)));
                    marks.emplace_back(page, bleedPage, cell,
                                       m_settings.CropOnEdge() ? EdgeSet(sheet, c, r, total, m_columns, m_rows) : edges,
                                       m_settings.GetCropSize(), m_settings.GetCropGap());
                }
        }
        const bool keep = placed || !placements.empty();
        AddSheet(std::move(placements), std::move(marks), keep);
    }
    return total;
}

int PaginateFull::PaginateRange(const std::vector<int>& pages, bool grouped, bool records)
{
    ClearSheets();
    Fit(false);
    const int cells = m_columns * m_rows;
    const std::vector<int> sides = grouped ? std::vector<int>() : CompactedList(m_model, pages);
    const std::vector<std::vector<int>> groups = grouped ? GroupPages(m_model, pages) : std::vector<std::vector<int>>();
    const int items = grouped ? static_cast<int>(groups.size()) : static_cast<int>(sides.size());
    const int copies = m_document && records ? m_settings.GetDbNumEntriesToPrint() : 1;
    const int total = items * copies;
    if (cells <= 0 || total <= 0 || !m_model)
        return 0;
    const int sheets = (total + cells - 1) / cells;
    const uint16_t edges = m_settings.CropOnAll() ? OrvelUiGdi::CCropMark::kAll : 0;
    const bool bleed = m_settings.GetCurrentBleed() != 0;
    const CRect page = PageRect();
    const CRect bleedPage = PageRectWithBleed();

    int item = 0;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        PlacementArray placements;
        MarkArray marks;
        for (int r = 0; r < m_rows && item < total; ++r)
            for (int c = 0; c < m_columns && item < total; ++c, ++item) {
                O2DLtGeneral cell = m_sheetTransform;
                cell.Combine(O2DLtTranslate(c * (m_cellWidth + m_hgap), r * (m_cellHeight + m_vgap)));
                std::vector<Placement> list;
                if (grouped)
                    for (int p : groups[item % items])
                        m_model->GetPagePlacementsOf(list, p, bleed);
                else
                    m_model->GetPagePlacements(list, sides[item % items], bleed);
                const int record = m_settings.GetDbRecordID((item / items) % copies);
                for (Placement& p : list) {
                    p.SetRecordID(record);
                    p.Transform(cell);
                    placements.push_back(p);
                }
                marks.emplace_back(page, bleedPage, cell,
                                   m_settings.CropOnEdge() ? EdgeSet(sheet, c, r, total, m_columns, m_rows) : edges,
                                   m_settings.GetCropSize(), m_settings.GetCropGap());
            }
        if (placements.empty())
            continue; // an empty sheet and its marks are dropped
        AddSheet(std::move(placements), std::move(marks), true);
    }
    return total;
}
