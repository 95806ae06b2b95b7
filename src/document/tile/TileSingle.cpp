#include "document/tile/TileSingle.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/SpreadPainter.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "document/DocModel.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <vector>

namespace {
std::vector<DrawObject*> PasteboardObjects(KendrelDoc* document)
{
    std::vector<DrawObject*> objects;
    Spread* pasteboard = document ? document->GetModeSpread() : nullptr;
    if (!pasteboard)
        return objects;
    for (Tree* layer = pasteboard->GetFirstChild(); layer; layer = layer->GetNextSibling())
        for (Tree* c = layer->GetFirstChild(); c; c = c->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(c))
                objects.push_back(object);
    return objects;
}
} // namespace

CRect TileSingle::GetExtent()
{
    CRect r(0, 0, 1000, 1000);
    if (GetCurrentIndex() >= 0 && GetCurrentIndex() < GetSpreadCount())
        r = SpreadRect(GetCurrentSpread());
    const int32_t w = r.Width(), h = r.Height();
    r.InflateRect(2 * w, h);
    for (DrawObject* object : PasteboardObjects(GetDocument()))
        r |= m_engine.GetObjectToViewTransform(object).Applied(object->GetBBox()).Normalized();
    return r;
}

CRect TileSingle::GetCurrentSpreadBounds()
{
    if (GetCurrentIndex() < 0 || GetCurrentIndex() >= GetSpreadCount())
        return CRect(0, 0, 1000, 1000);
    return SpreadRect(GetCurrentSpread());
}

int TileSingle::GetSpreadIndexAtPoint(CPoint)
{
    const int index = GetCurrentIndex();
    return index >= 0 && index < GetSpreadCount() ? index : -1;
}

int TileSingle::GetSpreadIndexInRect(const CRect& rect)
{
    const int index = GetCurrentIndex();
    if (index < 0 || index >= GetSpreadCount())
        return -1;
    const CRect spread = SpreadRect(GetCurrentSpread());
    const bool inside = rect.IsRectEmpty() && spread.PtInRect(rect.TopLeft());
    return rect.Intersects(spread) || inside ? index : -1;
}

void TileSingle::OnLeaveSpread()
{
    m_lastBounds = SpreadRect(GetCurrentSpread());
}

void TileSingle::OnEnterSpread()
{
    TileModel::OnEnterSpread();
    FollowPasteboard();
}

void TileSingle::FollowPasteboard()
{
    KendrelDoc* document = GetDocument();
    Spread* pasteboard = document ? document->GetModeSpread() : nullptr;
    Spread* current = GetCurrentSpread();
    if (!pasteboard || !current || pasteboard == current)
        return;
    const CRect r = SpreadRect(current);
    const CRect s = m_lastBounds;
    if (r == s)
        return;
    for (DrawObject* object : PasteboardObjects(document)) {
        const CRect b = object->GetSpreadBounds();
        int32_t dx = 0, dy = 0;
        if (s.Width() == 0) {
            if (b.left >= r.left && b.left <= r.right && b.bottom >= r.top && b.top <= r.bottom)
                dx = r.right - b.left + 1000;
        } else {
            if (b.left >= s.right && b.bottom >= s.top)
                dx = r.right - s.right;
            if (b.top >= s.bottom && b.right >= s.left)
                dy = r.bottom - s.bottom;
        }
        object->Transform(O2DLtTranslate(dx, dy));
    }
    m_lastBounds = r;
}

void TileSingle::Draw(OrvelGDI::CRenderContext& rc)
{
    KendrelDoc* document = GetDocument();
    if (Spread* pasteboard = document ? document->GetModeSpread() : nullptr)
        pasteboard->Render(rc);
    Spread* current = GetCurrentSpread();
    if (!current)
        return;
    const bool bleed = !m_engine.CropPreview() && m_engine.ShowBleed() && GetDocModel() && GetDocModel()->GetLayout().GetBleed() != 0;
    SpreadPainter::Paint(rc, m_engine, *current, bleed);
}
