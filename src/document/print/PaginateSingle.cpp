#include "document/print/PaginateSingle.h"

#include "document/DocModel.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/print/CDocPrintInfoBase.h"
#include "platform/print/OCPrinter.h"

#include <utility>

int PaginateSingle::Fit(bool)
{
    const CSize paper = m_printer.GetPaperSize();
    m_sheetTransform = O2DLtTranslate((paper.cx - m_pageWidth) / 2, (paper.cy - m_pageHeight) / 2);
    return 1;
}

int PaginateSingle::Paginate(bool)
{
    ClearSheets();
    Fit(false);
    for (int i = 0; m_model && i <= m_model->GetLastPageIndex(false); ++i)
        AddPageSheet(i);
    return GetSheetCount();
}

int PaginateSingle::PaginateRange(const std::vector<int>& pages, bool, bool)
{
    ClearSheets();
    Fit(false);
    for (int page : pages)
        AddPageSheet(page);
    return GetSheetCount();
}

void PaginateSingle::AddPageSheet(int pageIndex)
{
    int pos = 0;
    Spread* spread = m_model ? m_model->GetSpreadOfPage(pageIndex, &pos) : nullptr;
    if (!spread)
        return;
    const Page* page = spread->GetPage(pos);
    CSize size;
    m_model->GetSpreadSize(size);
    if (page->IsLandscape())
        std::swap(size.cx, size.cy);
    const CRect target(0, 0, size.cx, size.cy);
    CRect rect = page->GetRect();
    O2DLtGeneral t = O2DLtGeneral(rect, target);
    t.Combine(m_sheetTransform);
    if (m_settings.GetBleedOn())
        rect.InflateRect(m_settings.GetBleed(), m_settings.GetBleed());
    PlacementArray placements{Placement(spread, t, rect, -1)};

    CRect bleedRect = PageRectWithBleed();
    if (spread->IsFirstPageLandscape() != m_model->IsLandscape())
        bleedRect = CRect(bleedRect.top, bleedRect.left, bleedRect.top + bleedRect.Height(),
                          bleedRect.left + bleedRect.Width());
    MarkArray marks{OrvelUiGdi::CCropMark(target, bleedRect, m_sheetTransform, OrvelUiGdi::CCropMark::kAll,
                                          m_settings.GetCropSize(), m_settings.GetCropGap())};
    AddSheet(std::move(placements), std::move(marks), true);
}
