#include "TileTestSupport.h"
#include "../DocumentTestObjects.h"

#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/PasteboardSpread.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/HitTestVertexVisitor.h"
#include "document/tile/TileEngine.h"
#include "document/tile/TileLayout.h"
#include "document/tile/TileTiled.h"
#include "document/core/AppSettingsSource.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "objects/CPageHint.h"
#include "objects/Port.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <memory>

using vt::test::FixedView;
using vt::test::PlacedObject;
using vt::test::TiledDoc;

namespace {

// A blue box that draws itself.
class BlueBox : public DrawObject {
public:
    explicit BlueBox(const CRect& r) : m_r(r) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<BlueBox>(*this); }
    using DrawObject::Render;
    void RecalcBounds() override { SetBoxes(m_r, m_r, m_r); }
    int Render(OrvelGDI::CRenderContext& rc) override
    {
        rc.PushWorldTransform(GetTotalTransform());
        rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0xFF0000))));
        rc.Rectangle(m_r.left, m_r.top, m_r.right, m_r.bottom);
        rc.PopBrush();
        rc.PopWorldTransform();
        return 0;
    }

private:
    CRect m_r;
};

} // namespace

TEST(TileEngine, TransformsRoundTripInEveryViewModeAndZoom)
{
    TiledDoc d(7, true);
    auto* object = new PlacedObject(CRect(1000, 2000, 5000, 9000));
    d.doc.GetSpread(2)->GetTopLayer()->AppendChild(object);
    object->Transform(O2DLtScale(2.0, 0.5));
    const CPoint probes[] = {{0, 0}, {123456, -7890}, {-500000, 2500000}};
    for (int mode : {TileEngine::kModeSingle, TileEngine::kModeMultiPage, TileEngine::kModeTiled,
                     TileEngine::kModeMasters}) {
        for (ViewScale zoom : {ViewScale{1, 1}, ViewScale{1, 4}, ViewScale{3, 1}}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " zoom " << zoom.numerator << "/" << zoom.denominator);
            d.engine.SetViewMode(mode, 2);
            d.engine.SetViewScale(zoom, zoom);
            d.engine.SetCurrentPage(2);
            Spread* spread = mode == TileEngine::kModeMasters ? d.doc.GetMasterSpread(0) : d.doc.GetSpread(2);
            const O2DLtGeneral toView = d.engine.GetSpreadToViewTransform(spread);
            const O2DLtGeneral toSpread = d.engine.GetViewToSpreadTransform(spread);
            for (CPoint p : probes)
                EXPECT_EQ(toSpread.Applied(toView.Applied(p)), p);
            if (mode == TileEngine::kModeMasters)
                continue;
            for (CPoint p : probes)
                EXPECT_EQ(d.engine.ViewPointToObject(d.engine.GetObjectToViewTransform(object).Applied(p), object), p);
            // The object's spread corner lands where its placement says.
            const CPoint corner = d.doc.GetSpread(2)->GetPageRect(0).TopLeft();
            EXPECT_EQ(toView.Applied(corner), d.engine.GetSpreadTransformAt(2).Applied(corner));
        }
    }
}

TEST(TileEngine, PointsRouteToTheSpreadAndPageUnderThem)
{
    TiledDoc d(5, true); // spreads [0] [1,2] [3,4]
    d.engine.SetViewMode(TileEngine::kModeMultiPage, 0);
    auto* layout = static_cast<TileLayout*>(d.engine.GetModel());
    ASSERT_EQ(layout->GetPlacements().size(), 3u);
    for (int s = 0; s < 3; ++s) {
        Spread* spread = d.doc.GetSpread(s);
        for (int p = 0; p < spread->GetPageCount(); ++p) {
            const CPoint centre = d.engine.GetSpreadToViewTransform(spread).Applied(spread->GetPageRect(p).CenterPoint());
            EXPECT_EQ(d.engine.GetSpreadAtPoint(centre), spread) << "spread " << s;
            EXPECT_EQ(d.engine.GetPageNumberAtPoint(centre), d.model->GetFirstPageOfSpread(spread) + p);
            EXPECT_FALSE(d.engine.IsOnPasteboard(centre));
        }
    }
    // Between cells the multi-page view answers the current spread, the tiled view none.
    const CRect cell1 = layout->GetPlacements()[1].GetRect();
    const CPoint gap(cell1.left - 5, cell1.CenterPoint().y);
    d.engine.SetCurrentPage(2);
    EXPECT_EQ(d.engine.GetSpreadAtPoint(gap), d.doc.GetSpread(2));
    d.engine.SetViewMode(TileEngine::kModeTiled, 0);
    auto* tiled = static_cast<TileTiled*>(d.engine.GetModel());
    const CRect tile1 = tiled->GetPlacements()[1].GetRect();
    EXPECT_EQ(d.engine.GetSpreadAtPoint(CPoint(tile1.left - 5, tile1.top + 5)), d.doc.GetModeSpread());
    EXPECT_TRUE(d.engine.IsOnPasteboard(CPoint(tile1.left - 5, tile1.top + 5)));
    // A rectangle goes to the placement it overlaps most.
    CRect straddle = tile1;
    straddle.OffsetRect(-tile1.Width() / 4, 0);
    EXPECT_EQ(d.engine.GetSpreadInRect(straddle), d.doc.GetSpread(1));
}

TEST(TileEngine, MultiPageGridFillsRowsFromTheBindingSide)
{
    TiledDoc d(5);
    d.engine.SetViewMode(TileEngine::kModeMultiPage, 0);
    auto* layout = static_cast<TileLayout*>(d.engine.GetModel());
    EXPECT_EQ(layout->GetColumns(), 4);
    d.engine.SetMultiPageGrid(3, 0);
    EXPECT_EQ(layout->GetColumns(), 1) << "0 columns count as 1";
    d.engine.SetMultiPageGrid(3, 4);
    const CRect fit = layout->GetZoomFitRect();
    CSize page;
    d.model->GetSpreadSize(page);
    EXPECT_EQ(fit.Width(), 4 * (TileLayout::kCentimetre + page.cx) + TileLayout::kCentimetre);
    EXPECT_EQ(fit.bottom, 2 * (TileLayout::kCentimetre + page.cy)) << "ceil(5 / 4) rows";
    const auto& ltr = layout->GetPlacements();
    EXPECT_LT(ltr[0].GetRect().left, ltr[1].GetRect().left);
    EXPECT_GT(ltr[4].GetRect().top, ltr[0].GetRect().top);

    d.model->SetBinding(DocModel::kRightToLeft);
    layout->Relayout();
    const auto& rtl = layout->GetPlacements();
    EXPECT_GT(rtl[0].GetRect().left, rtl[1].GetRect().left) << "rows fill from the right";
}

TEST(TileEngine, TiledViewFitsItsColumnsToTheWindowAtEachZoom)
{
    TiledDoc d(6);
    d.engine.SetViewMode(TileEngine::kModeTiled, 0);
    auto* tiled = static_cast<TileTiled*>(d.engine.GetModel());
    CSize page;
    d.model->GetSpreadSize(page);
    const int32_t cell = page.cx + TileLayout::kCentimetre;
    d.view.client = CRect(0, 0, 3 * cell + 10, 800000);
    d.engine.SetViewScale({1, 1}, {1, 1});
    EXPECT_EQ(tiled->GetColumns(), 3);
    d.engine.SetViewScale({1, 2}, {1, 2}); // zoomed out: twice the room
    EXPECT_EQ(tiled->GetColumns(), 6);
    d.engine.SetViewScale({4, 1}, {4, 1}); // narrower than one spread
    EXPECT_EQ(tiled->GetColumns(), 1);
    // The current spread's row is centred in the view.
    d.engine.SetCurrentPage(4);
    d.engine.SetViewScale({1, 1}, {1, 1});
    EXPECT_EQ(d.view.GetViewRect().CenterPoint(), tiled->GetRowCentre(4));
}

TEST(TileEngine, ModesNavigationAndMasters)
{
    TiledDoc d(3);
    EXPECT_EQ(d.engine.GetViewMode(), TileEngine::kModeSingle);
    EXPECT_EQ(d.engine.GetCurrentSpread(), d.doc.GetSpread(0));
    TileModel* model = d.engine.GetModel();
    EXPECT_FALSE(model->HasPreviousPage());
    model->GoToLastPage();
    EXPECT_EQ(d.engine.GetCurrentIndex(), 2);
    model->GoToNextPage(); // at the end of a model that adds pages: the page manager
    EXPECT_TRUE(d.view.managerOpened);
    EXPECT_FALSE(d.view.managerForMasters);
    model->ShowSpreadIndex(7);
    EXPECT_EQ(d.engine.GetCurrentIndex(), 2) << "above the count is ignored";
    d.engine.GoToPage(2);
    EXPECT_EQ(d.engine.GetCurrentIndex(), 1);

    // A master shows in the master mode; a page spread brings the page mode back.
    d.engine.ShowSpread(d.doc.GetMasterSpread(0));
    EXPECT_EQ(d.engine.GetViewMode(), TileEngine::kModeMasters);
    EXPECT_EQ(d.engine.GetCurrentSpread(), d.doc.GetMasterSpread(0));
    EXPECT_FALSE(d.engine.GetModel()->IsAtHomePage());
    d.engine.ShowSpread(d.doc.GetSpread(2));
    EXPECT_EQ(d.engine.GetViewMode(), TileEngine::kModeSingle);
    EXPECT_EQ(d.engine.GetCurrentIndex(), 2);
    EXPECT_TRUE(d.engine.GoToMasterOfPage(d.doc.GetSpread(2)->GetFirstLayer(), 0));
    EXPECT_EQ(d.engine.GetViewMode(), TileEngine::kModeMasters);
}

TEST(TileEngine, SinglePageExtentAndParkedObjectsFollowThePage)
{
    TiledDoc d(2);
    Spread* pasteboard = d.doc.GetModeSpread();
    const CRect page = d.doc.GetSpread(0)->GetPagesRect();
    auto* parked = new PlacedObject(CRect(page.right + 1000, 100, page.right + 3000, 2000));
    pasteboard->GetTopLayer()->AppendChild(parked);
    CRect extent = d.engine.GetModel()->GetExtent();
    EXPECT_EQ(extent, CRect(page.left - 2 * page.Width(), page.top - page.Height(), page.right + 2 * page.Width(),
                            page.bottom + page.Height()));
    // The page of spread 1 grows; moving there keeps the object 1000 right of it.
    d.doc.GetSpread(1)->LayoutPages(page.Width() + 50000, page.Height(), false);
    d.engine.SetCurrentPage(1);
    EXPECT_EQ(parked->GetSpreadBounds().left, d.doc.GetSpread(1)->GetPagesRect().right + 1000);
}

TEST(TileEngine, ViewsPaintPaperShadowAndObjectsWhereTheyPlaceSpreads)
{
    TiledDoc d(2);
    d.model->SetLayout(Layout()); // no margins to draw
    for (int s = 0; s < 2; ++s) {
        d.doc.GetSpread(s)->GetTopLayer()->AppendChild(new BlueBox(CRect(100000, 100000, 200000, 200000)));
        auto note = std::make_unique<CPageHint>();
        note->SetLocation(CPoint(300000, 300000));
        note->SetWindowState(CPageHint::kClosed);
        d.doc.GetSpread(s)->AddPageHint(std::move(note), false);
    }
    CSize page;
    d.model->GetSpreadSize(page);
    for (int mode : {TileEngine::kModeSingle, TileEngine::kModeMultiPage}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        d.engine.SetViewMode(mode, 1);
        d.engine.SetCurrentPage(1);
        const O2DLtGeneral place = d.engine.GetSpreadTransformAt(1);
        // 10,000 units to the pixel over the pasteboard around spread 1.
        const CRect area = place.Applied(d.doc.GetSpread(1)->GetPagesRect());
        OrvelGDI::CAlphaBitmapRC rc(area.Width() / 10000 + 20, area.Height() / 10000 + 20);
        rc.Clear(0xFF808080);
        O2DLtGeneral view = O2DLtTranslate(-area.left + 100000, -area.top + 100000);
        view.Combine(O2DLtScale(0.0001));
        rc.SetViewTransform(view);
        d.engine.DrawSpreads(rc);
        auto pixel = [&](CPoint onSpread) {
            const CPoint p = view.Applied(place.Applied(onSpread));
            return rc.GetPixel(p.x, p.y) & 0xFFFFFF;
        };
        EXPECT_EQ(pixel({150000, 150000}), 0x0000FFu) << "the object";
        EXPECT_NE(pixel({320000, 320000}), 0xFFFFFFu) << "the page's note";
        EXPECT_EQ(pixel({page.cx - 50000, page.cy - 50000}), 0xFFFFFFu) << "white paper";
        EXPECT_EQ(pixel({page.cx + 15000, page.cy + 15000}), 0u) << "the shadow beyond the corner";
    }
}

namespace {
CCmdUI Update(TileEngine& engine, uint32_t id)
{
    CCmdUI ui(id);
    ui.DoUpdate(&engine, false);
    return ui;
}
} // namespace

TEST(TileEngine, ViewModeCommandsKeepTheSpreadAndReturnFromMasters)
{
    TiledDoc d(4);
    d.engine.DoCommand(TileEngine::kCmdMultiPage);
    d.engine.SetCurrentPage(2);
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdMultiPage).m_check, CCmdUI::Checked);
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdNormalPage).m_check, CCmdUI::Unchecked);

    // Master page and back: the multi-page view at the spread it left.
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdMasterPage).m_text, L"&Master Page");
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdMasterPage).m_enabled, true);
    d.engine.DoCommand(TileEngine::kCmdMasterPage);
    EXPECT_EQ(d.engine.GetViewMode(), TileEngine::kModeMasters);
    EXPECT_EQ(d.engine.GetCurrentSpread(), d.doc.GetMasterSpread(0));
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdMasterPage).m_text, L"Page");
    d.engine.DoCommand(TileEngine::kCmdMasterPage);
    EXPECT_EQ(d.engine.GetViewMode(), TileEngine::kModeMultiPage);
    EXPECT_EQ(d.engine.GetCurrentIndex(), 2);

    // Normal page from a page mode keeps the spread; again does nothing.
    d.engine.DoCommand(TileEngine::kCmdNormalPage);
    EXPECT_EQ(d.engine.GetViewMode(), TileEngine::kModeSingle);
    EXPECT_EQ(d.engine.GetCurrentIndex(), 2);
    const int refreshes = d.view.refreshes;
    d.engine.DoCommand(TileEngine::kCmdNormalPage);
    EXPECT_EQ(d.view.refreshes, refreshes);

    // From print preview it starts over at spread 0.
    d.engine.SetViewMode(TileEngine::kModePrintPreview, -1);
    EXPECT_EQ(d.engine.GetViewMode(), TileEngine::kModePrintPreview);
    d.engine.DoCommand(TileEngine::kCmdNormalPage);
    EXPECT_EQ(d.engine.GetViewMode(), TileEngine::kModeSingle);
    EXPECT_EQ(d.engine.GetCurrentIndex(), 0);

    // A spread without masters on any layer cannot go to its master.
    Spread* spread = d.doc.GetSpread(0);
    for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l))
        for (int p = 0; p < spread->GetPageCount(); ++p)
            l->SetPageItem(p, nullptr);
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdMasterPage).m_enabled, false);
    d.engine.DoCommand(TileEngine::kCmdMasterPage);
    EXPECT_EQ(d.engine.GetViewMode(), TileEngine::kModeSingle);
}

TEST(TileEngine, PageButtonsFollowTheBindingAndTheEnds)
{
    TiledDoc d(3);
    struct Case {
        int binding;
        uint32_t id;
        int expected;
    };
    // From the middle spread: where each end button goes in each binding.
    const Case cases[] = {
        {DocModel::kLeftToRight, TileEngine::kCmdStatusEndA, 0},
        {DocModel::kLeftToRight, TileEngine::kCmdStatusEndB, 2},
        {DocModel::kRightToLeft, TileEngine::kCmdStatusEndA, 2},
        {DocModel::kRightToLeft, TileEngine::kCmdStatusEndB, 0},
        {DocModel::kLeftToRight, TileEngine::kCmdFirstPage, 0},
        {DocModel::kLeftToRight, TileEngine::kCmdLastPage, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "binding " << c.binding << " command " << c.id);
        d.model->SetBinding(c.binding);
        d.engine.SetCurrentPage(1);
        d.engine.DoCommand(c.id);
        EXPECT_EQ(d.engine.GetCurrentIndex(), c.expected);
    }
    // At the first page the backward buttons are off, the forward ones on.
    d.model->SetBinding(DocModel::kLeftToRight);
    d.engine.SetCurrentPage(0);
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdFirstPage).m_enabled, false);
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdPreviousPage).m_enabled, false);
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdStatusStepA).m_enabled, false);
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdStatusStepB).m_enabled, true);
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdLastPage).m_enabled, true);
    d.model->SetBinding(DocModel::kRightToLeft);
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdStatusStepA).m_enabled, true) << "40976 steps on";
    EXPECT_EQ(Update(d.engine, TileEngine::kCmdStatusEndA).m_enabled, true) << "40977 is the last page";
    // Paging one by one ends at the engine without moving.
    EXPECT_TRUE(d.engine.DoCommand(TileEngine::kCmdNextPage));
    EXPECT_EQ(d.engine.GetCurrentIndex(), 0);

    // The command each status-bar button stands for, whose name is its tooltip.
    const struct {
        int binding;
        uint32_t button, command;
    } stands[] = {
        {DocModel::kLeftToRight, TileEngine::kCmdStatusStepA, TileEngine::kCmdPreviousPage},
        {DocModel::kLeftToRight, TileEngine::kCmdStatusStepB, TileEngine::kCmdNextPage},
        {DocModel::kLeftToRight, TileEngine::kCmdStatusEndA, TileEngine::kCmdFirstPage},
        {DocModel::kLeftToRight, TileEngine::kCmdStatusEndB, TileEngine::kCmdLastPage},
        {DocModel::kRightToLeft, TileEngine::kCmdStatusStepA, TileEngine::kCmdNextPage},
        {DocModel::kRightToLeft, TileEngine::kCmdStatusStepB, TileEngine::kCmdPreviousPage},
        {DocModel::kRightToLeft, TileEngine::kCmdStatusEndA, TileEngine::kCmdLastPage},
        {DocModel::kRightToLeft, TileEngine::kCmdStatusEndB, TileEngine::kCmdFirstPage},
        {DocModel::kLeftToRight, TileEngine::kCmdNextPage, 0},
    };
    for (const auto& c : stands) {
        d.model->SetBinding(c.binding);
        EXPECT_EQ(d.engine.GetStatusButtonCommand(c.button), c.command) << c.binding << " " << c.button;
    }
}

TEST(TileEngine, PasteboardColours)
{
    struct Case {
        uint32_t workspace;
        uint32_t base;
    };
    const Case cases[] = {
        {0x808080, 0x888888}, {0x787878, 0x888888}, {0x888080, 0x888888}, // mid greys
        {0x908080, 0x908080},                                              // red 16 away from 128
        {0x80807F + 0x10, 0x80808F},                                      // blue too far from green
        {0xABABAB, 0xABABAB},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileEngine::GetPasteboardBaseColour(c.workspace), c.base) << std::hex << c.workspace;

    TiledDoc d(1);
    OCAttributesMgr settings;
    SetAppSettingsSource(&settings);
    d.view.workspace = 0x808080;
    EXPECT_EQ(d.engine.GetPasteboardTopColour(false), 0x888888u) << "no custom colours: the base";
    settings.Set(L"Pasteboard Paper Custom", true);
    settings.Set(L"Pasteboard Paper Colour 1", 0x102030);
    settings.Set(L"Pasteboard Paper Colour 2", 0x405060);
    settings.Set(L"Pasteboard Paper Colour 3", 0x708090);
    EXPECT_EQ(d.engine.GetPasteboardTopColour(false), 0x102030u);
    EXPECT_EQ(d.engine.GetPasteboardBottomColour(false), 0x405060u);
    EXPECT_EQ(d.engine.GetPasteboardTopColour(true), 0x102030u) << "master colours are off";
    settings.Set(L"Pasteboard Paper Master Custom", true);
    EXPECT_EQ(d.engine.GetPasteboardTopColour(true), 0x708090u);
    EXPECT_EQ(d.engine.GetPasteboardBottomColour(true), 0x888888u) << "colour 4 missing: the base";
    SetAppSettingsSource(nullptr);

    // The gradient is a function of the height alone, so partial repaints meet.
    EXPECT_EQ(TileEngine::InterpolateColour(0x000000, 0xFF80FF, 0, 100, 0), 0x000000u);
    EXPECT_EQ(TileEngine::InterpolateColour(0x000000, 0xFF80FF, 0, 100, 100), 0xFF80FFu);
    EXPECT_EQ(TileEngine::InterpolateColour(0x000000, 0xFF80FF, 0, 100, 50), 0x804080u);
    EXPECT_EQ(TileEngine::InterpolateColour(0xFF0000, 0x000000, 0, 100, 50), 0x7F0000u) << "halves round away from zero";
    EXPECT_EQ(TileEngine::InterpolateColour(0x123456, 0x654321, 10, 10, 10), 0x123456u) << "no height";
}

TEST(TileEngine, SettingsQueriesReadTheirKeysAndDefaults)
{
    TiledDoc d(1);
    OCAttributesMgr settings;
    SetAppSettingsSource(&settings);
    EXPECT_TRUE(d.engine.ShowPageHints());
    EXPECT_TRUE(d.engine.GuidesVisible());
    EXPECT_TRUE(d.engine.LayoutGuidesVisible());
    EXPECT_FALSE(d.engine.TrimPageContent());
    settings.Set(L"Clean Design Trim Page Content", true);
    EXPECT_FALSE(d.engine.TrimPageContent()) << "only in clean design";
    settings.Set(L"Clean Design", true);
    EXPECT_TRUE(d.engine.TrimPageContent());
    EXPECT_FALSE(d.engine.GuidesVisible());
    EXPECT_FALSE(d.engine.LayoutGuidesVisible());
    settings.Set(L"Clean Design Layout Guides", true);
    EXPECT_TRUE(d.engine.LayoutGuidesVisible());
    settings.Set(L"Crop Preview", true);
    EXPECT_FALSE(d.engine.LayoutGuidesVisible()) << "crop preview hides them all";
    SetAppSettingsSource(nullptr);
}

TEST(TileEngine, VertexSearchFindsTheTopObjectsNearestVertexWhereTheViewShowsIt)
{
    TiledDoc d(3);
    auto* below = new PlacedObject(CRect(10000, 10000, 30000, 30000));
    auto* above = new PlacedObject(CRect(0, 0, 20000, 20000));
    // Moved by its own transform: its box's vertices move with it.
    above->SetTransform(O2DLtTranslate(10000, 10000));
    d.doc.GetSpread(1)->GetTopLayer()->AppendChild(below);
    d.doc.GetSpread(1)->GetTopLayer()->AppendChild(above);
    for (int mode : {TileEngine::kModeMultiPage, TileEngine::kModeTiled, TileEngine::kModeSingle}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        d.engine.SetViewMode(mode, 1);
        d.engine.SetCurrentPage(1);
        const O2DLtGeneral toView = d.engine.GetSpreadToViewTransform(d.doc.GetSpread(1));
        DrawObject* object = nullptr;
        CPoint vertex;
        int kind = 0;
        // Both boxes have a corner at (30000, 30000) on the spread: the one
        // drawn on top wins.
        const CPoint corner = toView.Applied(CPoint(30000, 30000));
        EXPECT_TRUE(d.engine.FindVertexNear(corner + CPoint(300, -200), nullptr, object, vertex, kind, 500));
        EXPECT_EQ(object, above);
        EXPECT_EQ(vertex, corner);
        EXPECT_EQ(kind, HitTestVertexVisitor::VERTEX_CORNER);

        const Selection dragged(&d.doc, above);
        EXPECT_TRUE(d.engine.FindVertexNear(corner + CPoint(300, -200), &dragged, object, vertex, kind, 500));
        EXPECT_EQ(object, below) << "the dragged objects are left out";

        const CPoint centre = toView.Applied(CPoint(20000, 20000));
        EXPECT_TRUE(d.engine.FindVertexNear(centre + CPoint(0, 400), nullptr, object, vertex, kind, 500));
        EXPECT_EQ(vertex, centre) << "the upper box's centre";
        EXPECT_EQ(kind, HitTestVertexVisitor::VERTEX_CENTRE);
        EXPECT_TRUE(d.engine.FindVertexNear(toView.Applied(CPoint(20100, 10000)), nullptr, object, vertex, kind, 500));
        EXPECT_EQ(kind, HitTestVertexVisitor::VERTEX_SIDE_MIDDLE);
        EXPECT_EQ(object, above);

        EXPECT_FALSE(d.engine.FindVertexNear(toView.Applied(CPoint(25000, 15000)), nullptr, object, vertex, kind, 500))
            << "no vertex within the distance";
        EXPECT_EQ(object, nullptr);
    }
}

TEST(TileEngine, HitTestsFindObjectsOnTheSpreadUnderThePointAndOnThePasteboard)
{
    TiledDoc d(3);
    auto* onSpread1 = new PlacedObject(CRect(10000, 10000, 30000, 30000));
    d.doc.GetSpread(1)->GetTopLayer()->AppendChild(onSpread1);
    for (int mode : {TileEngine::kModeMultiPage, TileEngine::kModeTiled, TileEngine::kModeSingle}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        d.engine.SetViewMode(mode, 1);
        d.engine.SetCurrentPage(1);
        const CPoint at = d.engine.GetObjectToViewTransform(onSpread1).Applied(CPoint(20000, 20000));
        std::vector<DrawObject*> hits;
        EXPECT_TRUE(d.engine.HitTestPoint(hits, at, 0));
        EXPECT_EQ(hits, std::vector<DrawObject*>{onSpread1});
        hits.clear();
        const CPoint beside = d.engine.GetObjectToViewTransform(onSpread1).Applied(CPoint(60000, 20000));
        EXPECT_FALSE(d.engine.HitTestPoint(hits, beside, 0));
        EXPECT_TRUE(d.engine.HitTestPoint(hits, beside, 40000)) << "within the tolerance";
        hits.clear();
        EXPECT_TRUE(d.engine.HitTestRect(hits, d.engine.GetModel()->GetExtent()));
        EXPECT_EQ(hits, std::vector<DrawObject*>{onSpread1});
    }
    // Objects parked on the pasteboard are hit where they lie.
    Spread* pasteboard = d.doc.GetModeSpread();
    auto* parked = new PlacedObject(CRect(-500000, 0, -400000, 100000));
    pasteboard->GetTopLayer()->AppendChild(parked);
    std::vector<DrawObject*> hits;
    EXPECT_TRUE(d.engine.HitTestPoint(hits, CPoint(-450000, 50000)));
    EXPECT_EQ(hits, std::vector<DrawObject*>{parked});
}

TEST(TileEngine, LassoHitsOnlyWhatItEnclosesAndMastersAreHitThroughThePage)
{
    TiledDoc d(3);
    auto* onSpread1 = new PlacedObject(CRect(10000, 10000, 30000, 30000));
    d.doc.GetSpread(1)->GetTopLayer()->AppendChild(onSpread1);
    auto* onMaster = new PlacedObject(CRect(40000, 40000, 60000, 60000));
    d.doc.GetMasterSpread(0)->GetTopLayer()->AppendChild(onMaster);
    const CPoint pageOrigin = d.doc.GetSpread(1)->GetPageRect(0).TopLeft();
    for (int mode : {TileEngine::kModeMultiPage, TileEngine::kModeTiled, TileEngine::kModeSingle}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        d.engine.SetViewMode(mode, 1);
        d.engine.SetCurrentPage(1);
        const O2DLtGeneral toView = d.engine.GetObjectToViewTransform(onSpread1);
        auto lasso = [&](const CRect& r) {
            O2DPolyPolygon polygon;
            for (CPoint p : {r.TopLeft(), CPoint(r.right, r.top), r.BottomRight(), CPoint(r.left, r.bottom)})
                polygon.AddPoint(toView.Applied(p));
            polygon.AddClose();
            return polygon;
        };
        std::vector<DrawObject*> hits;
        EXPECT_TRUE(d.engine.HitTestPolygon(hits, lasso(CRect(5000, 5000, 35000, 35000))));
        EXPECT_EQ(hits, std::vector<DrawObject*>{onSpread1});
        hits.clear();
        EXPECT_FALSE(d.engine.HitTestPolygon(hits, lasso(CRect(5000, 5000, 20000, 35000)))) << "half the object";

        std::vector<TileModel::MasterHit> masterHits;
        const CPoint overMaster = toView.Applied(pageOrigin + CPoint(50000, 50000));
        EXPECT_TRUE(d.engine.HitTestMasters(masterHits, overMaster, 0));
        ASSERT_EQ(masterHits.size(), 1u);
        EXPECT_EQ(masterHits[0].object, onMaster);
        EXPECT_EQ(masterHits[0].page, 0);
        masterHits.clear();
        EXPECT_FALSE(d.engine.HitTestMasters(masterHits, toView.Applied(pageOrigin + CPoint(20000, 20000)), 0))
            << "the page's own object is no master object";
        EXPECT_FALSE(d.engine.HitTestPoint(hits, overMaster, 0)) << "an ordinary hit test stops at the page";
    }
    // In master view the master is the spread itself: nothing lies beneath it.
    d.engine.SetViewMode(TileEngine::kModeMasters, 0);
    std::vector<TileModel::MasterHit> masterHits;
    const CPoint onMasterView = d.engine.GetObjectToViewTransform(onMaster).Applied(CPoint(50000, 50000));
    EXPECT_FALSE(d.engine.HitTestMasters(masterHits, onMasterView, 0));
    std::vector<DrawObject*> hits;
    EXPECT_TRUE(d.engine.HitTestPoint(hits, onMasterView, 0));
    EXPECT_EQ(hits, std::vector<DrawObject*>{onMaster});
}

TEST(TileEngine, TheConnectorToolAlsoHitsObjectsByTheirPorts)
{
    // A box with one connection port standing off its right side.
    class PortedBox : public PlacedObject {
    public:
        using PlacedObject::PlacedObject;
        void ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports) override
        {
            ports.push_back(std::make_unique<Port>(this, CPoint(50000, 20000)));
        }
    };
    TiledDoc d(2);
    auto* box = new PortedBox(CRect(10000, 10000, 30000, 30000));
    d.doc.GetSpread(1)->GetTopLayer()->AppendChild(box);
    box->UpdateFixedPorts();
    d.engine.SetViewMode(TileEngine::kModeSingle, 1);
    d.engine.SetCurrentPage(1);
    const O2DLtGeneral toView = d.engine.GetObjectToViewTransform(box);
    const struct {
        CPoint at;
        bool point, connector;
    } cases[] = {
        {{20000, 20000}, true, true},  // on the box
        {{50500, 20000}, false, true}, // by the port only
        {{70000, 20000}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x);
        std::vector<DrawObject*> hits;
        EXPECT_EQ(d.engine.HitTestPoint(hits, toView.Applied(c.at), 1000), c.point);
        hits.clear();
        EXPECT_EQ(d.engine.HitTestConnector(hits, toView.Applied(c.at), 1000), c.connector);
        if (c.connector) {
            EXPECT_EQ(hits, std::vector<DrawObject*>{box});
        }
    }
}

TEST(TileEngine, ObjectsDraggedOntoAnotherSpreadMoveThereAndStayPut)
{
    TiledDoc d(3);
    d.engine.SetViewMode(TileEngine::kModeMultiPage, 0);
    Spread* from = d.doc.GetSpread(0);
    Spread* to = d.doc.GetSpread(2);
    auto* object = new PlacedObject(CRect(10000, 10000, 30000, 30000));
    from->GetTopLayer()->AppendChild(object);
    EXPECT_EQ(d.engine.GetHostOf(object), from);
    EXPECT_EQ(d.engine.ReparentSelection({object}), 0) << "nothing changed";

    // Dragged (in spread 0's space) to where spread 2's page shows.
    const CPoint target = d.engine.GetSpreadToViewTransform(to).Applied(CPoint(50000, 60000));
    const CPoint source = d.engine.GetSpreadToViewTransform(from).Applied(CPoint(20000, 20000));
    object->Transform(O2DLtTranslate(d.engine.GetViewToSpreadTransform(from).Applied(target).x - 20000,
                                     d.engine.GetViewToSpreadTransform(from).Applied(target).y - 20000));
    EXPECT_NE(source, target);
    const CRect onView = d.engine.GetObjectToViewTransform(object).Applied(object->GetBBox(true)).Normalized();
    EXPECT_EQ(d.engine.FindHostFor(object), to);
    EXPECT_EQ(d.engine.ReparentSelection({object}), 1);
    EXPECT_EQ(object->GetSpread(), to);
    EXPECT_EQ(d.engine.GetObjectToViewTransform(object).Applied(object->GetBBox(true)).Normalized(), onView);
    EXPECT_EQ(object->GetSpreadBounds(), CRect(40000, 50000, 60000, 70000));

    // A locked object stays where it is.
    auto* locked = new PlacedObject(CRect(10000, 10000, 30000, 30000));
    from->GetTopLayer()->AppendChild(locked);
    locked->Transform(O2DLtTranslate(d.engine.GetViewToSpreadTransform(from).Applied(target).x,
                                     d.engine.GetViewToSpreadTransform(from).Applied(target).y));
    locked->SetLocked(true);
    EXPECT_EQ(d.engine.ReparentSelection({locked}), 0);
    EXPECT_EQ(locked->GetSpread(), from);
}

TEST(TileEngine, ShownBleedIsVeiledWithTrimLinesAlongThePageEdges)
{
    TiledDoc d(1);
    Layout layout;
    layout.SetBleed(20000);
    d.model->SetLayout(layout);
    OCAttributesMgr settings;
    settings.Set(L"Show Bleed", true);
    SetAppSettingsSource(&settings);
    Spread* spread = d.doc.GetSpread(0);
    const CRect p = spread->GetPagesRect();
    const CRect q = spread->GetPagesBleedRect();
    ASSERT_NE(p, q);
    // 1,000 units to the pixel, 50 pixels of pasteboard round the bleed.
    OrvelGDI::CAlphaBitmapRC rc(q.Width() / 1000 + 100, q.Height() / 1000 + 100);
    rc.Clear(0xFF808080);
    O2DLtGeneral view = O2DLtTranslate(-q.left + 50000, -q.top + 50000);
    view.Combine(O2DLtScale(0.001));
    rc.SetViewTransform(view);
    d.engine.DrawSpreads(rc);
    auto pixel = [&](CPoint at) {
        const CPoint px = view.Applied(at);
        return rc.GetPixel(px.x, px.y) & 0xFFFFFF;
    };
    EXPECT_EQ(pixel({q.left + 5000, p.top + 30000}), 0xFFFFFFu) << "the bleed shows as paper";
    EXPECT_EQ(pixel({q.left + 5000, p.top}), 0x0080FFu) << "a trim line in the bleed";
    EXPECT_EQ(pixel({p.left, q.top + 5000}), 0x0080FFu);
    EXPECT_EQ(pixel({p.left + 5000, q.top + 5000}), 0xFFFFFFu);
    settings.Set(L"Clean Design", true);
    rc.Clear(0xFF808080);
    d.engine.DrawSpreads(rc);
    EXPECT_EQ(pixel({q.left + 5000, p.top}), 0xFFFFFFu) << "no trim lines in a clean design";
    SetAppSettingsSource(nullptr);
}

TEST(TileEngine, PasteboardGradientRunsFromTopToBottomColour)
{
    TiledDoc d(1);
    OCAttributesMgr settings;
    settings.Set(L"Pasteboard Paper Custom", true);
    settings.Set(L"Pasteboard Paper Colour 1", 0x000000);
    settings.Set(L"Pasteboard Paper Colour 2", 0xFF0000);
    SetAppSettingsSource(&settings);
    const CRect area = d.engine.GetModel()->GetExtent();
    OrvelGDI::CAlphaBitmapRC rc(200, 200);
    O2DLtGeneral view = O2DLtTranslate(-area.left, -area.top);
    view.Combine(O2DLtScale(200.0 / area.Width(), 200.0 / area.Height()));
    rc.SetViewTransform(view);
    d.view.view = area;
    d.engine.DrawBackground(rc);
    const uint32_t topRed = (rc.GetPixel(10, 1) >> 16) & 0xFF;
    const uint32_t middleRed = (rc.GetPixel(10, 100) >> 16) & 0xFF;
    const uint32_t bottomRed = (rc.GetPixel(10, 198) >> 16) & 0xFF;
    EXPECT_LT(topRed, 8u);
    EXPECT_NEAR(static_cast<int>(middleRed), 128, 4);
    EXPECT_GT(bottomRed, 247u);
    EXPECT_EQ(rc.GetPixel(10, 100) & 0xFFFF, 0u) << "red alone";
    SetAppSettingsSource(nullptr);
}
