#include "tools/ToolTestSupport.h"

#include "tools/PanTool.h"
#include "document/Layer.h"
#include "document/tile/TileEngine.h"
#include "tools/rect/ZoomTool.h"

#include <gtest/gtest.h>

#include <cmath>

using vt::test::ToolDoc;

namespace {

// Keeps each finished rectangle.
class BoxTool : public RectTool {
    VT_DECLARE_DYNCREATE(BoxTool)
public:
    int OnDragEnd(uint32_t flags) override
    {
        if (m_dragMode == kModeRectangle)
            made.push_back(GetDragRect(true));
        return RectTool::OnDragEnd(flags);
    }
    std::vector<CRect> made;
};
VT_IMPLEMENT_DYNCREATE(BoxTool, RectTool)

class HomeTool : public MouseTool {
    VT_DECLARE_DYNCREATE(HomeTool)
};
VT_IMPLEMENT_DYNCREATE(HomeTool, MouseTool)

struct ViewToolDoc : ToolDoc {
    ViewToolDoc()
    {
        Tools().SetDefaultToolClass(HomeTool::GetThisClass());
        view->SetZoom(100, 100);
        view->SetScrollPosition({200000, 200000});
    }
    bool DefaultIsCurrent() const { return view->GetTool()->GetRuntimeClass() == HomeTool::GetThisClass(); }
};

} // namespace

TEST(RectTool, QuickClickGivesAZeroRectangleAtThePressAndAHeldPressADrag)
{
    ViewToolDoc d;
    auto* tool = d.Use<BoxTool>();
    d.window.dragStart = IToolWindow::kButtonReleased;
    d.view->OnLButtonDown(1, {100, 80});
    ASSERT_EQ(tool->made.size(), 1u);
    const CPoint at = d.view->ClientToPaper(CPoint(100, 80));
    EXPECT_EQ(tool->made[0], CRect(at, at));
    EXPECT_FALSE(tool->IsDragging());
    d.view->OnLButtonUp(0, {100, 80});
    EXPECT_EQ(tool->made.size(), 1u) << "the release after a click makes nothing more";

    // Held still past the wait, then dragged up and to the left.
    d.window.dragStart = IToolWindow::kNoDragStart;
    d.view->OnLButtonDown(1, {300, 300});
    EXPECT_TRUE(tool->IsDragging());
    d.view->OnMouseMove(1, {200, 250});
    std::wstring status;
    EXPECT_TRUE(tool->GetStatusText(status));
    EXPECT_NE(status.find(L"Size: (-"), std::wstring::npos) << "negative size while dragging up-left";
    d.view->OnLButtonUp(0, {200, 250});
    ASSERT_EQ(tool->made.size(), 2u);
    EXPECT_EQ(tool->made[1], CRect(d.view->ClientToPaper(CPoint(200, 250)), d.view->ClientToPaper(CPoint(300, 300))));

    d.view->OnRButtonDown(2, {10, 10});
    d.view->OnLButtonDown(1, {20, 20});
    EXPECT_EQ(tool->made.size(), 2u) << "ignored while the right press holds mode 6";
}

TEST(RectTool, CancelDuringADragOrIdleReturnsToTheDefaultTool)
{
    ViewToolDoc d;
    for (bool dragging : {true, false}) {
        auto* tool = d.Use<BoxTool>();
        tool->made.clear();
        if (dragging) {
            d.view->OnLButtonDown(1, {100, 100});
            d.view->OnMouseMove(1, {150, 150});
        }
        tool->CancelEdit();
        EXPECT_TRUE(tool->made.empty()) << "no object from a cancelled drag";
        EXPECT_FALSE(tool->IsDragging());
        EXPECT_TRUE(d.DefaultIsCurrent()) << (dragging ? "dragging" : "idle");
    }
}

TEST(PanTool, DragScrollsByTheTravelCancelRestoresAndIdleCancelLeaves)
{
    ViewToolDoc d;
    auto* pan = d.Use<PanTool>();
    const O2DDblPoint origin = d.view->GetScrollPosition();
    d.view->OnLButtonDown(1, {200, 200});
    d.view->OnMouseMove(1, {300, 200});
    EXPECT_NEAR(d.view->GetScrollPosition().x, origin.x - 75000, 1) << "100 pixels at 100 %";
    EXPECT_NEAR(d.view->GetScrollPosition().y, origin.y, 1e-6);
    pan->CancelEdit();
    EXPECT_EQ(d.view->GetScrollPosition().x, origin.x);
    EXPECT_FALSE(pan->IsDragging());
    EXPECT_FALSE(d.DefaultIsCurrent());
    pan->CancelEdit();
    EXPECT_TRUE(d.DefaultIsCurrent());
}

TEST(ZoomTool, ClicksDoubleHalveAndRoundUp)
{
    ViewToolDoc d;
    auto* zoom = d.Use<ZoomTool>();
    d.window.dragStart = IToolWindow::kButtonReleased;
    struct Case {
        double from;
        bool right;
        uint32_t flags;
        double to;
    };
    const Case cases[] = {{100, false, 0, 200}, {100, false, kMkShift, 50}, {75, true, 0, 38}, {75, true, kMkShift, 150}};
    for (const Case& c : cases) {
        d.view->SetZoom(c.from, 100);
        if (c.right) {
            d.view->OnRButtonDown(c.flags | 2, {400, 300});
            d.view->OnRButtonUp(c.flags, {400, 300});
        } else {
            d.view->OnLButtonDown(c.flags | 1, {400, 300});
            d.view->OnLButtonUp(c.flags, {400, 300});
        }
        EXPECT_NEAR(d.view->GetZoom(100), c.to, 1e-9) << c.from << (c.right ? " right" : " left");
    }
    EXPECT_EQ(zoom->GetContextMenu({0, 0}), IViewTool::kNoMenu);
}

TEST(ZoomTool, ThinRectangleIsAClickAndARealOneFillsTheView)
{
    ViewToolDoc d;
    d.Use<ZoomTool>();
    d.view->SetZoom(100, 100);
    d.Drag({{100, 100}, {102, 300}});
    EXPECT_NEAR(d.view->GetZoom(100), 200, 1e-9) << "2 by 200 pixels";
    d.view->SetZoom(100, 100);
    const CRect wanted(d.view->ClientToPaper(CPoint(100, 100)), d.view->ClientToPaper(CPoint(300, 250)));
    d.Drag({{100, 100}, {200, 200}, {300, 250}});
    EXPECT_NEAR(d.view->GetZoom(100), 400, 1) << "200 by 150 pixels fill 800 by 600";
    const CRect visible = d.view->GetVisibleRect();
    EXPECT_TRUE(visible.left <= wanted.left && visible.right >= wanted.right);
}

TEST(ZoomTool, CtrlTurnsItIntoAPanThatEndsOnTheLeftRelease)
{
    ViewToolDoc d;
    auto* zoom = d.Use<ZoomTool>();
    d.window.keys.insert(kVkControl);
    zoom->OnKeyDown(kVkControl, 1, 0);
    int cursor = 0;
    ASSERT_TRUE(zoom->GetCursor(cursor));
    EXPECT_EQ(cursor, Tool::kCursorHand);
    const O2DDblPoint origin = d.view->GetScrollPosition();
    d.view->OnLButtonDown(kMkControl | 1, {200, 200});
    EXPECT_TRUE(zoom->IsFeedbackHidden());
    d.view->OnMouseMove(kMkControl | 1, {260, 200});
    EXPECT_NEAR(d.view->GetScrollPosition().x, origin.x - 45000, 1);
    d.view->OnLButtonUp(kMkControl, {260, 200});
    EXPECT_FALSE(zoom->IsDragging());
    EXPECT_FALSE(zoom->IsFeedbackHidden());
    EXPECT_NEAR(d.view->GetZoom(100), 100, 1e-9) << "no zoom from a pan";

    d.window.keys.clear();
    zoom->OnKeyUp(kVkControl, 1, 0);
    ASSERT_TRUE(zoom->GetCursor(cursor));
    EXPECT_EQ(cursor, ZoomTool::kCursorZoomIn);
}

TEST(RectTool, APressOnARulerGuideDragsTheGuideInsteadOfARectangle)
{
    ViewToolDoc d;
    Spread* spread = d.doc.GetSpread(0);
    const CRect page = spread->GetPageRect(0);
    const O2DLtGeneral toPaper = d.view->GetTileEngine()->GetSpreadToViewTransform(spread);
    const int32_t guide = page.left + 100000;
    spread->GetTopLayer()->AddGuide(true, guide);
    const CPoint onPage = toPaper.Applied(CPoint(guide, page.top + 100000));
    d.view->SetScrollCenter({double(onPage.x), double(onPage.y)});
    const CPoint at = d.view->PaperToClient(onPage);

    auto* tool = d.Use<BoxTool>();
    d.view->OnMouseMove(0, {at.x + 2, at.y});
    ASSERT_TRUE(tool->IsGuideDragMode());
    d.Drag({{at.x + 2, at.y}, {at.x + 40, at.y}});
    EXPECT_TRUE(tool->made.empty()) << "no rectangle";
    int32_t moved = 0;
    ASSERT_TRUE(spread->GetTopLayer()->GetGuide(true, 0, moved));
    EXPECT_NE(moved, guide) << "the guide followed the drag";
}

TEST(ViewTools, ContextBarsAndStatusTexts)
{
    ViewToolDoc d;
    struct Case {
        const CRuntimeClass* tool;
        uint32_t middle;
    };
    for (const Case& c : {Case{PanTool::GetThisClass(), 41682}, Case{ZoomTool::GetThisClass(), 41091}}) {
        d.view->SetToolByClass(c.tool);
        d.Tools().BuildContextBar(d.view->GetTool());
        std::vector<uint32_t> ids;
        std::vector<bool> groups;
        for (const auto& control : d.Tools().GetContextToolBar().GetControls()) {
            ids.push_back(control.id);
            groups.push_back(control.beginGroup);
        }
        EXPECT_EQ(ids, (std::vector<uint32_t>{41680, 40796, 41679, c.middle, 41673, 41683, 41681, 41686}));
        EXPECT_EQ(groups, (std::vector<bool>{false, false, false, true, true, false, false, false}));
    }
    auto* zoom = d.Use<ZoomTool>();
    std::wstring text;
    ASSERT_TRUE(zoom->GetStatusText(text));
    EXPECT_EQ(text.rfind(L"Zoom tool:: |Drag|", 0), 0u);
    zoom->UpdateHover(kMkControl, {10, 10});
    ASSERT_TRUE(zoom->GetStatusText(text));
    EXPECT_EQ(text.rfind(L"Zoom tool:: |Ctrl-drag| to pan.", 0), 0u);
    auto* pan = d.Use<PanTool>();
    ASSERT_TRUE(pan->GetStatusText(text));
    EXPECT_EQ(text.rfind(L"Pan tool:: ", 0), 0u);
    EXPECT_NE(text.find(L"|Middle click-drag| pans in other tools"), std::wstring::npos);
}
