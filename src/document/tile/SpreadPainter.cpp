#include "document/tile/SpreadPainter.h"

#include "document/Layer.h"
#include "document/MasterPageDraw.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "document/core/AppSettingsSource.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

using namespace OrvelGDI;

void SpreadPainter::DrawGuides(CRenderContext& rc, Spread& spread)
{
    for (int p = 0; p < spread.GetPageCount(); ++p) {
        const Page& page = *spread.GetPage(p);
        page.DrawMargins(rc);
        for (int i = 0; i < page.GetLayout().GetGridGuideCount(); ++i)
            if (const CGridGuides* g = page.GetLayout().GetGridGuide(i); g->visible)
                g->Draw(rc, page);
    }
    const CRect area = spread.GetExtentRect();
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        if (l->GetInfo() && l->GetInfo()->IsVisible()) {
            l->GetGuides(false).Draw(rc, area);
            l->GetGuides(true).Draw(rc, area);
        }
}

void SpreadPainter::DrawBleedArea(CRenderContext& rc, Spread& spread, bool cleanDesign)
{
    const CRect p = spread.GetPagesRect();
    const CRect q = spread.GetPagesBleedRect();
    if (p == q || p.IsRectEmpty())
        return;
    const O2DDblPoint frame[] = {{double(q.left), double(q.top)},    {double(q.right), double(q.top)},
                                 {double(q.right), double(q.bottom)}, {double(q.left), double(q.bottom)},
                                 {double(p.left), double(p.top)},    {double(p.right), double(p.top)},
                                 {double(p.right), double(p.bottom)}, {double(p.left), double(p.bottom)}};
    const size_t counts[] = {4, 4};
    const FillMode old = rc.SetPolyFillMode(FillMode::Alternate);
    // 75% transparent white.
    rc.PushBrush(CGDIBrush(CRGBColour(0xFFFFFF), 64));
    rc.PolyPolygon(frame, counts, 2);
    rc.PopBrush();
    rc.SetPolyFillMode(old);
    if (cleanDesign)
        return;
    const O2DDblPoint trims[] = {{double(q.left), double(p.top)},    {double(q.right), double(p.top)},
                                 {double(q.left), double(p.bottom)}, {double(q.right), double(p.bottom)},
                                 {double(p.left), double(q.top)},    {double(p.left), double(q.bottom)},
                                 {double(p.right), double(q.top)},   {double(p.right), double(q.bottom)}};
    const size_t lines[] = {2, 2, 2, 2};
    rc.PushPen(CGDIPen(CRGBColour(0xFF8000), 2 * rc.OneLogicalPixel()));
    rc.PolyPolyline(trims, lines, 4);
    rc.PopPen();
}

void SpreadPainter::Paint(CRenderContext& rc, const TileEngine& engine, Spread& spread, bool withBleed,
                          const CRect* clip)
{
    const bool cropPreview = GetAppSettingBool(L"Crop Preview", false);
    const bool guides = GetAppSettingBool(L"Guides Visible", true) && !engine.CleanDesign();
    const bool guidesToBack = GetAppSettingBool(L"Guides To Back", false);
    // Paper: each page's shadow, then the page (with its bleed) in white.
    for (int p = 0; p < spread.GetPageCount(); ++p) {
        const Page& page = *spread.GetPage(p);
        const CRect paper = withBleed ? spread.GetPageBleedRect(p) : page.GetRect();
        page.DrawShadow(rc, &paper, cropPreview);
    }
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0xFFFFFF))));
    for (int p = 0; p < spread.GetPageCount(); ++p) {
        const CRect paper = withBleed ? spread.GetPageBleedRect(p) : spread.GetPageRect(p);
        rc.Rectangle(paper.left, paper.top, paper.right, paper.bottom);
    }
    rc.PopBrush();
    if (clip)
        rc.PushClipRect(clip->left, clip->top, clip->right, clip->bottom);
    if (!cropPreview && guides && guidesToBack)
        DrawGuides(rc, spread);
    if (withBleed && guidesToBack)
        DrawBleedArea(rc, spread, engine.CleanDesign());
    // The masters' page hints show with the guides.
    MasterPageDraw::Options masters;
    masters.pageHints = !cropPreview && guides;
    MasterPageDraw::DrawMasterLayers(rc, spread.GetDocument(), spread, nullptr, masters);
    if (!cropPreview && guides && !guidesToBack)
        DrawGuides(rc, spread);
    if (withBleed && !guidesToBack)
        DrawBleedArea(rc, spread, engine.CleanDesign());
    // Every view that shows the spread shows its notes, above everything else of it.
    if (engine.ShowPageHints())
        spread.DrawPageHints(rc);
    if (clip)
        rc.PopClipArea();
}
