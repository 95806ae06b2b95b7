// Where a grid guide lies on its page, for redrawing it.
#include "document/Layout.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/SpreadRect.h"

#include <algorithm>

CRect CGridGuides::GetContentRect(const Page& page)
{
    CRect content = page.GetMarginRect();
    const CPoint corner = page.GetRect().TopLeft();
    content.OffsetRect(-corner.x, -corner.y);
    return content;
}

CRect CGridGuides::GetAreaAt(const Page& page, int32_t atX, int32_t atY) const
{
    const CRect p = page.GetRect();
    const CRect c = GetContentRect(page);
    const int32_t span = column ? c.Width() : c.Height();
    const int32_t h = std::min(gap, span) / 2;
    if (column)
        return CRect(p.left + atX - h, p.top + c.top, p.left + atX + h, p.top + c.bottom);
    return CRect(p.left + c.left, p.top + atY - h, p.left + c.right, p.top + atY + h);
}

void CGridGuides::InvalidateAt(Spread* spread, const Page& page, int32_t atX, int32_t atY) const
{
    KendrelDoc* document = spread ? spread->GetDocument() : nullptr;
    if (!document)
        return;
    SpreadRect hint(spread, GetAreaAt(page, atX, atY));
    document->OnHint(KendrelDoc::HINT_SPREAD_RECT, &hint);
}
