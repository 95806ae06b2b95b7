#include "ToolTestSupport.h"
#include "support/ScopedAppSettings.h"

#include "document/Selection.h"
#include "document/core/AppSettingsSource.h"
#include "document/tile/TileEngine.h"
#include "platform/common/config/OCAttributesMgr.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using vt::test::ToolDoc;

namespace {

// Logs the drag events it receives.
class LogTool : public MouseTool {
    VT_DECLARE_DYNCREATE(LogTool)
public:
    void OnButtonDown(uint32_t flags, CPoint) override
    {
        log.push_back("down" + std::to_string(m_dragMode));
        if (m_dragMode == kModeNone)
            BeginDrag(2, flags);
    }
    int OnDragStart(uint32_t) override { log.push_back("start"); return 0; }
    void OnDragMove(uint32_t) override { log.push_back("move"); }
    int OnDragEnd(uint32_t) override
    {
        log.push_back("end");
        backgroundDuringEnd = GetDocument()->IsBackgroundWorkSuspended();
        return 0;
    }
    void AfterDragEnd() override { log.push_back("after"); }
    void OnDoubleClick(uint32_t, CPoint) override { log.push_back("double"); }
    void OnMultiClick(uint32_t, CPoint, int count) override { log.push_back("multi" + std::to_string(count)); }
    int GetMaxClickCount() override { return maxClicks; }
    std::vector<std::string> log;
    bool backgroundDuringEnd = false;
    int maxClicks = 2;
};
VT_IMPLEMENT_DYNCREATE(LogTool, MouseTool)

// A tool that never starts drags of its own.
class IdleTool : public MouseTool {
    VT_DECLARE_DYNCREATE(IdleTool)
};
VT_IMPLEMENT_DYNCREATE(IdleTool, MouseTool)

// A tool that gives the view its default tool as soon as it is activated.
class LeavingTool : public MouseTool {
    VT_DECLARE_DYNCREATE(LeavingTool)
public:
    void Activate() override
    {
        if (leaveIn)
            leaveIn->SelectDefaultTool();
    }
    static inline KendrelView* leaveIn = nullptr;
};
VT_IMPLEMENT_DYNCREATE(LeavingTool, MouseTool)

} // namespace

// The tests' switch to a tool reports a tool that left itself on activation
// instead of handing out the tool left in its place as that tool.
TEST(ToolManager, UsingAToolThatLeavesOnActivationFailsAndGivesNoTool)
{
    ToolDoc d;
    static ToolDoc* doc = nullptr;
    doc = &d;
    LeavingTool::leaveIn = d.view.get();
    LeavingTool stranger;
    static LeavingTool* used = nullptr;
    used = &stranger;
    EXPECT_NONFATAL_FAILURE(used = doc->Use<LeavingTool>(), "LeavingTool is not the current tool");
    EXPECT_EQ(used, nullptr);
    EXPECT_FALSE(dynamic_cast<LeavingTool*>(d.view->GetTool()));
    LeavingTool::leaveIn = nullptr;
    EXPECT_NE(d.Use<LeavingTool>(), nullptr) << "one that stays is given";
}

TEST(ToolManager, OneToolPerExactClassMadeOnFirstUseNewestFirst)
{
    ToolDoc d;
    ToolManager& tools = d.Tools();
    Tool* log = tools.FindOrMake(LogTool::GetThisClass());
    EXPECT_EQ(tools.FindOrMake(LogTool::GetThisClass()), log);
    Tool* mouse = tools.FindOrMake(MouseTool::GetThisClass());
    EXPECT_NE(mouse, log);
    EXPECT_EQ(tools.FindTool(MouseTool::GetThisClass()), mouse) << "a derived class does not match its base";
    EXPECT_EQ(tools.GetTools().front().get(), mouse) << "the newest at the head";
    tools.SetDefaultToolClass(nullptr);
    EXPECT_EQ(tools.GetDefault(), nullptr);
    EXPECT_EQ(tools.FindOrMake(CObject::GetThisClass()), nullptr) << "not a tool class";
}

TEST(ToolManager, ViewStartsWithThePlainToolAndSwitchesKeepInstances)
{
    ToolDoc d;
    ASSERT_NE(d.view->GetTool(), nullptr);
    EXPECT_EQ(d.view->GetTool()->GetRuntimeClass(), Tool::GetThisClass());
    auto* first = d.Use<LogTool>();
    first->maxClicks = 3;
    d.Use<IdleTool>();
    EXPECT_EQ(d.Use<LogTool>(), first);
    EXPECT_EQ(first->maxClicks, 3) << "a tool keeps its state between activations";
}

// Undo and Redo of the view ask the current tool through its undo interface:
// a private stack while one is active, and whether the tool allows them.
TEST(ToolManager, ToolsAnswerTheViewsUndoQuestions)
{
    ToolDoc d;
    auto* tool = d.Use<LogTool>();
    IToolUndo* undo = dynamic_cast<IToolUndo*>(tool);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->GetOwnCmdStack(), nullptr);
    EXPECT_TRUE(undo->AllowUndo());
    tool->BeginOwnCmdStack(d.view->GetDocument());
    EXPECT_NE(undo->GetOwnCmdStack(), nullptr) << "the private stack while it is active";
    tool->EndOwnCmdStack();
    EXPECT_EQ(undo->GetOwnCmdStack(), nullptr);
}

TEST(MouseTool, DragRunsStartMovesEndUnderCaptureWithBackgroundWorkSuspended)
{
    ToolDoc d;
    auto* tool = d.Use<LogTool>();
    d.view->OnLButtonDown(1, {100, 100});
    EXPECT_TRUE(d.window.captured);
    EXPECT_TRUE(d.doc.IsBackgroundWorkSuspended());
    d.view->OnMouseMove(1, {110, 100});
    d.view->OnMouseMove(1, {110, 100}); // repeated move: dropped
    d.view->OnMouseMove(1, {120, 130});
    d.view->OnLButtonUp(0, {120, 130});
    EXPECT_EQ(tool->log, (std::vector<std::string>{"down0", "start", "move", "move", "end", "after"}));
    EXPECT_FALSE(d.window.captured);
    EXPECT_TRUE(tool->backgroundDuringEnd) << "resumed only after the end";
    EXPECT_FALSE(d.doc.IsBackgroundWorkSuspended());
    EXPECT_EQ(tool->GetDragMode(), 0);
    EXPECT_EQ(tool->GetDragStartPoint(), d.view->ClientToPaper(CPoint(100, 100)));
    EXPECT_EQ(tool->GetDragPoint(), d.view->ClientToPaper(CPoint(120, 130)));
    EXPECT_EQ(tool->GetDragPath().GetTotalPointCount(), 3u) << "start, and each distinct point";
}

TEST(MouseTool, DragPathAppendsAPointOnlyWhenItDiffersFromTheLast)
{
    ToolDoc d;
    auto* tool = d.Use<LogTool>();
    d.Drag({{10, 10}, {20, 10}, {10, 10}, {20, 10}});
    const auto& path = tool->GetDragPath().GetAllPoints();
    const std::vector<CPoint> expected = {d.view->ClientToPaper(CPoint(10, 10)), d.view->ClientToPaper(CPoint(20, 10)),
                                          d.view->ClientToPaper(CPoint(10, 10)), d.view->ClientToPaper(CPoint(20, 10))};
    EXPECT_EQ(path, expected);
}

TEST(MouseTool, PressWhileDraggingAndReleaseWithoutDragAreIgnored)
{
    ToolDoc d;
    auto* tool = d.Use<LogTool>();
    d.view->OnLButtonUp(0, {5, 5});
    EXPECT_TRUE(tool->log.empty());
    d.view->OnLButtonDown(1, {5, 5});
    d.view->OnLButtonDown(1, {50, 50});
    EXPECT_EQ(tool->log, (std::vector<std::string>{"down0", "start"}));
    EXPECT_EQ(tool->GetPressPoint(), CPoint(50, 50)) << "the press is still recorded";
}

TEST(MouseTool, RightPressCallsButtonDownInModeSixWithoutDragging)
{
    ToolDoc d;
    auto* tool = d.Use<LogTool>();
    d.view->OnRButtonDown(2, {40, 40});
    EXPECT_EQ(tool->log, (std::vector<std::string>{"down6"}));
    EXPECT_FALSE(tool->IsDragging());
    EXPECT_EQ(tool->GetRightPressPoint(), CPoint(40, 40));
    d.view->OnRButtonUp(0, {40, 40});
    EXPECT_EQ(tool->GetDragMode(), 0);
}

TEST(MouseTool, MiddleDragPansByTheTravelAndCancelScrollsBack)
{
    ToolDoc d;
    d.view->SetZoom(50, 100);
    d.view->SetScrollPosition({300000, 300000});
    auto* tool = d.Use<IdleTool>();
    const O2DDblPoint origin = d.view->GetScrollPosition();
    d.view->OnMButtonDown(0x10, {200, 200});
    EXPECT_EQ(tool->GetDragMode(), MouseTool::kModePan);
    int cursor = 0;
    EXPECT_TRUE(tool->GetCursor(cursor));
    EXPECT_EQ(cursor, Tool::kCursorHand);
    d.view->OnMouseMove(0x10, {260, 180});
    const CSize travel = d.view->ClientToPaper(CSize(60, -20));
    EXPECT_NEAR(d.view->GetScrollPosition().x, origin.x - travel.cx, 1);
    EXPECT_NEAR(d.view->GetScrollPosition().y, origin.y - travel.cy, 1);
    d.view->OnLButtonUp(0, {260, 180});
    EXPECT_TRUE(tool->IsDragging()) << "the left release does not end a pan";
    tool->CancelEdit();
    EXPECT_FALSE(tool->IsDragging());
    EXPECT_NEAR(d.view->GetScrollPosition().x, origin.x, 1e-6);
    EXPECT_NEAR(d.view->GetScrollPosition().y, origin.y, 1e-6);
    EXPECT_FALSE(tool->IsFeedbackHidden());
}

TEST(MouseTool, WheelZoomsByAFixedStepAroundThePointerOrScrollsATenthOfAPage)
{
    ToolDoc d;
    d.Use<IdleTool>();
    d.view->SetZoom(100, 100);
    const CPoint pointer(300, 200);
    const CPoint under = d.view->ClientToPaper(pointer);
    for (double notches : {3.0, 0.0}) {
        const double before = d.view->GetZoom(100);
        d.view->OnMouseWheel(0x08, pointer, notches * 120);
        EXPECT_NEAR(d.view->GetZoom(100), before * 1.25, 1e-6);
    }
    d.view->OnMouseWheel(0x08, pointer, -5 * 120);
    EXPECT_NEAR(d.view->GetZoom(100), 125.0 * 1.25 * 0.8, 1e-6);
    const CPoint after = d.view->PaperToClient(under);
    EXPECT_LE(std::abs(after.x - pointer.x), 1);
    EXPECT_LE(std::abs(after.y - pointer.y), 1);

    d.view->SetZoom(400, 100);
    d.view->SetScrollPosition({200000, 200000});
    struct Case {
        uint32_t flags;
        bool horizontal;
    };
    for (const Case& c : {Case{0, false}, Case{0x04, true}}) {
        const O2DDblPoint before = d.view->GetScrollPosition();
        d.view->OnMouseWheel(c.flags, pointer, -120);
        const CSize page = d.view->ClientToPaper(CSize(800, 600));
        const O2DDblPoint now = d.view->GetScrollPosition();
        EXPECT_NEAR(c.horizontal ? now.x - before.x : now.y - before.y, std::trunc((c.horizontal ? page.cx : page.cy) / 10.0), 1);
        EXPECT_NEAR(c.horizontal ? now.y : now.x, c.horizontal ? before.y : before.x, 1e-6);
    }
}

TEST(MouseTool, MultiClickCountsWithinTimeAndDistanceAndWraps)
{
    ToolDoc d;
    auto* tool = d.Use<LogTool>();
    // With the default maximum of 2, clicks never reach OnMultiClick.
    for (int i = 0; i < 3; ++i) {
        d.window.time += 10;
        d.view->OnLButtonDown(1, {50, 50});
        d.view->OnLButtonUp(0, {50, 50});
    }
    for (const auto& w : tool->log)
        EXPECT_EQ(w.rfind("multi", 0), std::string::npos);

    tool->maxClicks = 3;
    tool->ResetClickCount();
    tool->log.clear();
    struct Click {
        uint32_t dt;
        CPoint at;
        int count;
    };
    const Click clicks[] = {{1000, {50, 50}, 1}, {100, {51, 51}, 2}, {100, {50, 50}, 3},
                            {100, {50, 50}, 1}, {100, {60, 50}, 1}, {900, {60, 50}, 1}};
    for (const Click& c : clicks) {
        d.window.time += c.dt;
        tool->log.clear();
        d.view->OnLButtonDown(1, c.at);
        d.view->OnLButtonUp(0, c.at);
        EXPECT_EQ(tool->GetClickCount(), c.count);
        EXPECT_EQ(!tool->log.empty() && tool->log.front() == "multi3", c.count == 3);
    }
}

TEST(MouseTool, DoubleClickRecordsPressButKeepsThePreviousPoints)
{
    ToolDoc d;
    auto* tool = d.Use<IdleTool>();
    d.view->OnMouseMove(0, {10, 10});
    d.view->OnMouseMove(0, {20, 20});
    d.view->OnLButtonDblClk(1, {30, 30});
    EXPECT_EQ(tool->GetPressPoint(), CPoint(30, 30));
    EXPECT_EQ(tool->GetCurrentPoint(), CPoint(30, 30));
    EXPECT_EQ(tool->GetPreviousPoint(), CPoint(10, 10));
}

TEST(Tool, FeedbackHidingNests)
{
    ToolDoc d;
    auto* tool = d.Use<IdleTool>();
    ASSERT_FALSE(tool->IsFeedbackHidden());
    tool->HideFeedback();
    tool->HideFeedback();
    tool->ShowFeedback();
    EXPECT_TRUE(tool->IsFeedbackHidden());
    tool->ShowFeedback();
    EXPECT_FALSE(tool->IsFeedbackHidden());
}

TEST(Tool, WaitForDragStartLooksInTheSystemDragRectangleAroundTheCursor)
{
    ToolDoc d;
    auto* tool = d.Use<IdleTool>();
    d.window.cursorPos = {100, 50};
    for (int answer : {IToolWindow::kNoDragStart, IToolWindow::kDragStarted, IToolWindow::kButtonReleased}) {
        d.window.dragStart = answer;
        EXPECT_EQ(tool->WaitForDragStart(250), answer);
    }
    EXPECT_EQ(d.window.lastDragRect, CRect(96, 46, 104, 54));
}

TEST(Tool, ContextBarGroupsAndPrivateStack)
{
    ToolDoc d;
    auto* tool = d.Use<IdleTool>();
    ContextToolBar& bar = d.Tools().GetContextToolBar();
    tool->RemoveContextBarControls();
    tool->UpdateContextBarControl(0);
    tool->UpdateContextBarControl(41680);
    tool->UpdateContextBarControl(41679);
    ASSERT_EQ(bar.GetCount(), 2);
    EXPECT_TRUE(bar.GetAt(0).beginGroup);
    EXPECT_FALSE(bar.GetAt(1).beginGroup);

    tool->EndOwnCmdStack();
    EXPECT_EQ(tool->GetOwnCmdStack(), nullptr);
    tool->BeginOwnCmdStack(&d.doc);
    KendrelCmdStack* stack = tool->GetOwnCmdStack();
    ASSERT_NE(stack, nullptr);
    tool->EndOwnCmdStack();
    EXPECT_EQ(tool->GetOwnCmdStack(), nullptr);
    tool->BeginOwnCmdStack(&d.doc);
    EXPECT_EQ(tool->GetOwnCmdStack(), stack) << "kept until the tool goes";
}

TEST(MouseTool, LassoIsTheClosedDragPathKeptFromTheLastRequest)
{
    ToolDoc d;
    auto* tool = d.Use<LogTool>();
    d.Drag({{10, 10}, {110, 10}, {110, 110}, {10, 110}});
    const O2DPolyPolygon& open = tool->GetDragPolygon(false);
    ASSERT_EQ(open.GetPolygonCount(), 1u);
    EXPECT_EQ(open.GetTotalPointCount(), 5u) << "closed by repeating the first point";
    EXPECT_TRUE(open.IsPointInside(d.view->ClientToPaper(CPoint(60, 60)), 0));
    const O2DPolyPolygon& hull = tool->GetDragPolygon(true);
    EXPECT_FALSE(hull.IsEmpty());
    EXPECT_TRUE(hull.IsPointInside(d.view->ClientToPaper(CPoint(60, 60)), 0));
}

TEST(MouseTool, OwnDragsOverTheViewAnswerMoveOrCopyAndADropEndsTheDrag)
{
    ToolDoc d;
    auto* tool = d.Use<LogTool>();
    EXPECT_EQ(tool->OnDragOver(nullptr, 0, {5, 5}), 1) << "copy when no drag runs";
    d.view->OnLButtonDown(1, {50, 50});
    EXPECT_EQ(tool->OnDragEnter(nullptr, 0, {60, 50}), 2);
    EXPECT_EQ(tool->OnDragOver(nullptr, 0, {70, 50}), 2);
    EXPECT_EQ(tool->OnDragOver(nullptr, kMkControl, {70, 50}), 1);
    tool->OnDragLeave();
    EXPECT_FALSE(tool->IsDragFeedbackVisible());
    EXPECT_FALSE(tool->OnDrop(nullptr, 2, {80, 50}));
    EXPECT_FALSE(tool->IsDragging());
    EXPECT_EQ(tool->GetDragPoint(), d.view->ClientToPaper(CPoint(80, 50)));
    EXPECT_EQ(tool->log.back(), "after");
}

TEST(MouseTool, FeedbackColourIsTheObjectsLayerColourElseGrey)
{
    ToolDoc d;
    auto* tool = d.Use<LogTool>();
    auto* box = d.AddBox(0, CRect(0, 0, 1000, 1000), 0);
    auto* layer = dynamic_cast<Layer*>(box->GetLayer());
    ASSERT_TRUE(layer && layer->GetInfo());
    layer->GetInfo()->SetColour(0x123456);
    EXPECT_EQ(tool->GetFeedbackColour(box), 0x123456u);
    d.view->SelectObject(box, true);
    EXPECT_EQ(tool->GetFeedbackColour(nullptr), 0x123456u) << "the first selected object's";
}

TEST(MouseTool, ContextBarOfThePageViewAndTheCanvasColourPopup)
{
    ToolDoc d;
    auto* tool = d.Use<IdleTool>();
    ContextToolBar& bar = d.Tools().GetContextToolBar();
    d.Tools().BuildContextBar(tool);
    std::vector<uint32_t> ids;
    std::vector<bool> groups;
    for (const auto& c : bar.GetControls()) {
        ids.push_back(c.id);
        groups.push_back(c.beginGroup);
    }
    // The page spread is no master: Page Security follows in a group of its own.
    EXPECT_EQ(ids, (std::vector<uint32_t>{41567, 41487, 40518, 41484, 41476, 40519}));
    EXPECT_EQ(groups, (std::vector<bool>{false, false, false, true, false, true}));

    tool->UpdateContextBarControl(MouseTool::kCmdCanvasColour);
    const ContextBarControl& colour = bar.GetControls().back();
    EXPECT_EQ(colour.type, ContextBarControl::kPopup);
    EXPECT_EQ(colour.style, 3);
    auto popup = std::dynamic_pointer_cast<ContextBarPopup>(colour.custom);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->GetControls().size(), 3u);
    EXPECT_EQ(popup->GetControls()[0].id, 34754u);
    EXPECT_TRUE(popup->GetControls()[1].beginGroup);
    EXPECT_EQ(popup->GetControls()[2].id, 34742u);
}

TEST(MouseTool, StatusTextCountsFromTheSpreadOrFromTheRulersOrigin)
{
    ToolDoc d;
    OCAttributesMgr settings;
    SetAppSettingsSource(&settings);
    auto* tool = d.Use<IdleTool>();
    Spread* spread = d.doc.GetSpread(0);
    const CRect page = spread->GetPageRect(0);
    const O2DLtGeneral toPaper = d.view->GetTileEngine()->GetSpreadToViewTransform(spread);
    const CPoint at = toPaper.Applied(CPoint(page.left + 72000, page.top + 36000));
    d.view->SetScrollCenter({double(at.x), double(at.y)});
    d.view->OnMouseMove(0, d.view->PaperToClient(at));
    std::wstring text;
    ASSERT_TRUE(tool->GetStatusText(text));
    const std::wstring fromSpread = text;
    EXPECT_FALSE(fromSpread.empty());

    settings.Set(L"Rulers Visible", true);
    d.view->UpdateRulerPage();
    ASSERT_TRUE(d.view->OnRulerOriginMoved(d.view->ClientToPaper(d.view->PaperToClient(at))));
    ASSERT_TRUE(tool->GetStatusText(text));
    EXPECT_NE(text, fromSpread);
    EXPECT_EQ(text, L"0 cm, 0 cm") << "at the rulers' origin";
    SetAppSettingsSource(nullptr);
}

TEST(Tool, ThePlainToolSetsTheArrowOnEverySetCursorAndMouseToolsOnlyTheirOwn)
{
    ToolDoc d;
    ASSERT_EQ(d.view->GetTool()->GetRuntimeClass(), Tool::GetThisClass());
    d.window.cursor = -1;
    EXPECT_TRUE(d.view->OnSetCursor());
    EXPECT_EQ(d.window.cursor, 0) << "the arrow";
    d.Use<IdleTool>();
    d.window.cursor = -1;
    EXPECT_FALSE(d.view->OnSetCursor()) << "no cursor of its own: the view's default runs";
    EXPECT_EQ(d.window.cursor, -1);
    d.view->OnMButtonDown(0x10, {10, 10});
    EXPECT_TRUE(d.view->OnSetCursor());
    EXPECT_EQ(d.window.cursor, Tool::kCursorHand) << "while panning";
    d.view->OnMButtonUp(0, {10, 10});
}

TEST(MouseTool, TheRulersMarkTheSelectionsExtentWhileTheyShow)
{
    ScopedAppSettings app;
    ToolDoc d;
    auto* tool = d.Use<LogTool>();
    auto* box = d.AddBox(0, CRect(10000, 20000, 50000, 30000), 0);
    d.view->SelectObject(box, true);
    EXPECT_FALSE(d.view->GetRulerMarks().selection) << "no rulers, no marks";
    app.settings.Set(L"Rulers Visible", true);
    tool->UpdateRulerMarks();
    Spread* spread = d.doc.GetSpread(0);
    const CRect expected =
        d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(Selection(&d.doc, box).GetBoundingRect(spread)).Normalized();
    ASSERT_TRUE(d.view->GetRulerMarks().selection);
    EXPECT_EQ(*d.view->GetRulerMarks().selection, expected);
    d.view->ClearSelection(false);
    tool->UpdateRulerMarks();
    EXPECT_FALSE(d.view->GetRulerMarks().selection);
}
