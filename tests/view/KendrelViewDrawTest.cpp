#include "ViewTestSupport.h"

#include "document/Page.h"
#include "document/tile/TileEngine.h"
#include "support/golden/GoldenImage.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CScreenRC.h"
#include "view/ViewHints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using vt::test::ColourBox;
using vt::test::ViewDoc;

namespace {

// The frame the window would show, as a picture the golden check reads.
std::unique_ptr<OrvelGDI::CAlphaBitmapRC> FramePicture(const KendrelView& view)
{
    const int w = view.GetClientWidth(), h = view.GetClientHeight();
    std::vector<uint32_t> opaque(view.GetFrameBits(), view.GetFrameBits() + size_t(w) * h);
    for (uint32_t& p : opaque)
        p |= 0xFF000000;
    auto rc = std::make_unique<OrvelGDI::CAlphaBitmapRC>(w, h);
    rc->SetAllowFastBitmapBlend(true);
    rc->DrawBitmap(reinterpret_cast<const uint8_t*>(opaque.data()), w, h, w * 4, 0, 0, w, h);
    rc->Flush();
    return rc;
}

std::vector<uint32_t> Frame(const KendrelView& view)
{
    return {view.GetFrameBits(), view.GetFrameBits() + size_t(view.GetClientWidth()) * view.GetClientHeight()};
}

// A page with three boxes, one of them turned.
void FillPage(ViewDoc& d)
{
    const CRect page = d.doc.GetSpread(0)->GetPageRect(0);
    d.AddBox(0, CRect(page.left + 36000, page.top + 36000, page.left + 216000, page.top + 144000), 0xCC2020);
    d.AddBox(0, CRect(page.left + 288000, page.top + 360000, page.left + 504000, page.top + 720000), 0x2040CC);
    ColourBox* turned = d.AddBox(0, CRect(page.left + 72000, page.top + 432000, page.left + 216000, page.top + 576000), 0x20A040);
    turned->Transform(O2DLtRotate(30.0, O2DDblPoint(page.left + 144000, page.top + 504000)));
}

// Where two frames of one view differ, for the failure message.
testing::AssertionResult SameFrames(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width)
{
    if (a.size() != b.size())
        return testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    int differ = 0;
    size_t first = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF) && differ++ == 0)
            first = i;
    if (differ == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differ << " pixels differ, the first at " << first % width << ","
                                       << first / width << ": " << std::hex << a[first] << " and " << b[first];
}

} // namespace

TEST(KendrelViewDraw, PageAtTwoZoomsMatchesGoldens)
{
    ViewDoc d(1, 160, 120);
    FillPage(d);
    d.view->OnDraw(CRect(0, 0, 160, 120));
    EXPECT_TRUE(vt::test::MatchesGolden(*FramePicture(*d.view), "view", "page-fit", vt::test::kGoldenTolerance));

    const CRect page = d.doc.GetSpread(0)->GetPageRect(0);
    const O2DLtGeneral place = d.view->GetTileEngine()->GetSpreadToViewTransform(d.doc.GetSpread(0));
    d.view->SetZoom(d.view->GetZoom(100) * 3, 100);
    d.view->SetScrollCenter(O2DDblPoint(place.Applied(CPoint(page.left + 144000, page.top + 504000))));
    d.view->OnDraw(CRect(0, 0, 160, 120));
    EXPECT_TRUE(vt::test::MatchesGolden(*FramePicture(*d.view), "view", "page-zoomed", vt::test::kGoldenTolerance));
}

TEST(KendrelViewDraw, PartialRedrawAfterAMoveEqualsAFullRedraw)
{
    ViewDoc d(2, 240, 180);
    FillPage(d);
    d.view->OnDraw(CRect(0, 0, 240, 180));
    const CRect page = d.doc.GetSpread(0)->GetPageRect(0);
    ColourBox* moved = d.AddBox(0, CRect(page.left, page.top, page.left + 100000, page.top + 100000), 0xE0E020);
    d.view->InvalidateObject(moved);
    d.view->OnDraw(CRect(0, 0, 240, 180));

    d.view->InvalidateObject(moved);
    moved->Transform(O2DLtTranslate(150000, 230000));
    // As the move commands do: the containers' boxes follow.
    for (DrawObject* o = moved; o; o = o->GetDrawParent())
        o->InvalidateBounds();
    d.view->InvalidateObject(moved);
    EXPECT_FALSE(d.view->GetBackBuffer()->GetInvalidRegions().empty());
    d.view->OnDraw(CRect(0, 0, 240, 180));
    const std::vector<uint32_t> partial = Frame(*d.view);

    d.view->InvalidateAll(false);
    d.view->OnDraw(CRect(0, 0, 240, 180));
    EXPECT_TRUE(SameFrames(partial, Frame(*d.view), 240));
}

TEST(KendrelViewDraw, ScrollingMovesThePictureAndRedrawsOnlyTheUncoveredStrips)
{
    ViewDoc d(2, 200, 150);
    FillPage(d);
    d.view->SetZoom(d.view->GetZoom(100) * 2, 100);
    d.view->OnDraw(CRect(0, 0, 200, 150));
    struct Case {
        int dx, dy;
        int strips;
    };
    for (const Case& c : {Case{13, 0, 1}, Case{0, -9, 1}, Case{7, 5, 2}, Case{500, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        d.view->RemoveInvalidRegions();
        d.view->O2DScrollView32::ScrollBy(c.dx, c.dy);
        const auto& regions = d.view->GetBackBuffer()->GetInvalidRegions();
        ASSERT_EQ(static_cast<int>(regions.size()), c.strips);
        if (std::abs(c.dx) >= 200)
            EXPECT_EQ(regions[0], CRect(0, 0, 200, 150)) << "a long scroll redraws the whole client";
        d.view->OnDraw(CRect(0, 0, 200, 150));
        const std::vector<uint32_t> scrolled = Frame(*d.view);
        d.view->InvalidateAll(false);
        d.view->OnDraw(CRect(0, 0, 200, 150));
        EXPECT_TRUE(SameFrames(scrolled, Frame(*d.view), 200)) << "the moved picture agrees with a fresh one";
    }
}

TEST(KendrelViewDraw, ToolFeedbackIsBlendedOverThePageWithoutTouchingTheBackBuffer)
{
    ViewDoc d(1, 160, 120);
    d.view->SetCurrentTool(&d.tool);
    d.view->OnActivateView(true, d.view.get(), nullptr);
    d.view->OnDraw(CRect(0, 0, 160, 120));
    d.tool.feedback = CRect(d.view->ClientToPaper(CPoint(70, 50)), d.view->ClientToPaper(CPoint(90, 70)));
    const uint32_t before = d.view->GetBackBuffer()->GetPixel(80, 60);
    d.view->OnDraw(CRect(0, 0, 160, 120));
    EXPECT_EQ(d.view->GetFrameBits()[60 * 160 + 80] & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(d.view->GetBackBuffer()->GetPixel(80, 60), before);
}

TEST(KendrelViewDraw, AMasterObjectIsRepaintedOnEveryPageThatShowsTheMaster)
{
    ViewDoc d(3, 300, 200);
    d.view->GetTileEngine()->SetViewMode(TileEngine::kModeMultiPage, 0);
    d.view->OnDraw(CRect(0, 0, 300, 200));
    Spread* master = d.doc.GetMasterSpread(0);
    auto* box = new ColourBox(CRect(0, 0, 20000, 20000), 0xFF);
    master->GetTopLayer()->AppendChild(box);
    d.host.invalidated.clear();
    d.view->InvalidateObject(box);
    int pagesShowingMaster = 0;
    for (int i = 0; i < d.doc.GetSpreadCount(); ++i)
        for (int p = 0; p < d.doc.GetSpread(i)->GetPageCount(); ++p)
            pagesShowingMaster += d.doc.GetSpread(i)->FindLayerWithMaster(master, p) != nullptr;
    ASSERT_GT(pagesShowingMaster, 1);
    EXPECT_EQ(static_cast<int>(d.host.invalidated.size()), pagesShowingMaster);
}
