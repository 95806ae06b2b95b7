#include "document/DocModel.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/geometry/O2DGeometry.h"

#include <stdexcept>

CRect Spread::GetPageRect(int position) const
{
    return position >= 0 && position < GetPageCount() ? m_pages[position]->GetRect() : CRect();
}

CRect Spread::GetPageRectAt(int position) const
{
    return GetPage(position)->GetRect();
}

CRect Spread::GetPagesRect() const
{
    CRect all;
    for (const auto& page : m_pages)
        all |= page->GetRect();
    return all;
}

CRect Spread::GetPageBleedRect(int position) const
{
    if (position < 0 || position >= GetPageCount())
        return CRect();
    CRect r = m_pages[position]->GetRect();
    const auto* model = m_document ? dynamic_cast<const DocModel*>(m_document->GetDocModel()) : nullptr;
    if (!model)
        return r;
    const int32_t b = model->GetLayout().GetBleed();
    const bool first = position == 0, last = position == GetPageCount() - 1;
    if (model->StacksPages()) {
        r.left -= b;
        r.right += b;
        if (first)
            r.top -= b;
        if (last)
            r.bottom += b;
        return r;
    }
    r.top -= b;
    r.bottom += b;
    const bool rtl = model->GetBinding() == 1;
    if (first)
        (rtl ? r.right += b : r.left -= b);
    if (last)
        (rtl ? r.left -= b : r.right += b);
    return r;
}

CRect Spread::GetPagesBleedRect() const
{
    CRect r = GetPagesRect();
    const auto* model = m_document ? dynamic_cast<const DocModel*>(m_document->GetDocModel()) : nullptr;
    const int32_t b = model ? model->GetLayout().GetBleed() : 0;
    r.InflateRect(b, b);
    return r;
}

bool Spread::IsFirstPageLandscape() const
{
    return !m_pages.empty() && m_pages[0]->IsLandscape();
}

CSize Spread::GetFirstPageSize() const
{
    return GetPageRect(0).Size();
}

void Spread::LayoutPages(int32_t width, int32_t height, bool landscape)
{
    const auto* model = m_document ? dynamic_cast<const DocModel*>(m_document->GetDocModel()) : nullptr;
    const bool stacked = model && model->StacksPages();
    CRect r(0, 0, width, height);
    for (const auto& page : m_pages) {
        page->SetRect(r, landscape);
        const int32_t across = landscape ? height : width;
        const int32_t down = landscape ? width : height;
        if (stacked)
            r.OffsetRect(0, down);
        else
            r.OffsetRect(across, 0);
    }
    if (model) {
        const int first = GetFirstPageNumber();
        const bool master = IsMasterSpread();
        for (int i = 0; i < GetPageCount(); ++i) {
            Layout layout;
            model->GetPageLayout(layout, model->GetLayout(), first + i, master);
            m_pages[i]->ForwardToLayout(layout);
        }
    }
    InvalidateBounds();
}

void Spread::TakeFirstPageSize(const Spread& other)
{
    if (other.m_pages.empty())
        return;
    // The stored (upright) rectangle: the one laid out is turned for landscape.
    const CRect raw = other.m_pages[0]->GetRawRect();
    ResizePages(raw.Width(), raw.Height(), other.IsFirstPageLandscape(), false);
}

void Spread::ResizePages(int32_t width, int32_t height, bool landscape, bool swapAxes)
{
    const double w = landscape ? height : width;
    const double h = landscape ? width : height;
    for (const auto& page : m_pages) {
        const CRect r = page->GetRect();
        const double x = r.Width() ? double(r.left) / r.Width() : 0;
        const double y = r.Height() ? double(r.top) / r.Height() : 0;
        const auto left = static_cast<int32_t>((swapAxes ? y : x) * w);
        const auto top = static_cast<int32_t>((swapAxes ? x : y) * h);
        page->SetRect(CRect(left, top, left + width, top + height), landscape);
    }
    InvalidateBounds();
}

int Spread::FindPageIndexAtPoint(CPoint point) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[i]->GetRect().PtInRect(point))
            return i;
    return -1;
}

int Spread::FindPageIndexOfRect(const CRect& rect) const
{
    if (GetPageCount() <= 1)
        return GetPageCount() - 1;
    const CPoint centre = rect.CenterPoint();
    int best = 0;
    double bestArea = 0;
    double nearest = 0;
    for (int i = 0; i < GetPageCount(); ++i) {
        const CRect page = m_pages[i]->GetRect();
        CRect overlap;
        const double area = overlap.IntersectRect(rect, page) ? double(overlap.Width()) * overlap.Height() : 0;
        if (area > bestArea) {
            best = i;
            bestArea = area;
            continue;
        }
        const double distance = O2DGeometry::CalcDist(page.CenterPoint(), centre);
        if (i == 0) {
            nearest = distance;
        } else if (bestArea <= 0 && distance < nearest) {
            best = i;
            nearest = distance;
        }
    }
    return best;
}

int Spread::GetPageIndexAtPoint(CPoint point, bool evenForMaster) const
{
    if (m_pageNumberFixed)
        return m_pageNumberPage;
    return !IsMasterSpread() || evenForMaster ? FindPageIndexAtPoint(point) : -1;
}

int Spread::GetPageIndexOfRect(const CRect& rect, bool evenForMaster) const
{
    if (m_pageNumberFixed)
        return m_pageNumberPage;
    return !IsMasterSpread() || evenForMaster ? FindPageIndexOfRect(rect) : -1;
}

int Spread::GetPageIndexOfObject(DrawObject* object, bool evenForMaster) const
{
    return object ? GetPageIndexOfRect(object->GetSpreadBounds(), evenForMaster) : -1;
}

Page* Spread::GetPageOfObject(DrawObject* object) const
{
    const int index = GetPageIndexOfObject(object, true);
    return index >= 0 && index < GetPageCount() ? m_pages[index].get() : nullptr;
}
