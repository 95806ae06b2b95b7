#include "ViewTestSupport.h"

#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "platform/graphics/CScreenRC.h"
#include "view/ViewEvents.h"

#include <gtest/gtest.h>

#include <cmath>

using vt::test::ColourBox;
using vt::test::RecordingTool;
using vt::test::ViewDoc;

TEST(KendrelView, ClientAndPaperRoundTripAtEveryZoomAndScroll)
{
    ViewDoc d;
    for (int percent : {25, 100, 333, 800}) {
        d.view->SetZoom(percent, 100);
        EXPECT_NEAR(d.view->GetZoom(100), percent, 1e-9);
        d.view->ScrollBy(1234, -567);
        for (CPoint client : {CPoint(0, 0), CPoint(17, 250), CPoint(399, 299)}) {
            SCOPED_TRACE(testing::Message() << percent << "% at " << client.x << "," << client.y);
            const CPoint back = d.view->PaperToClient(d.view->ClientToPaper(client));
            EXPECT_LE(std::abs(back.x - client.x), 1);
            EXPECT_LE(std::abs(back.y - client.y), 1);
        }
        // One inch of paper is 96 pixels at 100 %.
        const CPoint a = d.view->PaperToClient(CPoint(0, 0));
        const CPoint b = d.view->PaperToClient(CPoint(72000, 0));
        EXPECT_NEAR(b.x - a.x, 96.0 * percent / 100, 1.0);
    }
}

TEST(KendrelView, FirstPaintLaysOutAndDrawsEverythingInvalidationsBeforeAreIgnored)
{
    ViewDoc d;
    EXPECT_TRUE(d.view->IsLayoutDeferred());
    d.view->InvalidateClientRect(CRect(0, 0, 50, 50));
    EXPECT_TRUE(d.view->GetBackBuffer()->GetInvalidRegions().empty()) << "ignored before the first paint";
    EXPECT_EQ(d.view->GetBackBuffer()->GetWidth(), 1);

    Spread* spread = d.doc.GetSpread(0);
    const CRect page = spread->GetPageRect(0);
    d.AddBox(0, CRect(page.left + 72000, page.top + 72000, page.left + 144000, page.top + 144000), 0xFF0000);
    d.view->OnDraw(CRect(0, 0, 400, 300));
    EXPECT_FALSE(d.view->IsLayoutDeferred());
    EXPECT_EQ(d.view->GetBackBuffer()->GetWidth(), 400);
    EXPECT_TRUE(d.view->GetBackBuffer()->GetInvalidRegions().empty());
    EXPECT_TRUE(d.view->IsTiledExtent()) << "a fresh view shows the whole pasteboard";

    const O2DLtGeneral place = d.view->GetTileEngine()->GetSpreadToViewTransform(spread);
    EXPECT_EQ(d.PixelAt(place.Applied(CPoint(page.left + 108000, page.top + 108000))), 0xFF0000u) << "the box";
    EXPECT_EQ(d.PixelAt(place.Applied(CPoint(page.right - 20000, page.bottom - 20000))), 0xFFFFFFu) << "paper";
}

TEST(KendrelView, ZeroClientSizeKeepsAOnePixelBackBuffer)
{
    ViewDoc d;
    d.view->OnDraw(CRect(0, 0, 400, 300));
    d.view->SetClientSize(0, 120);
    d.view->ResizeBackBuffer(false);
    EXPECT_EQ(d.view->GetBackBuffer()->GetWidth(), 1);
    EXPECT_EQ(d.view->GetBackBuffer()->GetHeight(), 120);
}

TEST(KendrelView, MouseAndKeysReachTheToolInactiveFocusAndWheelOnlyActive)
{
    ViewDoc d;
    RecordingTool& tool = d.tool;
    d.view->SetCurrentTool(&tool);
    tool.log.clear();
    ASSERT_FALSE(d.view->IsActive());
    d.view->OnMouseMove(0, CPoint(5, 5));
    d.view->OnLButtonDown(ViewEvent::kLButton, CPoint(5, 5));
    d.view->OnKeyDown('A', 1, 0);
    d.view->OnSetFocus();
    d.view->OnMouseWheel(0, CPoint(5, 5), 120);
    EXPECT_EQ(tool.log, (std::vector<std::string>{"move", "down", "key"}));

    d.view->OnActivateView(true, d.view.get(), nullptr);
    ASSERT_TRUE(d.view->IsActive());
    tool.log.clear();
    d.view->OnSetFocus();
    d.view->OnMouseWheel(0, CPoint(5, 5), 120);
    d.view->OnMouseWheel(0, CPoint(5, 5), 1, false);
    KendrelView::SetWheelAlwaysScrolls(true);
    d.view->OnMouseWheel(0, CPoint(5, 5), 1, false);
    KendrelView::SetWheelAlwaysScrolls(false);
    EXPECT_EQ(tool.log, (std::vector<std::string>{"focus", "wheel120", "wheel120"}))
        << "a wheel over another window reaches the tool only in always-scroll mode, scaled";
}

TEST(KendrelView, ViewTimerNeverReachesTheToolOthersDo)
{
    ViewDoc d;
    RecordingTool& tool = d.tool;
    d.view->SetCurrentTool(&tool);
    tool.log.clear();
    EXPECT_FALSE(d.view->OnTimer(ViewEvent::kActivateTimer));
    EXPECT_TRUE(d.view->OnTimer(7));
    EXPECT_EQ(tool.log, (std::vector<std::string>{"timer7"}));
}

TEST(KendrelView, StatusTextIsWhatFollowsTheLastLineFeed)
{
    ViewDoc d;
    RecordingTool& tool = d.tool;
    d.view->SetCurrentTool(&tool);
    tool.status = L"first\nsecond\nshown";
    d.view->OnMouseMove(0, CPoint(1, 1));
    EXPECT_EQ(d.host.status, L"shown");
}

TEST(KendrelView, ARefusedActivationLeavesTheViewInactive)
{
    ViewDoc d;
    KendrelView::SetFocusGate([](KendrelView&) { return false; });
    d.view->OnActivateView(true, d.view.get(), nullptr);
    KendrelView::SetFocusGate(nullptr);
    EXPECT_FALSE(d.view->IsActive());
    d.view->OnActivateView(true, d.view.get(), nullptr);
    EXPECT_TRUE(d.view->IsActive());
}

TEST(KendrelView, ASecondInitialUpdateReplacesTheSelectionButNotTheChain)
{
    int built = 0;
    KendrelView::SetCommandTargetBuilder([&](KendrelView& view) {
        ++built;
        view.AddCommandTarget(std::make_unique<BaseCmdTarget>());
    });
    ViewDoc d;
    ColourBox* box = d.AddBox(0, CRect(0, 0, 10, 10), 0xFF);
    d.view->SelectObject(box, true);
    d.view->OnInitialUpdate();
    KendrelView::SetCommandTargetBuilder(nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(d.view->GetCommandTargetCount(), 1);
    ASSERT_NE(d.view->GetSelection(), nullptr);
    EXPECT_TRUE(d.view->GetSelection()->IsEmpty());
}

TEST(KendrelView, ToolTipsShowTheLastLineOfTheTopmostAreaUnderThePointer)
{
    struct TipHost : vt::test::RecordingHost {
        void SetToolTip(const std::wstring& text) override { shown.push_back(text); }
        std::vector<std::wstring> shown;
    } host;
    vt::test::ViewDoc d;
    d.view->SetHost(&host);
    d.view->AddToolTip(1, L"Status line\nMove |Drag|", CRect(0, 0, 100, 100), L"");
    d.view->AddToolTip(2, L"Corner", CRect(50, 50, 150, 150));
    EXPECT_EQ(d.view->GetToolTipAt(CPoint(10, 10)), L"Move Drag") << "after the line feed, bars replaced";
    EXPECT_EQ(d.view->GetToolTipAt(CPoint(60, 60)), L"Corner") << "the later area on top";
    EXPECT_EQ(d.view->GetToolTipAt(CPoint(200, 10)), L"");

    d.view->OnMouseMove(0, CPoint(10, 10));
    d.view->OnMouseMove(0, CPoint(20, 20)); // same tip: not set again
    d.view->OnMouseMove(0, CPoint(200, 10));
    EXPECT_EQ(host.shown, (std::vector<std::wstring>{L"Move Drag", L""}));

    d.view->SetToolTipRect(2, CRect(300, 0, 400, 50));
    EXPECT_EQ(d.view->GetToolTipAt(CPoint(60, 60)), L"Move Drag");
    d.view->AddToolTip(1, L"Again", CRect(0, 0, 10, 10));
    d.view->RemoveToolTip(2);
    EXPECT_EQ(d.view->GetToolTipAt(CPoint(310, 10)), L"");
    EXPECT_EQ(d.view->GetToolTipAt(CPoint(60, 60)), L"") << "an id added again replaces its area";
    d.view->SetHost(&d.host);
}

TEST(KendrelView, ShowingAnObjectMakesItsSpreadCurrentAndScrollsItIntoSight)
{
    vt::test::ViewDoc d(3, 200, 150);
    d.view->SetZoom(d.view->GetZoom(100) * 4, 100);
    Spread* third = d.doc.GetSpread(2);
    const CRect page = third->GetPageRect(0);
    vt::test::ColourBox* box =
        d.AddBox(2, CRect(page.right - 72000, page.bottom - 72000, page.right - 36000, page.bottom - 36000), 0xFF0000);
    ASSERT_NE(d.view->GetCurrentSpread(), third);
    const auto onPaper = [&] {
        return d.view->GetTileEngine()->GetSpreadToViewTransform(third).Applied(box->GetSpreadBounds()).Normalized();
    };

    d.view->ShowObject(box);
    EXPECT_EQ(d.view->GetCurrentSpread(), third);
    CRect shown;
    shown.IntersectRect(onPaper(), d.view->GetVisibleRect());
    EXPECT_EQ(shown, onPaper()) << "the whole box shows";

    // Already in sight: nothing scrolls.
    const O2DDblPoint scroll = d.view->GetScrollPosition();
    d.view->ShowObject(box);
    EXPECT_EQ(d.view->GetScrollPosition().x, scroll.x);
    EXPECT_EQ(d.view->GetScrollPosition().y, scroll.y);
}
