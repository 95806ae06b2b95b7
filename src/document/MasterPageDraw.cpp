#include "document/MasterPageDraw.h"

#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

namespace {
// Labels in a mid grey that shows on light and dark pages (0x00BBGGRR).
constexpr uint32_t kLabelColour = 0x808080;
} // namespace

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
                                      const CRect* clip, const Options& options)
{
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        DrawLayerWithMasters(rc, document, spread, *l, clip, options);
}

std::wstring MasterPageDraw::GetLabelLetters(const KendrelDoc* document, const Spread& spread, const Layer& layer,
                                             int pageIndex, bool masterLetters)
{
    const auto* model = document ? dynamic_cast<const DocModel*>(document->GetDocModel()) : nullptr;
    if (!model)
        return {};
    if (masterLetters) {
        const int perMaster = model->IsDoubleMasterPage() ? 2 : 1;
        return model->GetMasterPageName((pageIndex + spread.GetFirstPageNumber()) / perMaster, false);
    }
    const Spread* master = layer.GetPageItem(pageIndex);
    return master ? model->GetMasterPageName(document->IndexOfMasterSpread(master), false) : std::wstring();
}

void MasterPageDraw::DrawLayerWithMasters(OrvelGDI::CRenderContext& rc, const KendrelDoc* document, Spread& spread,
                                          Layer& layer, const CRect* clip, const Options& options)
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
    const bool showsMasters = info && info->IsVisibleOnMasters();
    for (int p = 0; shows && p < spread.GetPageCount(); ++p) {
        Spread* master = layer.GetPageItem(p);
        if (!options.labels && (!showsMasters || !master || master->IsEmpty()))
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
        if (options.labels) {
            DrawLabel(rc, rect, GetLabelLetters(document, spread, layer, p, options.masterLetters));
            rc.PopClipArea();
            continue;
        }
        rc.PushWorldTransform(O2DLtTranslate(offset.x, offset.y));
        master->Render(rc);
        if (options.pageHints)
            master->DrawPageHints(rc);
        rc.PopWorldTransform();
        rc.PopClipArea();
    }
    // The page's own objects above its masters.
    if (!options.labels)
        layer.Render(rc);
}

void MasterPageDraw::DrawLabel(OrvelGDI::CRenderContext& rc, const CRect& rect, const std::wstring& letters)
{
    if (letters.empty())
        return;
    // Three tenths of a point for each pixel of the page's height on a 96-dot screen.
    const double em = rect.Height() * 0.3 * 96.0 / 72.0;
    const OrvelGDI::CGDIFont font(L"Arial", em);
    if (!rc.IsDrawableFontSize(em))
        return;
    rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(kLabelColour))));
    rc.DrawStringCentred(font, O2DDblRect(rect.left, rect.top, rect.right, rect.bottom), letters);
    rc.PopBrush();
}
