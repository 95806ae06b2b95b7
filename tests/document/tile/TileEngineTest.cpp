#include "../DocumentTestObjects.h"

#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/PasteboardSpread.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "document/tile/TileLayout.h"
#include "document/tile/TileTiled.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <memory>

using vt::test::PlacedObject;

namespace {

// A window of a fixed client area that records how it was asked to move.
struct FixedView : ITileView {
    void RefreshView() override { ++refreshes; }
    CRect GetViewRect() const override { return view; }
    void ScrollBy(int32_t dx, int32_t dy) override { view.OffsetRect(dx, dy); }
    CRect GetClientRectUnzoomed() const override { return client; }
    bool RunPageManager(bool masters) override
    {
        managerOpened = true;
        managerForMasters = masters;
        return false;
    }
    CRect client{0, 0, 2000000, 800000};
    CRect view{0, 0, 1000000, 800000};
    int refreshes = 0;
    bool managerOpened = false;
    bool managerForMasters = false;
};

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

struct TiledDoc {
    explicit TiledDoc(int pages, bool facing = false)
    {
        RegisterDocumentClasses();
        AfxClassInit(RUNTIME_CLASS(PasteboardSpread));
        auto owned = std::make_unique<DocModelMultiple>();
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        model->SetFacing(facing);
        model->CreateDefaultPages();
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, doc.GetMasterSpread(0));
        engine.Init();
    }
    KendrelDoc doc;
    DocModelMultiple* model = nullptr;
    FixedView view;
    TileEngine engine{&doc, &view};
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
    for (int s = 0; s < 2; ++s)
        d.doc.GetSpread(s)->GetTopLayer()->AppendChild(new BlueBox(CRect(100000, 100000, 200000, 200000)));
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
        EXPECT_EQ(pixel({page.cx - 50000, page.cy - 50000}), 0xFFFFFFu) << "white paper";
        EXPECT_EQ(pixel({page.cx + 15000, page.cy + 15000}), 0u) << "the shadow beyond the corner";
    }
}
