#include "document/MasterPageDraw.h"

#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CRenderContext.h"

bool MasterPageDraw::GetMasterPlacement(CRect& rect, CPoint& offset, const KendrelDoc* document,
                                        const Spread& pageSpread, const Page& page, const CRect* clip)
{
    offset = CPoint(0, 0);
    const CRect pageRect = page.GetRect();
    rect = pageRect;
    if (clip) {
        CRect inside;
        if (!inside.IntersectRect(*clip, pageRect))
            return false;
        CRect both;
        both.UnionRect(pageRect, *clip);
        if (both != *clip || inside.Width() < 2 || inside.Height() < 2)
            return false;
        rect = *clip;
    }
    const auto* model = document ? dynamic_cast<const DocModel*>(document->GetDocModel()) : nullptr;
    if (model && model->IsDoubleMasterPage() && pageSpread.GetIndex() == 0)
        offset = model->GetSpreadTranslate(false).GetInverse().Applied(CPoint(0, 0));
    else if (!(model && model->IsDoubleMasterPage()))
        offset = pageRect.TopLeft();
    return true;
}

void MasterPageDraw::DrawMasterLayers(OrvelGDI::CRenderContext& rc, const KendrelDoc* document, Spread& spread,
                                      const CRect* clip)
{
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        DrawLayerWithMasters(rc, document, spread, *l, clip);
}

void MasterPageDraw::DrawLayerWithMasters(OrvelGDI::CRenderContext& rc, const KendrelDoc* document, Spread& spread,
                                          Layer& layer, const CRect* clip)
{
    const auto& info = layer.GetInfo();
    const int mode = rc.GetDrawMode();
    bool shows = false;
    if (mode == 0 || mode == 2 || mode == 5)
        shows = info && info->IsVisible();
    else if (mode == 1 || mode == 3 || mode == 4)
        shows = info && info->IsPrintable();
    else if (mode == 6)
        shows = true;
    const bool showsMasters = shows && info && info->IsVisibleOnMasters();
    for (int p = 0; showsMasters && p < spread.GetPageCount(); ++p) {
        Spread* master = layer.GetPageItem(p);
        if (!master || master->IsEmpty())
            continue;
        CRect pageClip = spread.GetPageRect(p);
        if (clip) {
            const CRect page = pageClip;
            if (!pageClip.IntersectRect(page, *clip))
                continue;
        }
        CRect rect;
        CPoint offset;
        if (!GetMasterPlacement(rect, offset, document, spread, *spread.GetPage(p), &pageClip))
            continue;
        rc.PushClipRect(rect.left, rect.top, rect.right, rect.bottom);
        rc.PushWorldTransform(O2DLtTranslate(offset.x, offset.y));
        master->Render(rc);
        rc.PopWorldTransform();
        rc.PopClipArea();
    }
    // The page's own objects above its masters.
    layer.Render(rc);
}
