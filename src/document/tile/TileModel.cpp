#include "document/tile/TileModel.h"

#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/MasterPageDraw.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/HitTestVertexVisitor.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DPolyPolygon.h"

namespace {

bool PointHit(DrawObject& object, CPoint onSpread, int32_t tolerance)
{
    const CPoint local = object.GetTotalTransform().GetInverse().Applied(onSpread);
    return object.HitTest(local.x, local.y, tolerance, false);
}

} // namespace

KendrelDoc* TileModel::GetDocument() const
{
    return m_engine.GetDocument();
}

DocModel* TileModel::GetDocModel() const
{
    KendrelDoc* document = GetDocument();
    return document ? dynamic_cast<DocModel*>(document->GetDocModel()) : nullptr;
}

int TileModel::GetCurrentIndex() const
{
    return m_engine.GetCurrentIndex();
}

void TileModel::SetCurrentIndex(int index)
{
    m_engine.SetCurrentPage(index);
}

void TileModel::Refresh()
{
    m_engine.RefreshView();
}

CRect TileModel::SpreadRect(const Spread* spread)
{
    return spread ? spread->GetPagesRect() : CRect();
}

Spread* TileModel::GetSpreadAt(int index) const
{
    KendrelDoc* document = GetDocument();
    return document ? document->GetSpread(index) : nullptr;
}

Spread* TileModel::GetCurrentSpread() const
{
    const int index = GetCurrentIndex();
    return index < 0 ? nullptr : GetSpread(index);
}

int TileModel::GetSpreadCount() const
{
    KendrelDoc* document = GetDocument();
    return document ? document->GetSpreadCount() : 0;
}

int TileModel::IndexOfSpread(const Spread* spread) const
{
    KendrelDoc* document = GetDocument();
    return document && spread ? document->IndexOfSpread(spread, false) : -1;
}

bool TileModel::IsSpreadPlaced(const Spread* spread) const
{
    if (!spread)
        return false;
    const Spread* current = GetCurrentSpread();
    if (spread == current || spread->IsDocumentPasteboard())
        return true;
    // A master drawn under the current spread on one of its visible layers.
    if (!current || !spread->IsMasterSpread())
        return false;
    for (Layer* l = current->GetFirstLayer(); l; l = current->GetNextLayer(l))
        if (l->GetInfo() && l->GetInfo()->IsVisible())
            for (int i = 0; i < l->GetPageSlotCount(); ++i)
                if (l->GetPageItem(i) == spread)
                    return true;
    return false;
}

std::wstring TileModel::GetPageLabel(int pageIndex) const
{
    const DocModel* model = GetDocModel();
    return model ? model->GetPageLabel(pageIndex, false, true) : std::wstring();
}

O2DLtGeneral TileModel::GetSpreadTransform(int) const
{
    return m_identity;
}

bool TileModel::HasNextPage() const
{
    return GetCurrentIndex() + 1 < GetSpreadCount();
}

bool TileModel::HasPreviousPage() const
{
    return GetCurrentIndex() > 0;
}

void TileModel::GoToPreviousPage()
{
    if (!HasPreviousPage())
        return;
    SetCurrentIndex(GetCurrentIndex() - 1);
    Refresh();
}

void TileModel::GoToNextPage()
{
    if (HasNextPage()) {
        SetCurrentIndex(GetCurrentIndex() + 1);
        Refresh();
        return;
    }
    const DocModel* model = GetDocModel();
    const bool masters = m_engine.GetViewMode() == TileEngine::kModeMasters;
    if (!CanInsertPages() || !(masters || (model && model->CanAddPages())))
        return;
    OnLeaveSpread();
    if (ITileView* view = m_engine.GetView(); view && view->RunPageManager(masters))
        OnExtentChanged();
}

bool TileModel::IsAtHomePage() const
{
    // The site's home page is its first page spread.
    return GetCurrentIndex() == 0 && GetSpreadCount() > 0;
}

int TileModel::GoToHomePage()
{
    if (GetSpreadCount() == 0)
        return -1;
    SetCurrentIndex(0);
    Refresh();
    return 0;
}

void TileModel::GoToFirstPage()
{
    SetCurrentIndex(0);
    Refresh();
}

void TileModel::GoToLastPage()
{
    SetCurrentIndex(GetSpreadCount() - 1);
    Refresh();
}

void TileModel::OnEnterSpread()
{
    Spread* current = GetCurrentSpread();
    if (!current || current->IsMasterSpread())
        return;
    // Master objects anchored to page edges follow the page size.
    for (Layer* l = current->GetFirstLayer(); l; l = current->GetNextLayer(l))
        for (int i = 0; i < l->GetPageSlotCount(); ++i)
            if (Spread* master = l->GetPageItem(i))
                master->SetMasterAttachOffsets(current);
}

void TileModel::ShowSpreadIndex(int index)
{
    if (index > GetSpreadCount())
        return;
    if (index != GetCurrentIndex()) {
        SetCurrentIndex(index);
        Refresh();
    }
}

CRect TileModel::GetZoomFitRect()
{
    const int index = GetCurrentIndex();
    if (index < 0 || index >= GetSpreadCount())
        return CRect(0, 0, 1000, 1000);
    CRect r = SpreadRect(GetSpread(index));
    r.InflateRect(static_cast<int32_t>(r.Width() * 0.02), static_cast<int32_t>(r.Height() * 0.02));
    r = GetSpreadTransform(index).Applied(r);
    if (m_engine.ShowBleed() && !m_engine.CleanDesign())
        if (const DocModel* model = GetDocModel())
            r.InflateRect(model->GetLayout().GetBleed(), model->GetLayout().GetBleed());
    return r;
}

int TileModel::GetPageNumberAtPoint(CPoint point)
{
    const int index = GetSpreadIndexAtPoint(point);
    Spread* spread = index < 0 ? nullptr : GetSpread(index);
    const DocModel* model = GetDocModel();
    if (!spread || !model)
        return -1;
    const int page = spread->GetPageIndexAtPoint(point, false);
    return page < 0 ? -1 : model->GetFirstPageOfSpread(spread) + page;
}

void TileModel::CollectHits(Spread& spread, const std::function<bool(DrawObject&)>& hit,
                            std::vector<DrawObject*>& hits)
{
    std::vector<Layer*> layers;
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        if (!l->GetInfo() || l->GetInfo()->IsVisible())
            layers.push_back(l);
    for (auto l = layers.rbegin(); l != layers.rend(); ++l) {
        std::vector<DrawObject*> objects;
        for (Tree* c = (*l)->GetFirstChild(); c; c = c->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(c))
                objects.push_back(object);
        for (auto o = objects.rbegin(); o != objects.rend(); ++o)
            if (hit(**o))
                hits.push_back(*o);
    }
}

bool TileModel::HitTestPoint(std::vector<DrawObject*>& hits, CPoint point, int32_t tolerance)
{
    return HitTestAtPoint(hits, point,
                          [tolerance](DrawObject& object, CPoint onSpread) { return PointHit(object, onSpread, tolerance); });
}

bool TileModel::HitTestVertex(CPoint point, const Selection* excluded, int32_t tolerance, DrawObject*& object,
                              CPoint& vertex, int& kind)
{
    Spread* spread = m_engine.GetSpreadAtPoint(point);
    if (!spread)
        return false;
    HitTestVertexVisitor visitor(m_engine, point, excluded, tolerance);
    visitor.VisitSpread(*spread);
    object = visitor.GetObject();
    vertex = visitor.GetVertex();
    kind = visitor.GetKind();
    return vertex != point;
}

bool TileModel::HitTestConnector(std::vector<DrawObject*>& hits, CPoint point, int32_t tolerance)
{
    return HitTestAtPoint(hits, point, [tolerance](DrawObject& object, CPoint onSpread) {
        if (PointHit(object, onSpread, tolerance))
            return true;
        const CPoint local = object.GetTotalTransform().GetInverse().Applied(onSpread);
        return object.IsNearPorts(local.x, local.y, tolerance);
    });
}

bool TileModel::HitTestAtPoint(std::vector<DrawObject*>& hits, CPoint point,
                               const std::function<bool(DrawObject&, CPoint)>& hit)
{
    auto test = [&](Spread& spread, CPoint onSpread) {
        CollectHits(
            spread, [&](DrawObject& object) { return hit(object, onSpread); }, hits);
    };
    const int index = GetSpreadIndexAtPoint(point);
    if (Spread* spread = index >= 0 ? GetSpread(index) : nullptr)
        test(*spread, GetSpreadTransform(index).GetInverse().Applied(point));
    KendrelDoc* document = GetDocument();
    if (Spread* pasteboard = document ? document->GetModeSpread() : nullptr)
        test(*pasteboard, point);
    return !hits.empty();
}

bool TileModel::HitTestPolygon(std::vector<DrawObject*>& hits, const O2DPolyPolygon& lasso)
{
    auto test = [&](Spread& spread, const O2DPolyPolygon& onSpread) {
        CollectHits(
            spread, [&](DrawObject& object) { return object.IsEnclosedBy(onSpread); }, hits);
    };
    for (int i = 0; i < GetSpreadCount(); ++i)
        if (Spread* spread = GetSpread(i); spread && IsSpreadPlaced(spread)) {
            O2DPolyPolygon onSpread = lasso;
            onSpread.Transform(GetSpreadTransform(i).GetInverse());
            test(*spread, onSpread);
        }
    KendrelDoc* document = GetDocument();
    if (Spread* pasteboard = document ? document->GetModeSpread() : nullptr)
        test(*pasteboard, lasso);
    return !hits.empty();
}

bool TileModel::HitTestMasters(std::vector<MasterHit>& hits, CPoint point, int32_t tolerance)
{
    const int index = GetSpreadIndexAtPoint(point);
    Spread* spread = index >= 0 ? GetSpread(index) : nullptr;
    if (!spread || spread->IsMasterSpread() || spread->IsDocumentPasteboard())
        return !hits.empty();
    const CPoint onSpread = GetSpreadTransform(index).GetInverse().Applied(point);
    std::vector<Layer*> layers;
    for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l))
        if (!l->GetInfo() || (l->GetInfo()->IsVisible() && l->GetInfo()->IsVisibleOnMasters()))
            layers.push_back(l);
    for (auto l = layers.rbegin(); l != layers.rend(); ++l)
        for (int p = 0; p < spread->GetPageCount(); ++p) {
            Spread* master = (*l)->GetPageItem(p);
            CRect rect;
            CPoint offset;
            if (!master || master->IsEmpty() ||
                !MasterPageDraw::GetMasterPlacement(rect, offset, GetDocument(), *spread, *spread->GetPage(p),
                                                    nullptr) ||
                !rect.PtInRect(onSpread))
                continue;
            const CPoint onMaster(onSpread.x - offset.x, onSpread.y - offset.y);
            std::vector<DrawObject*> found;
            CollectHits(
                *master, [&](DrawObject& object) { return PointHit(object, onMaster, tolerance); }, found);
            for (DrawObject* object : found)
                hits.push_back({object, p});
        }
    return !hits.empty();
}

bool TileModel::HitTestRect(std::vector<DrawObject*>& hits, const CRect& rect)
{
    auto test = [&](Spread& spread, const CRect& onSpread) {
        CollectHits(
            spread,
            [&](DrawObject& object) {
                const CRect bounds = object.GetSpreadBounds();
                return onSpread.PtInRect(bounds.TopLeft()) && bounds.right <= onSpread.right &&
                       bounds.bottom <= onSpread.bottom;
            },
            hits);
    };
    for (int i = 0; i < GetSpreadCount(); ++i)
        if (Spread* spread = GetSpread(i); spread && IsSpreadPlaced(spread))
            test(*spread, GetSpreadTransform(i).GetInverse().Applied(rect).Normalized());
    KendrelDoc* document = GetDocument();
    if (Spread* pasteboard = document ? document->GetModeSpread() : nullptr)
        test(*pasteboard, rect);
    return !hits.empty();
}
