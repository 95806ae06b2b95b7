#include "document/print/PaginateTiled.h"

#include "document/DocModel.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/print/CDocPrintInfoBase.h"
#include "platform/print/OCPrinter.h"

#include <utility>

PaginateTiled::PaginateTiled(OCPrinter& printer, KendrelDoc* document, OrvelGDI::CDocPrintInfoBase& settings,
                             IPrintQuestions* questions)
    : BasePaginate(printer, document, settings, questions), m_printableOnly(settings.GetTileToPrintableOnly())
{
}

int PaginateTiled::Fit(bool)
{
    CSize paper = m_printer.GetPaperSize();
    const double s = m_settings.GetScale();
    const CRect bleedPage = PageRectWithBleed();
    const auto cellWidth = static_cast<int32_t>(bleedPage.Width() * s);
    const auto cellHeight = static_cast<int32_t>(bleedPage.Height() * s);
    const auto pageWidth = static_cast<int32_t>(m_pageWidth * s);
    const auto pageHeight = static_cast<int32_t>(m_pageHeight * s);
    CRect margins = m_printer.GetMargins();
    m_overlapX = m_overlapY = m_settings.GetTileOverlap();
    CPoint start(0, 0);
    if (m_printableOnly) {
        paper.cx -= margins.left + margins.right;
        paper.cy -= margins.top + margins.bottom;
        start = CPoint(margins.left, margins.top);
    } else {
        m_overlapX += margins.left + margins.right;
        m_overlapY += margins.top + margins.bottom;
    }
    m_fits = true;
    if (!(m_overlapX < paper.cx && m_overlapY < paper.cy)) {
        m_fits = false;
        return -1;
    }
    m_rotated = false;
    // The smallest n with n (P - o) + o >= size.
    auto tiles = [](int32_t size, int32_t room, int32_t overlap) {
        return static_cast<int>((room + size - 2 * int64_t(overlap) - 1) / (room - overlap));
    };
    m_columns = tiles(cellWidth, paper.cx, m_overlapX);
    m_rows = tiles(cellHeight, paper.cy, m_overlapY);
    if (!(m_settings.GetAskedBestFit() && !m_settings.GetBestFit()) && m_overlapX < paper.cy && m_overlapY < paper.cx) {
        const int turned = tiles(cellWidth, paper.cy, m_overlapX) * tiles(cellHeight, paper.cx, m_overlapY);
        if (turned < m_columns * m_rows) {
            if (!m_settings.GetAskedBestFit())
                Ask(kAskOrientation);
            if (m_settings.GetBestFit()) {
                start = CPoint(start.y, start.x);
                m_printer.SwapOrientation();
                paper = CSize(paper.cy, paper.cx);
            }
        }
        m_columns = tiles(cellWidth, paper.cx, m_overlapX);
        m_rows = tiles(cellHeight, paper.cy, m_overlapY);
    }
    m_paperWidth = paper.cx;
    m_paperHeight = paper.cy;
    m_sheetTransform = O2DLtScale(static_cast<float>(s), static_cast<float>(s));
    m_sheetTransform.Combine(O2DLtTranslate(start.x + (cellWidth - pageWidth) / 2, start.y + (cellHeight - pageHeight) / 2));
    m_sheetTransform.Combine(O2DLtTranslate((m_columns * int64_t(paper.cx - m_overlapX) + m_overlapX - cellWidth) / 2,
                                            (m_rows * int64_t(paper.cy - m_overlapY) + m_overlapY - cellHeight) / 2));
    return 1;
}

int PaginateTiled::Paginate(bool records)
{
    ClearSheets();
    if (Fit(false) < 0)
        return 0;
    const int pages = m_model ? m_model->GetDisplayPageCount() : 1;
    const int copies = records ? m_settings.GetDbNumEntriesToPrint() : 1;
    const int items = m_model ? pages * copies : 1;
    const bool bleed = m_settings.GetCurrentBleed() != 0;
    for (int i = 0; i < items; ++i) {
        PlacementArray list;
        if (m_model && pages > 0)
            m_model->GetPagePlacements(list, i % pages, bleed);
        if (!list.empty() || !m_model)
            Tile(list, m_settings.GetDbRecordID(pages > 0 ? i / pages : 0));
    }
    return items;
}

int PaginateTiled::PaginateRange(const std::vector<int>& pages, bool grouped, bool records)
{
    ClearSheets();
    const std::vector<std::vector<int>> groups = GroupPages(m_model, pages);
    if (groups.empty())
        return 0;
    // A one-page list is fitted to its page below.
    bool fitted = pages.size() != 1;
    if (fitted && Fit(false) < 0)
        return 0;
    const int count = static_cast<int>(groups.size());
    const int items = count * (records ? m_settings.GetDbNumEntriesToPrint() : 1);
    const bool bleed = m_settings.GetCurrentBleed() != 0;
    for (int i = 0; i < items; ++i) {
        const std::vector<int>& group = groups[i % count];
        PlacementArray list;
        if (grouped)
            for (int page : group)
                m_model->GetPagePlacementsOf(list, page, bleed);
        else
            m_model->GetPagePlacements(list, m_model->GetDisplayPagePosition(group.front()), bleed);
        if (list.size() == 1) {
            m_pageWidth = list.front().GetRect().Width();
            m_pageHeight = list.front().GetRect().Height();
            fitted = false;
        }
        if (list.empty())
            continue;
        if (!fitted) {
            if (Fit(false) < 0) {
                ClearSheets();
                return 0;
            }
            fitted = true;
        }
        Tile(list, m_settings.GetDbRecordID(i / count));
    }
    return items;
}

void PaginateTiled::Tile(const PlacementArray& placements, int record)
{
    const int32_t stepX = m_overlapX - m_paperWidth, stepY = m_overlapY - m_paperHeight;
    const uint16_t edges = m_settings.CropOnAll() ? OrvelUiGdi::CCropMark::kAll : 0;
    auto sheet = [&](int c, int t) {
        O2DLtGeneral shift = m_sheetTransform;
        shift.Combine(O2DLtTranslate(double(c) * stepX, double(t) * stepY));
        PlacementArray copies;
        for (Placement p : placements) {
            p.SetRecordID(record);
            p.Transform(shift);
            copies.push_back(p);
        }
        MarkArray marks{OrvelUiGdi::CCropMark(PageRect(), PageRectWithBleed(), shift, edges, m_settings.GetCropSize(),
                                              m_settings.GetCropGap())};
        AddSheet(std::move(copies), std::move(marks), true);
    };
    if (!m_rotated) {
        for (int t = 0; t < m_rows; ++t)
            for (int c = 0; c < m_columns; ++c)
                sheet(c, t);
    } else {
        for (int c = m_columns - 1; c >= 0; --c)
            for (int t = 0; t < m_rows; ++t)
                sheet(c, t);
    }
}
