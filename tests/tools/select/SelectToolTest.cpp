#include "tools/ToolTestSupport.h"
#include "support/ScopedAppSettings.h"

#include "commands/KendrelCmdStack.h"
#include "attributes/Hyperlink.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/MasterProxy.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "tools/select/RotateTool.h"
#include "tools/select/MasterPromotion.h"
#include "tools/select/SelectHitTest.h"
#include "tools/select/SelectKinds.h"
#include "tools/select/SelectTool.h"
#include "tools/ToolView.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using vt::test::ToolDoc;
namespace H = SelectHit;

namespace {

// A command target of the view that enables "Group Objects" and counts its runs.
class GroupTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    void OnGroup() { ++runs; }
    void OnUpdateGroup(CCmdUI* ui) { ui->Enable(true); }
    int runs = 0;
};
VT_BEGIN_MESSAGE_MAP(GroupTarget, BaseCmdTarget)
VT_ON_COMMAND(40049, OnGroup)
VT_ON_UPDATE_COMMAND_UI(40049, OnUpdateGroup)
VT_END_MESSAGE_MAP()

// Counts the "Hyperlink" commands that reach the view.
class HyperlinkTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    void OnHyperlink() { ++runs; }
    int runs = 0;
};
VT_BEGIN_MESSAGE_MAP(HyperlinkTarget, BaseCmdTarget)
VT_ON_COMMAND(SelectTool::kCmdHyperlink, OnHyperlink)
VT_END_MESSAGE_MAP()

// A page view with the selection tool current, an undo stack, and two
// shapes on the first page.
struct ToolScene : ToolDoc {
    SelectTool* tool = nullptr;
    DrawObject* a = nullptr;
    QuickShape* b = nullptr;
    CRect a0;
    ToolScene()
    {
        RegisterShapeClasses();
        doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, KendrelCmdStack::kDefaultLevels));
        a = Shape(CRect(100000, 100000, 200000, 160000));
        b = Shape(CRect(300000, 100000, 360000, 200000));
        a0 = a->GetSpreadBounds();
        tool = Use<SelectTool>();
    }
    QuickShape* Shape(const CRect& r)
    {
        auto* s = new QuickShape();
        s->InitialiseInRect(r);
        doc.GetSpread(0)->GetTopLayer()->AppendChild(s);
        return s;
    }
    Spread* Page() const { return doc.GetSpread(0); }
    // Scrolls the page's top-left area into the window.
    void ShowOnScreen()
    {
        const CPoint corner = view->GetTileEngine()->GetSpreadToViewTransform(Page()).Applied(CPoint(0, 0));
        ToolView::ScrollTo(view.get(), O2DDblPoint(corner.x - 20000, corner.y - 20000));
    }
    // A point of the first page's spread in client pixels.
    CPoint Client(CPoint spread) const
    {
        return view->PaperToClient(view->GetTileEngine()->GetSpreadToViewTransform(Page()).Applied(spread));
    }
    int32_t Pixel() const { return view->ClientToPaper(CPoint(100, 0)).x - view->ClientToPaper(CPoint(0, 0)).x; }
    Selection& Sel() { return *view->GetSelection(); }
    // The view's pixels after a paint, of all of it (`whole`) or of what is invalid.
    std::vector<uint32_t> Paint(bool whole = true)
    {
        const CRect client(0, 0, view->GetClientWidth(), view->GetClientHeight());
        if (whole)
            view->InvalidateAll(true);
        view->OnDraw(client);
        return std::vector<uint32_t>(view->GetFrameBits(), view->GetFrameBits() + client.Width() * client.Height());
    }
    OCCmdStack& Stack() { return *doc.GetUndoStack(); }
    CRect A() const { return a->GetSpreadBounds(); }
    // A press that the window reports as released, moved or held.
    void Press(CPoint client, int after, uint32_t flags = 0)
    {
        window.dragStart = after;
        view->OnMouseMove(flags, client);
        view->OnLButtonDown(flags | kMkLButton, client);
    }
    void Click(CPoint client, uint32_t flags = 0)
    {
        Press(client, IToolWindow::kButtonReleased, flags);
        view->OnLButtonUp(flags, client);
    }
    void DragTo(std::initializer_list<CPoint> points, uint32_t flags = 0)
    {
        for (CPoint p : points)
            view->OnMouseMove(flags | kMkLButton, p);
        view->OnLButtonUp(flags, *(points.end() - 1));
    }
};

TEST(SelectTool, ClicksSelectAndClearTheSelection)
{
    ToolScene s;
    s.Click(s.Client({150000, 130000}));
    ASSERT_EQ(s.Sel().GetSingleObject(), s.a);
    s.Click(s.Client({330000, 150000}), kMkShift);
    EXPECT_EQ(s.Sel().GetCount(), 2) << "Shift adds";
    s.Click(s.Client({250000, 400000}));
    EXPECT_TRUE(s.Sel().IsEmpty()) << "a click on empty canvas clears";
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(SelectTool, MoveDragsCommitOneUndoableStep)
{
    struct Case {
        const char* what;
        int after; // what the pointer does after the press
        int mode;  // the drag that runs
    };
    for (const Case c : {Case{"quick drag: outlines", IToolWindow::kDragStarted, H::kObjectBody},
                         Case{"held still: the objects themselves", IToolWindow::kNoDragStart, H::kSolidMove}}) {
        SCOPED_TRACE(c.what);
        ToolScene s;
        s.Sel().Add(s.a);
        const CPoint from = s.Client({150000, 130000});
        s.Press(from, c.after);
        EXPECT_EQ(s.tool->GetDragMode(), c.mode);
        EXPECT_TRUE(s.tool->IsDragging());
        s.DragTo({from + CPoint(5, 0), from + CPoint(20, 10)});
        const CPoint moved = s.A().TopLeft() - s.a0.TopLeft();
        EXPECT_NEAR(moved.x, 20 * s.Pixel() / 100, 2);
        EXPECT_NEAR(moved.y, 10 * s.Pixel() / 100, 2);
        ASSERT_EQ(s.Stack().GetSize(), 1);
        s.Stack().Undo();
        EXPECT_EQ(s.A(), s.a0);
        s.Stack().Redo();
        EXPECT_EQ(s.A().TopLeft() - s.a0.TopLeft(), moved);
    }
}

TEST(SelectTool, AnObjectDroppedOnAnotherPageMovesToItsSpreadInOneStep)
{
    ToolScene s;
    TileEngine& engine = *s.view->GetTileEngine();
    engine.SetViewMode(TileEngine::kModeMultiPage, 0);
    s.view->SetZoom(10, 100);
    Spread* second = s.doc.GetSpread(1);
    ASSERT_NE(second, s.Page());
    const auto onPaper = [&] { return engine.GetObjectToViewTransform(s.a).Applied(s.a->GetBBox(true)).Normalized(); };
    const CRect paper0 = onPaper();
    s.Sel().Add(s.a);
    const CPoint from = s.view->PaperToClient(paper0.CenterPoint());
    const CPoint to = s.view->PaperToClient(engine.GetSpreadToViewTransform(second).Applied(CPoint(200000, 200000)));
    s.Press(from, IToolWindow::kDragStarted);
    s.DragTo({from + CPoint(4, 4), to});
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.a->GetSpread(), second);
    const CRect landed = onPaper();
    EXPECT_NEAR(landed.CenterPoint().x, s.view->ClientToPaper(to).x, 2 * s.Pixel() / 100);
    EXPECT_NEAR(landed.CenterPoint().y, s.view->ClientToPaper(to).y, 2 * s.Pixel() / 100);
    EXPECT_EQ(s.Sel().GetSingleObject(), s.a);

    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.a->GetSpread(), s.Page());
    EXPECT_EQ(s.A(), s.a0);
    EXPECT_EQ(s.a->GetParent(), s.b->GetParent());
    EXPECT_EQ(s.a->GetNextSibling(), s.b) << "back in its place in the stacking order";
    ASSERT_TRUE(s.Stack().Redo());
    EXPECT_EQ(s.a->GetSpread(), second);
    EXPECT_EQ(onPaper(), landed);
}

TEST(SelectTool, AnObjectDraggedOffThePageGoesOnThePasteboardAndCanBeBroughtBack)
{
    ToolScene s;
    s.view->SetZoom(20, 100);
    s.ShowOnScreen();
    TileEngine& engine = *s.view->GetTileEngine();
    const auto onPaper = [&] { return engine.GetObjectToViewTransform(s.a).Applied(s.a->GetBBox(true)).Normalized(); };
    const CRect paper0 = onPaper();
    s.Sel().Add(s.a);
    const CPoint from = s.view->PaperToClient(paper0.CenterPoint());
    // Left of the page by more than the object's width.
    const CPoint off = s.view->PaperToClient(engine.GetSpreadToViewTransform(s.Page()).Applied(CPoint(-150000, 130000)));
    s.Press(from, IToolWindow::kDragStarted);
    s.DragTo({from + CPoint(-4, 0), off});
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.a->GetSpread(), s.doc.GetModeSpread());
    const CRect landed = onPaper();
    EXPECT_LT(landed.right, engine.GetSpreadToViewTransform(s.Page()).Applied(CPoint(0, 0)).x);

    // A click finds it there, and a drag back puts it on the page again.
    s.Sel().Clear();
    s.Click(s.view->PaperToClient(landed.CenterPoint()));
    ASSERT_EQ(s.Sel().GetSingleObject(), s.a);
    const CPoint back = s.view->PaperToClient(landed.CenterPoint());
    s.Press(back, IToolWindow::kDragStarted);
    s.DragTo({back + CPoint(4, 0), from});
    EXPECT_EQ(s.a->GetSpread(), s.Page());
    EXPECT_NEAR(s.A().left, s.a0.left, 2 * s.Pixel() / 100);
}

TEST(SelectTool, CtrlDragMovesACopyUnlessTheCurrentLayerIsLocked)
{
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        ToolScene s;
        s.Page()->GetTopLayer()->GetInfo()->SetLocked(locked);
        s.Sel().Add(s.a);
        const CPoint from = s.Client({150000, 130000});
        s.Press(from, IToolWindow::kDragStarted, kMkControl);
        s.DragTo({from + CPoint(30, 0)}, kMkControl);
        DrawObject* moved = s.Sel().GetSingleObject();
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved == s.a, locked) << "the copy moves; the source stays";
        EXPECT_EQ(s.A() == s.a0, !locked);
        EXPECT_NEAR(moved->GetSpreadBounds().left, s.a0.left + 30 * s.Pixel() / 100, 2);
        EXPECT_EQ(s.Stack().GetSize(), locked ? 1 : 2) << "the copies are a step of their own";
    }
}

TEST(SelectTool, ADropOntoAHiddenCurrentLayerIsRefusedWithAWarning)
{
    ScopedAppSettings app;
    app.settings.Set(L"Edit All Layers", false);
    ToolScene s;
    std::vector<std::wstring> warnings;
    SelectTool::SetWarningSink([&](const std::wstring& m) { warnings.push_back(m); });
    s.Sel().Add(s.a);
    Layer* current = s.view->GetCurrentLayer(s.Page());
    ASSERT_NE(current, nullptr);
    current->GetInfo()->SetVisible(false);
    const CPoint from = s.Client({150000, 130000});
    s.Press(from, IToolWindow::kDragStarted);
    s.DragTo({from + CPoint(30, 0)});
    EXPECT_EQ(s.A(), s.a0);
    EXPECT_EQ(s.Stack().GetSize(), 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(L"is not visible"), std::wstring::npos);
    SelectTool::SetWarningSink(nullptr);
}

TEST(SelectTool, EscapeDuringADragPutsEverythingBack)
{
    for (bool resize : {false, true}) {
        ToolScene s;
        s.Sel().Add(s.a);
        const CPoint from = resize ? s.Client({200000, 160000}) + CPoint(2, 2) : s.Client({150000, 130000});
        s.Press(from, IToolWindow::kDragStarted);
        EXPECT_EQ(s.tool->GetDragMode(), resize ? H::kResizeHandle : H::kObjectBody);
        s.view->OnMouseMove(kMkLButton, from + CPoint(30, 30));
        EXPECT_NE(s.A(), s.a0);
        s.tool->CancelEdit();
        EXPECT_EQ(s.A(), s.a0);
        EXPECT_FALSE(s.tool->IsDragging());
        EXPECT_EQ(s.Stack().GetSize(), 0);
    }
}

TEST(SelectTool, MarqueeSelectsWhatItEnclosesAndShiftAdds)
{
    ToolScene s;
    const CPoint from = s.Client({50000, 50000});
    s.Press(from, IToolWindow::kDragStarted);
    EXPECT_EQ(s.tool->GetDragMode(), H::kMarquee) << "empty canvas, empty selection: a marquee at once";
    s.DragTo({s.Client({250000, 250000})});
    EXPECT_EQ(s.Sel().GetSingleObject(), s.a);
    // Shift-drag from inside the selection is a marquee too.
    s.Press(s.Client({150000, 130000}), IToolWindow::kDragStarted, kMkShift);
    EXPECT_EQ(s.tool->GetDragMode(), H::kMarquee);
    s.tool->CancelEdit();
    EXPECT_EQ(s.A(), s.a0);
    // With Shift the marquee adds what it catches.
    s.Press(s.Client({290000, 90000}), IToolWindow::kDragStarted, kMkShift);
    s.DragTo({s.Client({400000, 250000})}, kMkShift);
    EXPECT_EQ(s.Sel().GetCount(), 2);
    // A marquee that catches nothing clears, except with Shift.
    s.window.keys.clear();
    s.Press(s.Client({500000, 500000}), IToolWindow::kDragStarted, kMkShift);
    s.DragTo({s.Client({520000, 520000})}, kMkShift);
    EXPECT_EQ(s.Sel().GetCount(), 2);
    s.tool->CancelEdit();
    EXPECT_TRUE(s.Sel().IsEmpty()) << "Escape without a drag clears the selection";
}

TEST(SelectTool, LassoAfterTheLassoCommandAndWithAlt)
{
    for (int swap : {0, 1}) {
        ToolScene s;
        // The lasso asks each object for its drawn outline: a box that paints itself.
        s.a->Unlink();
        delete s.a;
        s.a = s.AddBox(0, CRect(100000, 100000, 200000, 160000), 0x3366CC);
        SelectTool::SetLassoSwap(swap);
        if (swap == 0)
            s.window.keys.insert(kVkAlt);
        s.Press(s.Client({50000, 50000}), IToolWindow::kDragStarted);
        EXPECT_EQ(s.tool->GetDragMode(), H::kLasso);
        s.DragTo({s.Client({250000, 50000}), s.Client({250000, 250000}), s.Client({50000, 250000})});
        EXPECT_EQ(s.Sel().GetSingleObject(), s.a) << swap;
        SelectTool::SetLassoSwap(0);
    }
}

TEST(SelectTool, HandleDragsResizeAndRotateInOneStep)
{
    ToolScene s;
    s.Sel().Add(s.a);
    const CPoint corner = s.Client({200000, 160000}) + CPoint(2, 2);
    s.view->OnMouseMove(0, corner);
    EXPECT_EQ(s.tool->GetDragMode(), H::kResizeHandle);
    EXPECT_EQ(s.tool->GetHitHandle(), 4);
    int cursor = -1;
    ASSERT_TRUE(s.tool->GetCursor(cursor));
    EXPECT_EQ(cursor, SelectTool::kCursorSizeNWSE);
    s.Press(corner, IToolWindow::kDragStarted);
    s.DragTo({corner + CPoint(20, 0)});
    EXPECT_NEAR(s.A().Width(), s.a0.Width() + 20 * s.Pixel() / 100, 2);
    EXPECT_EQ(s.A().TopLeft(), s.a0.TopLeft()) << "the opposite corner stays";
    ASSERT_EQ(s.Stack().GetSize(), 1);
    s.Stack().Undo();
    EXPECT_EQ(s.A(), s.a0);

    // Alt turns the handle into a rotation handle.
    s.window.keys.insert(kVkAlt);
    s.view->OnMouseMove(0, corner + CPoint(1, 0));
    EXPECT_EQ(s.tool->GetDragMode(), H::kRotateHandle);
    s.Press(corner + CPoint(1, 0), IToolWindow::kDragStarted);
    s.window.keys.clear();
    const CPoint centre = s.Client(s.a0.CenterPoint());
    s.DragTo({centre + CPoint(-(corner.y - centre.y), corner.x - centre.x)}); // a quarter turn
    EXPECT_NEAR(std::abs(s.a->GetTotalTransform().GetRotation().GetDeg()), 9000, 200);
    EXPECT_EQ(s.Stack().GetSize(), 1);
    s.Stack().Undo();
    EXPECT_EQ(s.A(), s.a0);
}

TEST(SelectTool, TheRotationCentreShowsAfterARotationPressAndDragsInOneStep)
{
    ToolScene s;
    s.Sel().Add(s.a);
    const CPoint centre = s.Client(s.a0.CenterPoint());
    s.view->OnMouseMove(0, centre);
    EXPECT_EQ(s.tool->GetDragMode(), H::kObjectBody) << "hidden until a rotation handle is pressed";
    // The rotation handle above the top middle handle.
    const CPoint handle = s.Client({150000, s.a0.top}) + CPoint(0, -24);
    s.view->OnMouseMove(0, handle);
    ASSERT_EQ(s.tool->GetDragMode(), H::kRotateHandle);
    EXPECT_EQ(s.tool->GetHitHandle(), -1);
    s.Press(handle, IToolWindow::kButtonReleased);
    s.view->OnLButtonUp(0, handle);
    EXPECT_EQ(s.Stack().GetSize(), 0) << "a press without a move turns nothing";
    EXPECT_TRUE(s.tool->IsRotationCentreHighlighted());
    s.view->OnMouseMove(0, centre);
    ASSERT_EQ(s.tool->GetDragMode(), H::kRotationCentre);
    s.Press(centre, IToolWindow::kDragStarted);
    s.DragTo({centre + CPoint(-40, -20)});
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_TRUE(s.a->IsRotationCentreSet());
    EXPECT_NE(s.Sel().GetOrigin(), s.a0.CenterPoint());
    s.Stack().Undo();
    EXPECT_FALSE(s.a->IsRotationCentreSet());
    EXPECT_EQ(s.Sel().GetOrigin(), s.a0.CenterPoint());
}

TEST(SelectTool, ShiftTurnsInStepsOfFifteenDegreesAndATurnBackRecordsNothing)
{
    ToolScene s;
    s.Sel().Add(s.a);
    auto* rotate = s.Use<RotateTool>();
    const CPoint corner = s.Client({200000, 160000}) + CPoint(2, 2);
    const CPoint centre = s.Client(s.a0.CenterPoint());
    // The corner turned by an angle about the centre, on the screen.
    const auto turned = [&](double degrees) {
        const double r = degrees * std::numbers::pi / 180, dx = corner.x - centre.x, dy = corner.y - centre.y;
        return CPoint(centre.x + int(std::lround(dx * std::cos(r) - dy * std::sin(r))),
                      centre.y + int(std::lround(dx * std::sin(r) + dy * std::cos(r))));
    };
    s.view->OnMouseMove(0, corner);
    ASSERT_EQ(rotate->GetDragMode(), H::kRotateHandle);
    s.Press(corner, IToolWindow::kDragStarted);
    s.window.keys.insert(kVkShift);
    s.DragTo({turned(20), turned(52)});
    s.window.keys.clear();
    EXPECT_NEAR(std::abs(s.a->GetTotalTransform().GetRotation().GetDeg()), 4500, 2);
    EXPECT_EQ(s.Stack().GetSize(), 1);
    // Out and back to the start: nothing is recorded. The handle turned
    // with the object.
    const CPoint handle = turned(45);
    s.view->OnMouseMove(0, handle);
    ASSERT_EQ(rotate->GetDragMode(), H::kRotateHandle);
    const int before = s.a->GetTotalTransform().GetRotation().GetDeg();
    s.Press(handle, IToolWindow::kDragStarted);
    s.DragTo({turned(75), handle});
    EXPECT_EQ(s.a->GetTotalTransform().GetRotation().GetDeg(), before);
    EXPECT_EQ(s.Stack().GetSize(), 1);
}

TEST(SelectTool, AltOverAHandleSwitchesWithoutAMove)
{
    ToolScene s;
    s.Sel().Add(s.a);
    s.view->OnMouseMove(0, s.Client({200000, 160000}) + CPoint(2, 2));
    ASSERT_EQ(s.tool->GetDragMode(), H::kResizeHandle);
    s.tool->OnSysKeyDown(0x12, 1, 0);
    EXPECT_EQ(s.tool->GetDragMode(), H::kRotateHandle);
    s.tool->OnSysKeyUp(0x12, 1, 0);
    EXPECT_EQ(s.tool->GetDragMode(), H::kResizeHandle);
}

TEST(SelectTool, ThePageMarginBandResizesThePage)
{
    ToolScene s;
    const CRect page = s.Page()->GetPage(0)->GetRect();
    const CRect margin = s.Page()->GetPage(0)->GetMarginRect();
    const CPoint right = s.Client({margin.right, (margin.top + margin.bottom) / 2});
    s.view->OnMouseMove(0, right);
    ASSERT_EQ(s.tool->GetDragMode(), H::kPageEdge);
    EXPECT_EQ(s.tool->GetHitHandle(), 3);
    s.Press(right, IToolWindow::kDragStarted);
    s.DragTo({right + CPoint(40, 0)});
    EXPECT_NEAR(s.Page()->GetPage(0)->GetRect().Width(), page.Width() + 40 * s.Pixel() / 100, 2);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    s.Stack().Undo();
    EXPECT_EQ(s.Page()->GetPage(0)->GetRect(), page);
    // A press and release without a move changes nothing.
    s.view->OnMouseMove(0, right);
    s.Press(right, IToolWindow::kDragStarted);
    s.view->OnLButtonUp(0, right);
    EXPECT_EQ(s.Page()->GetPage(0)->GetRect(), page);
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(SelectTool, ArrowKeysNudgeAndDeleteRemoves)
{
    ToolScene s;
    s.Sel().Add(s.a);
    const int32_t nudge = s.doc.GetNudgeDistance();
    s.tool->OnKeyDown(0x27, 5, 0); // Right, repeated five times
    EXPECT_EQ(s.A().left, s.a0.left + 5 * nudge);
    EXPECT_EQ(s.Stack().GetSize(), 1);
    EXPECT_TRUE(s.tool->IsFeedbackHidden()) << "the handles stay hidden while the key is down";
    s.tool->OnKeyUp(0x27, 1, 0);
    EXPECT_FALSE(s.tool->IsFeedbackHidden());
    s.tool->OnKeyDown(0x26, 1, 0); // Up
    EXPECT_EQ(s.A().top, s.a0.top - nudge);
    s.tool->OnKeyUp(0x26, 1, 0);
    s.tool->OnKeyDown(0x2E, 1, 0); // Delete
    EXPECT_EQ(s.a->GetParent(), nullptr);
    s.Stack().Undo();
    EXPECT_NE(s.a->GetParent(), nullptr);
}

TEST(SelectTool, TabHomeAndEndWalkTheObjects)
{
    ToolScene s;
    s.tool->OnKeyDown(0x24, 1, 0); // Home with nothing selected
    EXPECT_EQ(s.Sel().GetSingleObject(), s.a);
    s.tool->OnChar(9, 1, 0);
    EXPECT_EQ(s.Sel().GetSingleObject(), s.b);
    s.tool->OnChar('$', 1, 0);
    EXPECT_EQ(s.Sel().GetSingleObject(), s.a) << "$ is Home";
    s.tool->OnChar('#', 1, 0);
    EXPECT_EQ(s.Sel().GetSingleObject(), s.b) << "# is End";
}

TEST(SelectTool, AltClicksTakeTurnsOnOverlappingObjects)
{
    ToolScene s;
    QuickShape* c = s.Shape(CRect(120000, 110000, 180000, 150000));
    const CPoint p = s.Client({150000, 130000});
    s.window.keys.insert(kVkAlt);
    std::vector<DrawObject*> seen;
    for (int i = 0; i < 3; ++i) {
        s.Click(p);
        seen.push_back(s.Sel().GetSingleObject());
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]) << "wraps round after the last";
    EXPECT_TRUE((seen[0] == s.a && seen[1] == c) || (seen[0] == c && seen[1] == s.a));
}

TEST(SelectTool, StatusTextFollowsThePointer)
{
    ToolScene s;
    std::wstring text;
    s.view->OnMouseMove(0, s.Client({250000, 400000}));
    ASSERT_TRUE(s.tool->GetStatusText(text));
    EXPECT_NE(text.find(L"marquee select"), std::wstring::npos);
    s.Sel().Add(s.a);
    s.view->OnMouseMove(0, s.Client({150000, 130000}));
    ASSERT_TRUE(s.tool->GetStatusText(text));
    EXPECT_NE(text.find(L"|Drag| to move, |Ctrl-drag| to move a copy."), std::wstring::npos) << std::string(text.begin(), text.end());
}

TEST(SelectTool, GuidesTakeThePointerOnlyWhereNothingElseDoes)
{
    ToolScene s;
    // A vertical guide through shape a.
    s.Page()->GetTopLayer()->AddGuide(true, 150000);
    const CPoint onGuide = s.Client({150000, 300000});
    s.view->OnMouseMove(0, onGuide);
    EXPECT_EQ(s.tool->GetDragMode(), GuideTool::kVerticalGuide);
    s.Sel().Add(s.a);
    s.view->OnMouseMove(0, s.Client({150000, 130000}));
    EXPECT_EQ(s.tool->GetDragMode(), H::kObjectBody) << "the selection before the guide";
    // Dragging the guide moves it.
    s.view->OnMouseMove(0, onGuide);
    s.Press(onGuide, IToolWindow::kDragStarted);
    s.DragTo({onGuide + CPoint(40, 0)});
    int32_t at = 0;
    ASSERT_TRUE(s.Page()->GetTopLayer()->GetGuide(true, 0, at));
    EXPECT_NEAR(at, 150000 + 40 * s.Pixel() / 100, 2);
    EXPECT_EQ(s.A(), s.a0) << "the selection stays";
}

TEST(SelectTool, OnCanvasButtonsShowWhenEnabledAndRunOnRelease)
{
    ToolScene s;
    s.Sel().Add(s.a);
    EXPECT_TRUE(s.tool->PlaceSelectionButtons().IsRectEmpty()) << "no enabled button, no bar";
    auto owned = std::make_unique<GroupTarget>();
    GroupTarget* target = owned.get();
    s.view->AddCommandTarget(std::move(owned));
    const CRect bar = s.tool->PlaceSelectionButtons();
    ASSERT_FALSE(bar.IsRectEmpty());
    const CPoint bottomRight = s.Client(s.a0.BottomRight());
    EXPECT_GT(bar.top, bottomRight.y) << "below the selection";
    const CRect button = s.tool->GetSelectionButtons().Buttons()[0].rect;
    s.view->OnMouseMove(0, button.CenterPoint());
    EXPECT_EQ(s.tool->GetDragMode(), H::kButton);
    // Released off the button: nothing runs.
    s.view->OnLButtonDown(kMkLButton, button.CenterPoint());
    s.view->OnLButtonUp(0, button.CenterPoint() + CPoint(0, 100));
    EXPECT_EQ(target->runs, 0);
    s.view->OnMouseMove(0, button.CenterPoint());
    s.view->OnLButtonDown(kMkLButton, button.CenterPoint());
    s.view->OnLButtonUp(0, button.CenterPoint());
    EXPECT_EQ(target->runs, 1);
    EXPECT_EQ(s.A(), s.a0) << "the press started no drag";
}

TEST(SelectTool, SelectionHandlesAndTheButtonBarAreDrawnOverThePage)
{
    ToolScene s;
    s.ShowOnScreen();
    const CRect client(0, 0, s.view->GetClientWidth(), s.view->GetClientHeight());
    const auto frame = [&] { return s.Paint(); };
    const std::vector<uint32_t> plain = frame();
    s.Sel().Add(s.a);
    const std::vector<uint32_t> selected = frame();
    // Count the pixels that changed round the bottom-right handle.
    const CPoint corner = s.Client(s.a0.BottomRight());
    int changed = 0;
    for (int y = corner.y - 2; y < corner.y + 8; ++y)
        for (int x = corner.x - 2; x < corner.x + 8; ++x)
            changed += plain[size_t(y * client.Width() + x)] != selected[size_t(y * client.Width() + x)];
    EXPECT_GT(changed, 0) << "the handle shows";
    s.view->AddCommandTarget(std::make_unique<GroupTarget>());
    const std::vector<uint32_t> withBar = frame();
    const CRect bar = s.tool->PlaceSelectionButtons();
    ASSERT_FALSE(bar.IsRectEmpty());
    const CPoint mid(bar.left + 1, bar.CenterPoint().y); // the bar round its buttons
    EXPECT_NE(withBar[size_t(mid.y * client.Width() + mid.x)], selected[size_t(mid.y * client.Width() + mid.x)]);
}

TEST(SelectTool, TheObjectUnderThePointerGlowsUnlessTheSettingIsOff)
{
    ScopedAppSettings app;
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        app.settings.Set(L"Selection Hover Highlight", on);
        ToolScene s;
        s.b->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0xFF0000)));
        s.ShowOnScreen();
        const CRect client(0, 0, s.view->GetClientWidth(), s.view->GetClientHeight());
        const CPoint edge = s.Client({360000, 150000}) + CPoint(2, 0); // just right of b
        ASSERT_TRUE(client.PtInRect(edge));
        const auto pixel = [&] {
            s.view->InvalidateAll(true);
            s.view->OnDraw(client);
            return s.view->GetFrameBits()[edge.y * client.Width() + edge.x] & 0xFFFFFF;
        };
        const uint32_t before = pixel();
        s.view->OnMouseMove(0, s.Client({330000, 150000}));
        EXPECT_EQ(s.tool->GetHoverObject(), on ? s.b : nullptr);
        const uint32_t after = pixel();

        EXPECT_EQ(after != before, on) << std::hex << before << " " << after;
        s.view->OnMouseLeave();
        EXPECT_EQ(pixel(), before) << "gone when the pointer leaves";
    }
}

TEST(SelectTool, EditOnMasterPageGoesToTheMasterAndSelectsTheObject)
{
    ToolScene s;
    CCmdUI off(SelectTool::kCmdEditOnMasterPage);
    s.view->OnCmdMsg(off.m_nID, CN_UPDATE_COMMAND_UI, &off, nullptr);
    EXPECT_EQ(off.m_enabled, false) << "only while a master object is edited through the page";
    Spread* master = s.doc.GetMasterSpread(0);
    auto* logo = new QuickShape();
    logo->InitialiseInRect(CRect(10000, 10000, 50000, 30000));
    master->GetTopLayer()->AppendChild(logo);
    s.view->BeginMasterEdit(Selection(&s.doc, logo), nullptr, s.Page()->GetTopLayer());
    CCmdUI on(SelectTool::kCmdEditOnMasterPage);
    s.view->OnCmdMsg(on.m_nID, CN_UPDATE_COMMAND_UI, &on, nullptr);
    EXPECT_EQ(on.m_enabled, true);
    s.view->OnCmdMsg(SelectTool::kCmdEditOnMasterPage, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(s.view->GetMasterProxy(), nullptr);
    EXPECT_EQ(s.Sel().GetSingleObject(), logo);
    EXPECT_EQ(s.view->GetCurrentSpread(), master);
}

TEST(SelectTool, AClickOnAMasterObjectEditsItThroughThePage)
{
    ToolScene s;
    Spread* master = s.doc.GetMasterSpread(0);
    auto* logo = new QuickShape();
    logo->InitialiseInRect(CRect(400000, 300000, 500000, 360000));
    master->GetTopLayer()->AppendChild(logo);
    const CPoint onLogo = s.Client({450000, 330000});
    s.Click(onLogo);
    ASSERT_NE(s.view->GetMasterProxy(), nullptr);
    EXPECT_EQ(s.view->GetMasterProxy()->GetFirstObject(), logo);
    EXPECT_TRUE(s.Sel().IsEmpty()) << "the page's own selection is cleared";
    s.view->OnMouseMove(0, onLogo + CPoint(1, 1));
    EXPECT_EQ(s.tool->GetDragMode(), H::kMasterProxy);
    std::wstring text;
    ASSERT_TRUE(s.tool->GetStatusText(text));
    EXPECT_NE(text.find(L"Promote from Master Page"), std::wstring::npos);
    // A click on the page's own object ends the master edit.
    s.Click(s.Client({150000, 130000}));
    EXPECT_EQ(s.view->GetMasterProxy(), nullptr);
    EXPECT_EQ(s.Sel().GetSingleObject(), s.a);
}

// A kind that asks for the hyperlink badge.
struct BadgeShape : QuickShape {
    bool ShowsHyperlinkBadge() const override { return true; }
};

TEST(SelectTool, TheHyperlinkBadgeShowsInWizardModeOnKindsThatAskAndOpensTheLink)
{
    ToolScene s;
    auto owned = std::make_unique<HyperlinkTarget>();
    HyperlinkTarget* target = owned.get();
    s.view->AddCommandTarget(std::move(owned));
    auto* badged = new BadgeShape();
    badged->InitialiseInRect(s.a0);
    s.Page()->GetTopLayer()->AppendChild(badged);
    Hyperlink link;
    link.SetURL(L"https://example.org/");
    // 4 pixels right of and 8 below the box's top-left corner.
    const CPoint badge = s.Client(s.a0.TopLeft()) + CPoint(10, 12);
    struct Case {
        DrawObject* object;
        bool wizard;
        int kind;
    };
    for (const Case& c : {Case{s.a, true, H::kObjectBody}, Case{badged, false, H::kObjectBody},
                          Case{badged, true, H::kHyperlinkBadge}}) {
        c.object->SetHyperlink(&link);
        s.Sel().Clear();
        s.Sel().Add(c.object);
        SelectTool::SetWizardMode(c.wizard);
        s.view->OnMouseMove(0, badge + CPoint(c.wizard, 0));
        EXPECT_EQ(s.tool->GetDragMode(), c.kind) << c.wizard;
    }
    const CRect before = badged->GetSpreadBounds();
    s.Press(badge + CPoint(1, 0), IToolWindow::kButtonReleased);
    s.view->OnLButtonUp(0, badge + CPoint(1, 0));
    EXPECT_EQ(target->runs, 1);
    EXPECT_EQ(badged->GetSpreadBounds(), before);
    SelectTool::SetWizardMode(false);
}

TEST(SelectTool, SelectAllAndSelectSimilarLeaveLockedLayersAlone)
{
    ToolScene s;
    auto* lockedLayer = new Layer(std::make_shared<LayerInfo>(L"Locked"));
    s.Page()->AppendChild(lockedLayer);
    lockedLayer->GetInfo()->SetLocked(true);
    auto* locked = new QuickShape();
    locked->InitialiseInRect(CRect(0, 0, 1000, 1000));
    lockedLayer->AppendChild(locked);
    s.view->OnCmdMsg(SelectTool::kCmdSelectAll, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(s.Sel().GetCount(), 2);
    EXPECT_FALSE(s.Sel().Contains(locked));
    EXPECT_TRUE(s.tool->IsGroupSelectMode()) << "select all leaves the group-select mode on";
    // Select Similar wants exactly one object.
    CCmdUI similar(SelectTool::kCmdSelectSimilar);
    s.view->OnCmdMsg(similar.m_nID, CN_UPDATE_COMMAND_UI, &similar, nullptr);
    EXPECT_EQ(similar.m_enabled, false);
    s.view->SelectObject(s.a, true);
    s.view->OnCmdMsg(SelectTool::kCmdSelectSimilar, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(s.Sel().GetCount(), 2);
    EXPECT_FALSE(s.Sel().Contains(locked));
}

TEST(SelectTool, ContextMenuFollowsTheSelection)
{
    ToolScene s;
    EXPECT_EQ(s.tool->GetContextMenu({}), IViewTool::kNoMenu);
    s.Sel().Add(s.a);
    EXPECT_EQ(s.tool->GetContextMenu({}), s.a->GetPopupMenuName());
    s.Sel().Add(s.b);
    EXPECT_EQ(s.tool->GetContextMenu({}), L"GroupObjectPopupMenu");
    auto* other = new QuickShape();
    other->InitialiseInRect(CRect(0, 0, 1000, 1000));
    s.doc.GetSpread(1)->GetTopLayer()->AppendChild(other);
    s.Sel().Add(other);
    EXPECT_EQ(s.tool->GetContextMenu({}), L"ShapeObjectPopupMenu") << "two spreads";
}

namespace {

bool Enabled(KendrelView& view, uint32_t id)
{
    CCmdUI ui(id);
    view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui.m_enabled.value_or(false);
}

// A master object edited through the first page.
QuickShape* EditMasterThroughPage(ToolScene& s)
{
    auto* logo = new QuickShape();
    logo->InitialiseInRect(CRect(400000, 300000, 500000, 360000));
    s.doc.GetMasterSpread(0)->GetTopLayer()->AppendChild(logo);
    s.Click(s.Client({450000, 330000}));
    return logo;
}

// The popup menus as the program's data gives them, while the test runs.
struct MenuData {
    MenuData()
    {
        KendrelView::SetMenuProvider([](const std::wstring&) {
            using Item = ViewMenuItem;
            return std::vector<Item>{Item::Command(57635, L"Cut"), Item::Command(57634, L"Copy"),
                                     Item::Command(57637, L"Paste"), Item::Command(40281, L"Delete Object"),
                                     Item::Separator(), Item::Command(SelectTool::kCmdRevertToMaster, L"Revert"),
                                     Item::Separator(), Item::Command(40704, L"Update Object Default"),
                                     Item::Command(40664, L"Form Field Properties")};
        });
    }
    ~MenuData() { KendrelView::SetMenuProvider(nullptr); }
};

std::vector<uint32_t> Ids(const std::vector<ViewMenuItem>& items)
{
    std::vector<uint32_t> ids;
    for (const ViewMenuItem& item : items)
        ids.push_back(item.children.empty() ? item.id : 1);
    return ids;
}

} // namespace

TEST(SelectTool, TheKeyboardsMenuOpensAtTheSingleObjectsTopLeftCorner)
{
    ToolScene s;
    CPoint at;
    EXPECT_FALSE(s.tool->GetKeyboardMenuPoint(at)) << "nothing selected: the view's own place";
    s.Sel().Add(s.a);
    ASSERT_TRUE(s.tool->GetKeyboardMenuPoint(at));
    EXPECT_EQ(at, s.Client(s.a->GetTotalTransform().Applied(s.a->GetBBox(true).TopLeft())));
    EXPECT_NEAR(at.x, s.Client(s.a0.TopLeft()).x, 2);
    s.Sel().Add(s.b);
    EXPECT_FALSE(s.tool->GetKeyboardMenuPoint(at));
}

TEST(SelectTool, PromoteFromMasterAndRevertToMasterAreOneStepEach)
{
    ToolScene s;
    MenuData menus;
    EXPECT_FALSE(Enabled(*s.view, SelectTool::kCmdPromoteFromMaster)) << "no master edit";
    QuickShape* logo = EditMasterThroughPage(s);
    ASSERT_NE(s.view->GetMasterProxy(), nullptr);
    // Not onto a locked page layer.
    s.Page()->GetTopLayer()->GetInfo()->SetLocked(true);
    EXPECT_FALSE(Enabled(*s.view, SelectTool::kCmdPromoteFromMaster));
    s.Page()->GetTopLayer()->GetInfo()->SetLocked(false);
    ASSERT_TRUE(Enabled(*s.view, SelectTool::kCmdPromoteFromMaster));
    s.view->OnCmdMsg(SelectTool::kCmdPromoteFromMaster, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(s.view->GetMasterProxy(), nullptr) << "the master edit ends";
    DrawObject* copy = s.Sel().GetSingleObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, logo);
    EXPECT_EQ(copy->GetSpread(), s.Page());
    EXPECT_TRUE(MasterPromotion::IsPromotedCopy(copy));
    EXPECT_EQ(s.Stack().GetSize(), 1);

    // The copy's menu offers the way back; a plain object's does not.
    EXPECT_EQ(Ids(s.view->BuildPopupMenu(L"ShapeObjectPopupMenu"))[5], SelectTool::kCmdRevertToMaster);
    ASSERT_TRUE(Enabled(*s.view, SelectTool::kCmdRevertToMaster));
    s.view->OnMenuCommand(L"ShapeObjectPopupMenu", SelectTool::kCmdRevertToMaster);
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_TRUE(s.Sel().IsEmpty());
    EXPECT_FALSE(logo->GetSymbiotes().size()) << "the master shows on the page again";
    EXPECT_EQ(s.Stack().GetSize(), 2);
    s.Stack().Undo();
    EXPECT_EQ(copy->GetSpread(), s.Page());
    EXPECT_TRUE(MasterPromotion::IsPromotedCopy(copy));
    s.Stack().Undo();
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_FALSE(MasterPromotion::IsPromotedCopy(copy));
    s.Sel().Add(s.a);
    EXPECT_FALSE(Enabled(*s.view, SelectTool::kCmdRevertToMaster));
    const std::vector<uint32_t> plain = Ids(s.view->BuildPopupMenu(L"ShapeObjectPopupMenu"));
    EXPECT_EQ(std::count(plain.begin(), plain.end(), SelectTool::kCmdRevertToMaster), 0);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), 0u), 1) << "no separators left side by side";
}

TEST(SelectTool, DuringAMasterEditTheButtonBarOffersToPromoteBelowTheMasterObjects)
{
    ToolScene s;
    EditMasterThroughPage(s);
    ASSERT_NE(s.view->GetMasterProxy(), nullptr);
    const CRect bar = s.tool->PlaceSelectionButtons();
    ASSERT_FALSE(bar.IsRectEmpty());
    EXPECT_GT(bar.top, s.Client({450000, 360000}).y) << "below the master object as the page shows it";
    const SelectButtonBar::Button* promote = nullptr;
    for (const SelectButtonBar::Button& b : s.tool->GetSelectionButtons().Buttons())
        if (b.command == SelectTool::kCmdPromoteFromMaster && b.enabled)
            promote = &b;
    ASSERT_NE(promote, nullptr);
    const CPoint at = promote->rect.CenterPoint();
    s.view->OnMouseMove(0, at);
    ASSERT_EQ(s.tool->GetDragMode(), H::kButton);
    s.view->OnLButtonDown(kMkLButton, at);
    s.view->OnLButtonUp(0, at);
    EXPECT_EQ(s.view->GetMasterProxy(), nullptr);
    EXPECT_TRUE(MasterPromotion::IsPromotedCopy(s.Sel().GetSingleObject()));
}

TEST(SelectTool, AMasterObjectsMenuRevertsItsCopyOnOnePage)
{
    ToolScene s;
    MenuData menus;
    QuickShape* logo = EditMasterThroughPage(s);
    s.view->OnCmdMsg(SelectTool::kCmdPromoteFromMaster, CN_COMMAND, nullptr, nullptr);
    DrawObject* copy = s.Sel().GetSingleObject();
    ASSERT_TRUE(MasterPromotion::IsPromotedCopy(copy));
    s.view->ClearSelection(false);
    s.view->SelectObject(logo, true);
    std::vector<ViewMenuItem> items = s.view->BuildPopupMenu(L"ShapeObjectPopupMenu");
    ASSERT_GT(items.size(), 3u);
    ASSERT_EQ(items[3].children.size(), 1u) << "one page holds a copy: no 'all pages' item";
    EXPECT_EQ(items[3].children[0].id, SelectTool::kCmdRevertPromotionFirst);
    EXPECT_TRUE(items[3].children[0].enabled);
    s.view->OnMenuCommand(L"ShapeObjectPopupMenu", SelectTool::kCmdRevertPromotionFirst);
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(logo->GetParent(), s.doc.GetMasterSpread(0)->GetTopLayer()) << "the master stays";
    EXPECT_EQ(s.Stack().GetSize(), 2);
}

TEST(SelectTool, MenusGreyWhatNobodyHandlesAndWhatSeveralPagesCannotTake)
{
    ToolScene s;
    MenuData menus;
    s.Sel().Add(s.a);
    std::vector<ViewMenuItem> items = s.view->BuildPopupMenu(L"ShapeObjectPopupMenu");
    EXPECT_TRUE(ViewMenuItem::Find(items, 40281)->enabled) << "the tool deletes";
    EXPECT_FALSE(ViewMenuItem::Find(items, 57635)->enabled) << "no clipboard target in this view";
    s.Sel().Add(s.b);
    items = s.view->BuildPopupMenu(L"GroupObjectPopupMenu");
    EXPECT_EQ(ViewMenuItem::Find(items, 40664), nullptr) << "no form among the objects";
    auto* other = new QuickShape();
    other->InitialiseInRect(CRect(0, 0, 1000, 1000));
    s.doc.GetSpread(1)->GetTopLayer()->AppendChild(other);
    s.Sel().Add(other);
    items = s.view->BuildPopupMenu(L"ShapeObjectPopupMenu");
    EXPECT_FALSE(ViewMenuItem::Find(items, 40704)->enabled);
}

TEST(SelectTool, AnObjectThatKeepsItsAspectResizesInProportionUnlessShiftFreesIt)
{
    for (bool shift : {false, true}) {
        ToolScene s;
        auto* kept = vt::test::AddKind<vt::test::ProportionalShape>(s.Page(), CRect(100000, 300000, 200000, 350000));
        const CRect before = kept->GetSpreadBounds();
        s.Sel().Add(kept);
        const CPoint corner = s.Client(before.BottomRight()) + CPoint(2, 2);
        s.view->OnMouseMove(0, corner);
        ASSERT_EQ(s.tool->GetDragMode(), H::kResizeHandle);
        if (shift)
            s.window.keys.insert(kVkShift);
        s.Press(corner, IToolWindow::kDragStarted);
        s.DragTo({corner + CPoint(40, 40)});
        const CRect after = kept->GetSpreadBounds();
        EXPECT_GT(after.Width(), before.Width());
        const double ratio = double(after.Width()) / after.Height();
        const double was = double(before.Width()) / before.Height();
        if (shift)
            EXPECT_GT(std::abs(ratio - was), 0.1);
        else
            EXPECT_NEAR(ratio, was, 0.02);
    }
}

TEST(SelectTool, TurningSeveralObjectsKeepsTheirRotationCentreAndMovingFollowsTheirPage)
{
    ToolScene s;
    s.Sel().Add(s.a);
    s.Sel().Add(s.b);
    const CPoint origin(250000, 300000);
    s.Sel().SetOrigin(s.Page(), origin);
    // Alt turns the corner handle into a rotation handle.
    const CRect box = s.Sel().GetBoundingRect(s.Page());
    const CPoint corner = s.Client(box.BottomRight()) + CPoint(2, 2);
    s.window.keys.insert(kVkAlt);
    s.view->OnMouseMove(0, corner);
    ASSERT_EQ(s.tool->GetDragMode(), H::kRotateHandle);
    s.Press(corner, IToolWindow::kDragStarted);
    s.window.keys.clear();
    s.DragTo({corner + CPoint(-30, 40)});
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_TRUE(s.Sel().HasCustomOrigin());
    EXPECT_EQ(s.Sel().GetOrigin(), origin);

    // The page of a moved selection becomes the current one.
    s.Sel().Clear();
    s.Sel().Add(s.a);
    s.view->GetTileEngine()->SetCurrentPage(1);
    ASSERT_NE(s.view->GetCurrentSpread(), s.Page());
    const CPoint from = s.Client(s.A().CenterPoint());
    s.Press(from, IToolWindow::kDragStarted);
    s.DragTo({from + CPoint(3, 3), from + CPoint(10, 10)});
    ASSERT_EQ(s.Stack().GetSize(), 2);
    EXPECT_EQ(s.view->GetCurrentSpread(), s.Page());
}

TEST(RotateTool, HandlesRotateAndDoubleClickTogglesTheRotation)
{
    ToolScene s;
    s.Sel().Add(s.a);
    auto* rotate = s.Use<RotateTool>();
    ASSERT_EQ(s.view->GetTool(), rotate) << "stays current while the selection can turn";
    EXPECT_TRUE(rotate->IsRotationCentreHighlighted());
    std::wstring idle;
    s.view->OnMouseMove(0, s.Client(s.a0.CenterPoint()) + CPoint(0, 30));
    ASSERT_TRUE(rotate->GetStatusText(idle));
    EXPECT_EQ(idle.find(L"rotation"), std::wstring::npos) << "an unturned object has nothing to add or remove";
    const CPoint corner = s.Client({200000, 160000}) + CPoint(2, 2);
    s.view->OnMouseMove(0, corner);
    EXPECT_EQ(rotate->GetDragMode(), H::kRotateHandle);
    int cursor = -1;
    ASSERT_TRUE(rotate->GetCursor(cursor));
    EXPECT_EQ(cursor, SelectTool::kCursorRotate);
    s.Press(corner, IToolWindow::kDragStarted);
    const CPoint centre = s.Client(s.a0.CenterPoint());
    s.DragTo({centre + CPoint(-(corner.y - centre.y), corner.x - centre.x)});
    const int turned = s.a->GetTotalTransform().GetRotation().GetDeg();
    EXPECT_NEAR(std::abs(turned), 9000, 200);
    // Double-clicks on the body take the rotation off and put it back.
    const CPoint body = centre + CPoint(0, 30); // clear of the rotation centre
    s.view->OnMouseMove(0, body);
    ASSERT_EQ(rotate->GetDragMode(), H::kObjectBody);
    std::wstring status;
    ASSERT_TRUE(rotate->GetStatusText(status));
    EXPECT_NE(status.find(L"|Double-click| to add/remove rotation."), std::wstring::npos) << "a turned object";
    rotate->OnDoubleClick(0, s.view->ClientToPaper(body));
    EXPECT_NEAR(s.a->GetTotalTransform().GetRotation().GetDeg(), 0, 2);
    s.view->OnMouseMove(0, body + CPoint(1, 0));
    ASSERT_TRUE(rotate->GetStatusText(status));
    EXPECT_NE(status.find(L"|Double-click| to add/remove rotation."), std::wstring::npos) << "it offers the angle back";
    rotate->OnDoubleClick(0, s.view->ClientToPaper(body));
    EXPECT_NEAR(s.a->GetTotalTransform().GetRotation().GetDeg(), turned, 2);
}

} // namespace

TEST(SelectTool, TheHoverGlowStaysOutsideAnOpaqueObject)
{
    ScopedAppSettings app;
    ToolScene s;
    s.b->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0xFF0000)));
    s.ShowOnScreen();
    const CRect client(0, 0, s.view->GetClientWidth(), s.view->GetClientHeight());
    const CPoint inside = s.Client({359000, 150000}) - CPoint(2, 0); // just inside b's right edge
    const CPoint outside = s.Client({360000, 150000}) + CPoint(2, 0);
    const auto pixel = [&](CPoint p) {
        s.view->InvalidateAll(true);
        s.view->OnDraw(client);
        return s.view->GetFrameBits()[p.y * client.Width() + p.x] & 0xFFFFFF;
    };
    const uint32_t in0 = pixel(inside), out0 = pixel(outside);
    s.view->OnMouseMove(0, s.Client({330000, 150000}));
    ASSERT_EQ(s.tool->GetHoverObject(), s.b);
    EXPECT_NE(in0, 0xFFFFFFu) << "the filled object shows";
    EXPECT_EQ(pixel(inside), in0) << "the object is not drawn over";
    EXPECT_NE(pixel(outside), out0) << "the glow shows beside it";
}

TEST(SelectTool, ASingleObjectsFrameIsDrawnOnceAndRedrawnWhenItsPlaceChanges)
{
    ScopedAppSettings app;
    ToolScene s;
    s.ShowOnScreen();
    const CRect client(0, 0, s.view->GetClientWidth(), s.view->GetClientHeight());
    const auto frame = [&] { return s.Paint(); };
    const std::vector<uint32_t> plain = frame();
    s.view->SelectObject(s.a, true);
    const HandleOverlayCache& cache = s.tool->GetHandleCache();
    const std::vector<uint32_t> first = frame();
    const int builds = cache.GetBuildCount();
    ASSERT_GE(builds, 1);
    EXPECT_NE(first, plain) << "the frame shows";
    // Repaints of a part of the view reuse it, pixel for pixel.
    const auto repaint = [&] { return s.Paint(false); };
    EXPECT_EQ(repaint(), first);
    EXPECT_EQ(repaint(), first);
    EXPECT_EQ(cache.GetBuildCount(), builds);
    // A nudge moves the object: the frame follows it.
    s.tool->OnKeyDown(0x27, 1, 0);
    s.tool->OnKeyUp(0x27, 1, 0);
    const std::vector<uint32_t> moved = repaint();
    EXPECT_GT(cache.GetBuildCount(), builds);
    EXPECT_NE(moved, first);
    // Scrolling drops it too (hint 60), and the frame drawn afresh matches the scrolled view.
    const int beforeScroll = cache.GetBuildCount();
    ToolView::ScrollTo(s.view.get(), ToolView::GetScrollPosition(s.view.get()) + O2DDblPoint(20000, 0));
    repaint();
    EXPECT_GT(cache.GetBuildCount(), beforeScroll);
}

TEST(SelectTool, AMoveLeavingTheViewOffersACopyToOtherProgramsAndLeavesTheObjectsInPlace)
{
    for (bool taken : {true, false}) {
        SCOPED_TRACE(taken);
        ToolScene s;
        s.a->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00FF00)));
        s.ShowOnScreen();
        s.window.dragOutAllowed = true;
        s.window.dragOutTaken = taken;
        s.Sel().Add(s.a);
        const CPoint from = s.Client({150000, 130000});
        s.Press(from, IToolWindow::kDragStarted);
        s.view->OnMouseMove(kMkLButton, from + CPoint(10, 0));
        EXPECT_NE(s.A(), s.a0) << "moving inside the view";
        EXPECT_EQ(s.window.dragOuts, 0);
        s.view->OnMouseMove(kMkLButton, CPoint(-30, from.y));
        ASSERT_EQ(s.window.dragOuts, 1);
        EXPECT_FALSE(s.window.draggedPng.empty()) << "a picture of the selection";
        EXPECT_EQ(s.window.draggedPng.substr(1, 3), "PNG");
        EXPECT_EQ(s.A(), s.a0) << "the objects stay where they stood";
        EXPECT_FALSE(s.tool->IsDragging());
        s.view->OnLButtonUp(0, CPoint(-30, from.y));
        EXPECT_EQ(s.A(), s.a0);
        EXPECT_EQ(s.Stack().GetSize(), 0) << "no step";
    }
    // A window that cannot drag to other programs keeps moving past the view's edge.
    ToolScene s;
    s.ShowOnScreen();
    s.Sel().Add(s.a);
    const CPoint from = s.Client({150000, 130000});
    s.Press(from, IToolWindow::kDragStarted);
    s.DragTo({from + CPoint(10, 0), CPoint(-30, from.y)});
    EXPECT_EQ(s.window.dragOuts, 0);
    EXPECT_NE(s.A(), s.a0);
    EXPECT_EQ(s.Stack().GetSize(), 1);
}
