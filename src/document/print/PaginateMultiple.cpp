#include "document/print/PaginateMultiple.h"

#include "document/DocModel.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/print/CDocPrintInfoBase.h"
#include "platform/print/OCPrinter.h"

#include <algorithm>

namespace {
constexpr int32_t kInch = 72000;
}

int PaginateMultiple::Fit(bool strict)
{
    const CRect m = m_printer.GetMargins();
    CSize paper = m_printer.GetPaperSize();
    const int mode = m_settings.GetPrintOverMode();
    const int override = mode == 4 ? m_settings.GetPrintOverride() : 0;
    CRect cell = PageRectWithBleed();
    m_hgap = m_vgap = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (override == 1 || override == 2) {
        left = m.left;
        top = m.top;
        m_hgap = m_vgap = kInch / 10;
    } else if (override == 4) {
        left = m.left;
        top = m.top;
    } else if (mode == 3) {
        const bool autoMargin = m_settings.GetAutoMargin();
        left = autoMargin ? m.left : m_settings.GetMarginLeft();
        top = autoMargin ? m.top : m_settings.GetMarginTop();
        right = autoMargin ? 0 : m_settings.GetMarginRight();
        bottom = autoMargin ? 0 : m_settings.GetMarginBottom();
        m_hgap = m_settings.GetGapX();
        m_vgap = m_settings.GetGapY();
    } else if (mode == 2) {
        left = m_settings.GetMarginLeft();
        top = m_settings.GetMarginTop();
        right = m_settings.GetMarginRight();
        bottom = m_settings.GetMarginBottom();
        m_hgap = m_settings.GetGapX();
        m_vgap = m_settings.GetGapY();
    }
    if (mode == 2)
        cell = PageRect();
    if (mode != 2) {
        const CRect g = m_settings.GetMargin();
        if (override == 1 || override == 2 || override == 4) {
            left += g.left;
            top += g.top;
            if (m_settings.CropOnAll()) {
                m_hgap += 2 * m_settings.GetCropExtra();
                m_vgap += 2 * m_settings.GetCropExtra();
            }
        } else if (m_settings.GetAutoMargin()) {
            left += g.left;
            top += g.top;
        }
        paper.cx -= g.right;
        paper.cy -= g.bottom;
    }
    paper.cx -= left + right;
    paper.cy -= top + bottom;
    if (mode != 2 && (mode != 3 || m_settings.GetAutoMargin())) {
        paper.cx -= m.right;
        paper.cy -= m.bottom;
    }
    m_rotated = false;
    const double s = m_settings.GetScale();

    if (!(m_settings.GetAskedBestFit() && !m_settings.GetBestFit()) && override != 2 && mode != 2 && mode != 4) {
        const int32_t cw = static_cast<int32_t>(cell.Width() * s) + m_hgap;
        const int32_t ch = static_cast<int32_t>(cell.Height() * s) + m_vgap;
        if (cw > 0 && ch > 0) {
            const int n = ((paper.cy + m_vgap) / ch) * ((paper.cx + m_hgap) / cw);
            const int r = ((paper.cx + m_vgap) / ch) * ((paper.cy + m_hgap) / cw);
            const bool pageUpright = m_pageWidth > 0 && m_pageHeight / m_pageWidth != 0;
            const bool paperUpright = paper.cx > 0 && paper.cy / paper.cx != 0;
            if (r > n || (n == 0 && pageUpright != paperUpright)) {
                if (!m_settings.GetAskedBestFit())
                    Ask(kAskRotate);
                if (m_settings.GetBestFit()) {
                    m_printer.SwapOrientation();
                    paper = CSize(paper.cy, paper.cx);
                }
            }
        }
    }

    double d = s;
    const double cellW = cell.Width(), cellH = cell.Height();
    if (override == 1 && cellW > 0 && cellH > 0) {
        d = std::min(paper.cx / cellW, paper.cy / cellH);
    } else if (override == 2 && cellW > 0 && cellH > 0) {
        const int t = std::max(1, m_settings.GetNumThumbnails());
        d = std::min(paper.cx / cellW, (paper.cy - (t - 1.0) * m_vgap) / (t * cellH));
        for (int k = 2; k <= t; ++k) {
            const int rows = (t + k - 1) / k;
            const double candidate = std::min((paper.cx - (k - 1.0) * m_hgap) / (k * cellW),
                                              (paper.cy - (rows - 1.0) * m_vgap) / (rows * cellH));
            if (candidate <= d)
                break;
            d = candidate;
        }
    } else if (override == 4 && cellW > 0 && cellH > 0) {
        const int x = std::max(1, m_settings.Get_nUp_NumX()), y = std::max(1, m_settings.Get_nUp_NumY());
        d = std::min((paper.cx - (x - 1.0) * m_hgap) / (x * cellW), (paper.cy - (y - 1.0) * m_vgap) / (y * cellH));
    }
    m_cellWidth = static_cast<int32_t>(cellW * d);
    m_cellHeight = static_cast<int32_t>(cellH * d);
    const auto pageWidth = static_cast<int32_t>(m_pageWidth * d);
    const auto pageHeight = static_cast<int32_t>(m_pageHeight * d);
    double tx = left, ty = top;
    if (mode != 2) {
        tx += (m_cellWidth - pageWidth) / 2;
        ty += (m_cellHeight - pageHeight) / 2;
    }

    m_fits = true;
    m_columns = m_hgap + m_cellWidth > 0 ? (m_hgap + paper.cx) / (m_hgap + m_cellWidth) : 0;
    m_rows = m_vgap + m_cellHeight > 0 ? (m_vgap + paper.cy) / (m_vgap + m_cellHeight) : 0;
    if (m_columns == 0 || m_rows == 0) {
        m_fits = false;
        if (strict)
            return 0;
        m_columns = std::max(m_columns, 1);
        m_rows = std::max(m_rows, 1);
    }
    if (override == 4) {
        m_columns = std::min(m_columns, std::max(1, m_settings.Get_nUp_NumX()));
        m_rows = std::min(m_rows, std::max(1, m_settings.Get_nUp_NumY()));
    }
    m_fitColumns = m_columns;
    m_fitRows = m_rows;
    m_cellsPerSheet = override == 2   ? m_settings.GetNumThumbnails()
                      : override == 4 ? m_settings.Get_nUp_NumX() * m_settings.Get_nUp_NumY()
                                      : m_columns * m_rows;
    m_cellsPerSheet = std::min(m_cellsPerSheet, m_columns * m_rows);
    if (override == 1 || override == 2 || override == 4) {
        m_hgap = (paper.cx - m_columns * m_cellWidth) / m_columns;
        m_vgap = (paper.cy - m_rows * m_cellHeight) / m_rows;
        tx += m_hgap / 2;
        ty += m_vgap / 2;
    } else if (mode == 3 && m_settings.GetAutoMargin()) {
        tx += (m_hgap + paper.cx - (m_hgap + m_cellWidth) * m_columns) / 2;
        ty += (m_vgap + paper.cy - (m_cellHeight + m_vgap) * m_rows) / 2;
    }
    m_leftoverWidth = m_leftoverHeight = 0;
    m_sheetTransform = O2DLtScale(static_cast<float>(d), static_cast<float>(d));
    m_sheetTransform.Combine(O2DLtTranslate(tx, ty));
    m_pageCount = m_model ? m_model->GetDisplayPageCount() : m_columns * m_rows;
    return 1;
}

int PaginateMultiple::Paginate(bool records)
{
    ClearSheets();
    Fit(false);
    const bool bleed = m_settings.GetCurrentBleed() != 0;
    return Impose(records, m_pageCount, [&](std::vector<Placement>& list, int page) {
        m_model->GetPagePlacements(list, page, bleed);
    });
}

int PaginateMultiple::PaginateRange(const std::vector<int>& list, bool grouped, bool records)
{
    ClearSheets();
    if (list.empty())
        return 0;
    Fit(false);
    const bool bleed = m_settings.GetCurrentBleed() != 0;
    const std::vector<int> sides = grouped ? std::vector<int>() : CompactedList(m_model, list);
    const std::vector<std::vector<int>> groups = grouped ? GroupPages(m_model, list) : std::vector<std::vector<int>>();
    const int items = grouped ? static_cast<int>(groups.size()) : static_cast<int>(sides.size());
    if (items == 0)
        return 0;
    return Impose(records, items, [&](std::vector<Placement>& placements, int item) {
        if (grouped)
            for (int page : groups[item])
                m_model->GetPagePlacementsOf(placements, page, bleed);
        else
            m_model->GetPagePlacements(placements, sides[item], bleed);
    });
}

int PaginateMultiple::Impose(bool records, int pageCount,
                             const std::function<void(std::vector<Placement>&, int)>& fetch)
{
    const int pages = std::max(pageCount, 1);
    const int blanks = std::max(0, m_settings.Get_InsertedBlanks());
    const int grid = m_columns * m_rows;
    const int perSheet = std::max(m_cellsPerSheet, 1);
    int repeat = 1;
    int copies = m_model ? m_settings.GetDbNumEntriesToPrint() : 1;
    if (!records && copies > 1 && grid < copies * pages)
        copies = (grid + pages - 1) / pages;
    int total = copies * pages;
    int sheets = (total + blanks + perSheet - 1) / perSheet;
    const int mode = m_settings.GetPrintOverMode();
    if (mode == 2 || mode == 3) {
        switch (m_settings.GetPrintMulti()) {
        case 0:
            repeat = std::max(1, m_settings.Get_MM_Copies());
            total = repeat * pages * copies;
            sheets = (total + blanks + perSheet - 1) / perSheet;
            break;
        case 1:
            total = perSheet * sheets;
            break;
        case 2:
            repeat = grid;
            total = perSheet * copies * pages;
            sheets = copies * pages;
            break;
        default:
            break;
        }
    }
    const uint16_t edges = m_settings.CropOnAll() ? OrvelUiGdi::CCropMark::kAll : 0;
    const CRect page = PageRect();
    const CRect bleedPage = PageRectWithBleed();
    int item = -blanks;
    std::vector<Placement> current;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        PlacementArray placements;
        MarkArray marks;
        int cellsUsed = 0;
        for (int r = 0; r < m_rows && cellsUsed < perSheet; ++r) {
            int c = 0;
            for (; c < m_columns && cellsUsed < perSheet && item < total; ++c, ++item, ++cellsUsed) {
                O2DLtGeneral cell = m_sheetTransform;
                cell.Combine(O2DLtTranslate(c * (m_cellWidth + m_hgap), r * (m_cellHeight + m_vgap)));
                if (item >= 0 && m_model) {
                    if (item % repeat == 0) {
                        current.clear();
                        fetch(current, (item / repeat) % pages);
                    }
                    const int record = m_settings.GetDbRecordID((item / repeat / pages) % std::max(copies, 1));
                    for (Placement p : current) {
                        p.SetRecordID(record);
                        p.Transform(cell);
                        placements.push_back(p);
                    }
                }
                marks.emplace_back(page, bleedPage, cell,
                                   m_settings.CropOnEdge() ? EdgeSet(sheet, c, r, blanks + total, m_columns, m_rows)
                                                           : edges,
                                   m_settings.GetCropSize(), m_settings.GetCropGap());
            }
            if (c > 0)
                for (; c < m_columns; ++c) {
                    O2DLtGeneral cell = m_sheetTransform;
                    cell.Combine(O2DLtTranslate(c * (m_cellWidth + m_hgap), r * (m_cellHeight + m_vgap)));
                    marks.emplace_back(page, bleedPage, cell, edges, m_settings.GetCropSize(), m_settings.GetCropGap());
                }
        }
        const bool keep = !placements.empty();
        AddSheet(std::move(placements), std::move(marks), keep);
    }
    return blanks + total;
}
