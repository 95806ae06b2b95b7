#include "document/tile/SpreadPainter.h"

#include "document/Layer.h"
#include "document/MasterPageDraw.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "document/core/AppSettingsSource.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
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
    MasterPageDraw::DrawMasterLayers(rc, spread.GetDocument(), spread, nullptr);
    if (!cropPreview && guides && !guidesToBack)
        DrawGuides(rc, spread);
    if (clip)
        rc.PopClipArea();
}
