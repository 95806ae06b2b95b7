// Typing on a path: the text of each sub-curve edited like artistic text,
// Tab moving between the sub-curves, clicks finding glyphs along the path
// and the caret standing across the bent line.
#include "../textedit/TextEditScene.h"

#include "objects/text/PathTextObject.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "tools/ContextToolBar.h"
#include "tools/text/PathTextEditTool.h"
#include "tools/text/PathTextMarkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vt::test;

namespace {

// A path of two sub-curves: one running right, one running down.
struct PathScene : TextEditScene {
    PathScene() : TextEditScene(L"frame text")
    {
        AfxClassInit(PathTextEditTool::GetThisClass());
        O2DPolyCurve path;
        O2DCurve& across = path.AddNew();
        across.StartCurve(CPoint(0, 0));
        across.AddLine(CPoint(150000, 0));
        O2DCurve& down = path.AddNew();
        down.StartCurve(CPoint(200000, 0));
        down.AddLine(CPoint(200000, 150000));
        path_ = new PathTextObject(path);
        const CPoint at = OnSpread({150, 450});
        path_->Transform(O2DLtTranslate(at.x, at.y));
        spread->GetTopLayer()->AppendChild(path_);
        path_->GetOrCreateCurve(0)->GetStory()->SetText(L"along");
        path_->GetOrCreateCurve(1)->GetStory()->SetText(L"downward");
        path_->RefreshCurves();
        path_->RecalcBounds();
        d.view->SelectObject(path_, true);
    }
    PathTextEditTool* PathTool() const { return dynamic_cast<PathTextEditTool*>(d.view->GetTool()); }
    std::wstring CurveText(int index) const { return path_->FindCurve(index)->GetStory()->GetText(); }
    std::array<O2DDblPoint, 2> Ends(size_t offset) const
    {
        std::array<O2DDblPoint, 2> ends{};
        if (!PathTool() || !PathTool()->GetCaretEnds(offset, ends))
            ADD_FAILURE() << "no caret at " << offset;
        return ends;
    }
    // The client point at the caret before the offset of the current text, mid-line.
    CPoint PathAt(size_t offset) const
    {
        const auto ends = Ends(offset);
        return d.view->PaperToClient(CPoint(int((ends[0].x + ends[1].x) / 2), int((ends[0].y + ends[1].y) / 2)));
    }
    void Tab(uint32_t flags = 0) { d.view->OnChar(9, 1, flags); }
    // The client point of a point of the path.
    CPoint NodeAt(size_t sub, size_t i) const
    {
        const CPoint local = path_->GetPath()->GetAt(sub).GetPoint(i);
        return d.view->PaperToClient(
            d.view->GetTileEngine()->GetViewToObjectTransform(path_).GetInverse().Applied(local));
    }
    // A press released within the wait for a drag, or dragged through points.
    void Click(CPoint at, uint32_t flags = 0)
    {
        d.window.dragStart = IToolWindow::kButtonReleased;
        d.view->OnMouseMove(flags, at);
        d.Drag({at, at}, flags);
        d.window.dragStart = IToolWindow::kNoDragStart;
    }
    void DragThrough(std::initializer_list<CPoint> points)
    {
        d.window.dragStart = IToolWindow::kDragStarted;
        d.view->OnMouseMove(0, *points.begin());
        d.Drag(points, 0);
        d.window.dragStart = IToolWindow::kNoDragStart;
    }
    bool Command(uint32_t id) { return d.view->OnCmdMsg(id, CN_COMMAND, nullptr); }
    // Each text's sub-curve index and text, in order.
    std::wstring Runs() const
    {
        std::wstring text;
        for (const auto& run : path_->GetCurves())
            text += L"[" + std::to_wstring(run->GetCurveIndex()) + L"=" + run->GetStory()->GetText() + L"]";
        return text;
    }
    PathTextObject* path_ = nullptr;
};

} // namespace

TEST(PathTextEditTool, TypingGoesIntoTheCurrentSubCurvesTextAsUndoSteps)
{
    PathScene s;
    ASSERT_NE(s.PathTool(), nullptr);
    EXPECT_TRUE(s.PathTool()->IsTextEditing());
    EXPECT_EQ(s.PathTool()->GetCurrentCurve(), 0);
    s.Type(L"to");
    EXPECT_EQ(s.CurveText(0), L"toalong");
    EXPECT_EQ(s.CurveText(1), L"downward");
    // The text is laid along the curve again: the line holds it all.
    ASSERT_FALSE(s.path_->FindCurve(0)->GetColumn()->GetLines().empty());
    EXPECT_EQ(s.path_->FindCurve(0)->GetColumn()->GetLines().front().end, s.CurveText(0).size());
    s.Stack().Undo();
    EXPECT_EQ(s.CurveText(0), L"along");
    s.Stack().Redo();
    EXPECT_EQ(s.CurveText(0), L"toalong");
}

TEST(PathTextEditTool, TabMovesBetweenTheSubCurvesAndCtrlTabDoesNot)
{
    PathScene s;
    ASSERT_NE(s.PathTool(), nullptr);
    const int steps = s.Stack().GetSize();
    s.Tab();
    EXPECT_EQ(s.PathTool()->GetCurrentCurve(), 1);
    EXPECT_EQ(s.Stack().GetSize(), steps) << "Tab typed nothing";
    s.Type(L"x");
    EXPECT_EQ(s.CurveText(1), L"xdownward");
    EXPECT_EQ(s.CurveText(0), L"along");
    // Past the last it wraps to the first; Shift+Tab goes back.
    s.Tab();
    EXPECT_EQ(s.PathTool()->GetCurrentCurve(), 0);
    s.Tab(kShiftFlag);
    EXPECT_EQ(s.PathTool()->GetCurrentCurve(), -1);
    s.Tab(kShiftFlag);
    EXPECT_EQ(s.PathTool()->GetCurrentCurve(), 1);
    // The key itself runs no text command.
    s.Key(9);
    EXPECT_EQ(s.CurveText(1), L"xdownward");
    // With Ctrl held Tab stays in the text.
    s.Tab(kControlFlag);
    EXPECT_EQ(s.PathTool()->GetCurrentCurve(), 1);
}

TEST(PathTextEditTool, ClicksFindGlyphsAlongEitherSubCurveAndTheCaretStandsAcrossTheLine)
{
    PathScene s;
    ASSERT_NE(s.PathTool(), nullptr);
    // Across the horizontal text the caret is upright; across the falling text it lies flat.
    const auto upright = s.Ends(2);
    EXPECT_NEAR(upright[0].x, upright[1].x, 1.0);
    EXPECT_GT(std::fabs(upright[0].y - upright[1].y), 1.0);
    s.Tab();
    const auto flat = s.Ends(2);
    EXPECT_NEAR(flat[0].y, flat[1].y, 1.0);
    EXPECT_GT(std::fabs(flat[0].x - flat[1].x), 1.0);

    // A click on the falling text's fourth glyph puts the caret there.
    const CPoint onDown = s.PathAt(3);
    s.Tab();
    ASSERT_EQ(s.PathTool()->GetCurrentCurve(), 0);
    s.d.window.time += 5000;
    s.Click(onDown);
    EXPECT_EQ(s.PathTool()->GetCurrentCurve(), 1);
    EXPECT_EQ(s.PathTool()->GetTextSelection()->GetStory(), s.path_->FindCurve(1)->GetStory());
    EXPECT_EQ(s.PathTool()->GetTextSelection()->GetCaret(), 3u);
    s.Type(L"-");
    EXPECT_EQ(s.CurveText(1), L"dow-nward");
    // And back on the first text.
    const CPoint onAcross = [&] {
        s.Tab();
        return s.PathAt(4);
    }();
    s.Tab();
    s.d.window.time += 5000;
    s.Click(onAcross);
    EXPECT_EQ(s.PathTool()->GetCurrentCurve(), 0);
    EXPECT_EQ(s.PathTool()->GetTextSelection()->GetCaret(), 4u);
}

TEST(PathTextEditTool, SelectedTextIsHighlightedAlongThePathWhereItsGlyphsStand)
{
    PathScene s;
    ASSERT_NE(s.PathTool(), nullptr);
    s.Tab();
    const CRect client(0, 0, s.d.view->GetClientWidth(), s.d.view->GetClientHeight());
    const auto frame = [&] {
        s.d.view->InvalidateAll(true);
        s.d.view->OnDraw(client);
        return std::vector<uint32_t>(s.d.view->GetFrameBits(), s.d.view->GetFrameBits() + client.Width() * client.Height());
    };
    // Glyph centres on the falling text, between caret places.
    const auto centre = [&](size_t k) {
        const CPoint a = s.PathAt(k);
        const CPoint b = s.PathAt(k + 1);
        return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
    };
    const CPoint second = centre(1), sixth = centre(5);
    ASSERT_TRUE(client.PtInRect(second) && client.PtInRect(sixth));
    s.PathTool()->GetTextSelection()->SetCaret(0);
    const std::vector<uint32_t> plain = frame();
    // "dow" selected.
    s.PathTool()->GetTextSelection()->SetRange(0, 3);
    const std::vector<uint32_t> selected = frame();
    const auto changedAround = [&](CPoint at) {
        int changed = 0;
        for (int y = at.y - 1; y <= at.y + 1; ++y)
            for (int x = at.x - 1; x <= at.x + 1; ++x)
                changed += plain[size_t(y * client.Width() + x)] != selected[size_t(y * client.Width() + x)];
        return changed;
    };
    EXPECT_GT(changedAround(second), 0) << "the selected glyph is tinted";
    EXPECT_EQ(changedAround(sixth), 0) << "a glyph outside the selection is not";
}

TEST(PathTextEditTool, DraggingANodeEditsThePathInOneStepAndAPressInTheTextTypesAgain)
{
    PathScene s;
    ASSERT_NE(s.PathTool(), nullptr);
    const O2DPolyCurve before = *s.path_->GetPath();
    const int steps = s.Stack().GetSize();
    const CPoint end = s.NodeAt(0, 1);
    s.d.view->OnMouseMove(0, end);
    EXPECT_EQ(s.PathTool()->GetDragMode(), PathTextEditTool::kModePathEdit);
    s.DragThrough({end, end + CPoint(0, 20), end + CPoint(0, 40)});
    EXPECT_FALSE(s.PathTool()->IsTextEditing());
    EXPECT_EQ(s.NodeAt(0, 1), end + CPoint(0, 40));
    EXPECT_EQ(s.path_->GetPath()->GetAt(1), before.GetAt(1));
    ASSERT_EQ(s.Stack().GetSize(), steps + 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Move Curve Nodes");
    // The texts stay on their sub-curves, laid out along the moved path.
    EXPECT_EQ(s.Runs(), L"[0=along][1=downward]");
    EXPECT_TRUE(s.path_->AreAllComposed());
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(*s.path_->GetPath(), before);
    EXPECT_TRUE(s.path_->AreAllComposed());
    ASSERT_TRUE(s.Stack().Redo());
    EXPECT_EQ(s.NodeAt(0, 1), end + CPoint(0, 40));

    // The context bar offers the node commands while the path is edited.
    auto bar = [&] {
        s.d.Tools().BuildContextBar(s.PathTool());
        std::vector<uint32_t> ids;
        for (const auto& c : s.d.Tools().GetContextToolBar().GetControls())
            ids.push_back(c.id);
        return ids;
    };
    std::vector<uint32_t> ids = bar();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), uint32_t(PolyCurveEditor::kCmdAddNode));

    // A click in the text leaves the nodes and types again.
    s.Click(s.PathAt(2));
    EXPECT_TRUE(s.PathTool()->IsTextEditing());
    ids = bar();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), uint32_t(PolyCurveEditor::kCmdAddNode)), ids.end());
    s.Type(L"x");
    EXPECT_EQ(s.CurveText(0), L"alxong");
}

TEST(PathTextEditTool, NodeCommandsEditTheCurrentSubCurveAndKeepEachTextOnItsOwn)
{
    struct Case {
        const char* name;
        uint32_t command;
        const wchar_t* step;
        size_t subCurves;
        const wchar_t* runs;
    };
    const Case cases[] = {
        {"add node", PolyCurveEditor::kCmdAddNode, L"Insert Curve Node", 2, L"[0=along][1=downward]"},
        // The first sub-curve gone with its node: its text leaves the path,
        // the second's text follows its sub-curve to its new number.
        {"delete node", PolyCurveEditor::kCmdDeleteNode, L"Close Curve", 1, L"[-1=along][0=downward]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathScene s;
        ASSERT_NE(s.PathTool(), nullptr);
        const O2DPolyCurve before = *s.path_->GetPath();
        const std::wstring runs = s.Runs();
        s.Click(s.NodeAt(0, 1));
        ASSERT_FALSE(s.PathTool()->IsTextEditing());
        ASSERT_EQ(s.PathTool()->GetSelectedHandles().size(), 1u);
        const int steps = s.Stack().GetSize();
        ASSERT_TRUE(s.Command(c.command));
        ASSERT_EQ(s.Stack().GetSize(), steps + 1);
        EXPECT_EQ(s.Stack().GetUndo(0), c.step);
        const O2DPolyCurve after = *s.path_->GetPath();
        EXPECT_EQ(after.GetSize(), c.subCurves);
        EXPECT_NE(after, before);
        EXPECT_EQ(s.Runs(), c.runs);
        for (int twice = 0; twice < 2; ++twice) {
            ASSERT_TRUE(s.Stack().Undo());
            EXPECT_EQ(*s.path_->GetPath(), before);
            EXPECT_EQ(s.Runs(), runs);
            ASSERT_TRUE(s.Stack().Redo());
            EXPECT_EQ(*s.path_->GetPath(), after);
            EXPECT_EQ(s.Runs(), c.runs);
        }
    }
}

TEST(PathTextEditTool, ClearWhileEditingThePathRemovesNodesNotText)
{
    PathScene s;
    ASSERT_NE(s.PathTool(), nullptr);
    // Only the current sub-curve's nodes are offered.
    s.Tab();
    ASSERT_EQ(s.PathTool()->GetCurrentCurve(), 1);
    s.Click(s.NodeAt(1, 0));
    ASSERT_FALSE(s.PathTool()->IsTextEditing());
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdClear));
    EXPECT_EQ(s.path_->GetPath()->GetSize(), 1u);
    EXPECT_EQ(s.CurveText(0), L"along");
    EXPECT_EQ(s.Runs(), L"[0=along][-1=downward]");
    EXPECT_EQ(s.PathTool()->GetCurrentCurve(), 0);
}

TEST(PathTextEditTool, AClickOnASubCurveWithoutTextStartsItsTextThere)
{
    PathScene s;
    ASSERT_NE(s.PathTool(), nullptr);
    // A sub-curve of two straight segments (a single one offers no segment to hover).
    O2DPolyCurve path = *s.path_->GetPath();
    O2DCurve down;
    down.StartCurve(CPoint(200000, 0));
    down.AddLine(CPoint(200000, 75000));
    down.AddLine(CPoint(200000, 150000));
    path.GetAt(1) = down;
    s.path_->SetPath(path);
    s.path_->FindCurve(1)->GetStory()->SetText(L"");
    s.path_->RefreshCurves();
    const CPoint top = s.NodeAt(1, 0);
    const CPoint bottom = s.NodeAt(1, 2);
    const CPoint third = top + CPoint((bottom.x - top.x) / 3, (bottom.y - top.y) / 3);
    s.d.view->OnMouseMove(0, third);
    EXPECT_EQ(s.PathTool()->GetDragMode(), PathTextEditTool::kModeEnterText);
    std::wstring status;
    s.PathTool()->GetStatusText(status);
    EXPECT_NE(status.find(L"|Click| to enter path text"), std::wstring::npos) << status;
    const int steps = s.Stack().GetSize();
    s.Click(third);
    EXPECT_EQ(s.PathTool()->GetCurrentCurve(), 1);
    EXPECT_TRUE(s.PathTool()->IsTextEditing());
    EXPECT_NEAR(s.path_->FindCurve(1)->GetStart(), 1.0 / 3, 0.05);
    s.Type(L"new");
    EXPECT_EQ(s.CurveText(1), L"new");
    EXPECT_EQ(s.CurveText(0), L"along");
    EXPECT_GT(s.Stack().GetSize(), steps);
}

TEST(PathTextEditTool, EscapeDuringANodeDragKeepsThePathAndDeleteRemovesTheNodeNotText)
{
    PathScene s;
    ASSERT_NE(s.PathTool(), nullptr);
    const O2DPolyCurve before = *s.path_->GetPath();
    const int steps = s.Stack().GetSize();
    const CPoint end = s.NodeAt(0, 1);
    s.d.window.dragStart = IToolWindow::kDragStarted;
    s.d.view->OnMouseMove(0, end);
    s.d.view->OnLButtonDown(1, end);
    s.d.view->OnMouseMove(1, end + CPoint(0, 40));
    s.PathTool()->CancelEdit();
    s.d.view->OnLButtonUp(0, end + CPoint(0, 40));
    s.d.window.dragStart = IToolWindow::kNoDragStart;
    EXPECT_EQ(*s.path_->GetPath(), before);
    EXPECT_EQ(s.Stack().GetSize(), steps);
    EXPECT_FALSE(s.PathTool()->IsFeedbackHidden()) << "hides and shows balance";

    s.Click(end);
    ASSERT_FALSE(s.PathTool()->IsTextEditing());
    s.Key(kVkDelete);
    EXPECT_EQ(s.Runs(), L"[-1=along][0=downward]");
    EXPECT_EQ(s.Stack().GetSize(), steps + 1);
}

namespace {

// A client point inside a marker's arrow, half way down it.
CPoint InMarker(const PathScene& s, const PathTextMarkers::Marker& marker)
{
    const double pixel = double(s.d.view->ClientToPaper(CSize(1000, 1000)).cx) / 1000;
    const O2DDblPoint inside{marker.at.x - 6 * pixel * std::sin(marker.angle),
                             marker.at.y + 6 * pixel * std::cos(marker.angle)};
    return s.d.view->PaperToClient(CPoint(int(std::lround(inside.x)), int(std::lround(inside.y))));
}

CPoint ToClient(const PathScene& s, O2DDblPoint view)
{
    return s.d.view->PaperToClient(CPoint(int(std::lround(view.x)), int(std::lround(view.y))));
}

} // namespace

TEST(PathTextEditTool, TheStartAndEndMarkersDragAlongThePathAsOneStepEach)
{
    PathScene s;
    ASSERT_NE(s.PathTool(), nullptr);
    PathTextCurve* run = s.path_->FindCurve(0);
    const auto markers = s.PathTool()->GetCurrentMarkers();
    ASSERT_TRUE(markers && markers->GetStart() && markers->GetEnd());
    EXPECT_FALSE(markers->GetOffsetArm()) << "no handle while the text sits on the curve";

    struct Case {
        const char* name;
        bool start;
        int dx; // client pixels along the path, which runs right
        int mode;
        int cursor;
        const wchar_t* status;
        const wchar_t* step;
    } cases[] = {
        {"start", true, 60, PathTextEditTool::kModeStartMarker, PathTextEditTool::kCursorStartMarker,
         L"|Drag| to move text start position.", L"Move Text Start Position"},
        {"end", false, -60, PathTextEditTool::kModeEndMarker, PathTextEditTool::kCursorEndMarker,
         L"|Drag| to move text end position.", L"Move Text End Position"},
    };
    for (const Case& c : cases) {
        const auto now = s.PathTool()->GetCurrentMarkers();
        ASSERT_TRUE(now) << c.name;
        const PathTextMarkers::Marker marker = c.start ? *now->GetStart() : *now->GetEnd();
        const CPoint grip = InMarker(s, marker);
        s.d.view->OnMouseMove(0, grip);
        EXPECT_EQ(s.PathTool()->GetDragMode(), c.mode) << c.name;
        int cursor = 0;
        EXPECT_TRUE(s.PathTool()->GetCursor(cursor));
        EXPECT_EQ(cursor, c.cursor) << c.name;
        std::wstring status;
        ASSERT_TRUE(s.PathTool()->GetStatusText(status));
        EXPECT_NE(status.find(c.status), std::wstring::npos) << c.name;

        const double before = c.start ? run->GetStart() : run->GetEnd();
        const int steps = s.Stack().GetSize();
        s.DragThrough({grip, grip + CPoint(c.dx / 2, 0), grip + CPoint(c.dx, 0)});
        const double after = c.start ? run->GetStart() : run->GetEnd();
        // The path is 150000 units long; the marker moved dx pixels along it.
        const double moved = double(s.d.view->ClientToPaper(CSize(std::abs(c.dx), 0)).cx) / 150000;
        EXPECT_NEAR(std::fabs(after - before), moved, 0.02) << c.name;
        ASSERT_EQ(s.Stack().GetSize(), steps + 1) << c.name;
        EXPECT_EQ(s.Stack().GetUndo(0), c.step) << c.name;
        ASSERT_TRUE(s.Stack().Undo());
        EXPECT_DOUBLE_EQ(c.start ? run->GetStart() : run->GetEnd(), before) << c.name;
        ASSERT_TRUE(s.Stack().Redo());
        EXPECT_DOUBLE_EQ(c.start ? run->GetStart() : run->GetEnd(), after) << c.name;
    }
}

TEST(PathTextEditTool, EscapeDuringAMarkerDragPutsTheTextBackAndTheOffsetHandleLiftsIt)
{
    PathScene s;
    ASSERT_NE(s.PathTool(), nullptr);
    PathTextCurve* run = s.path_->FindCurve(0);
    const CPoint grip = InMarker(s, *s.PathTool()->GetCurrentMarkers()->GetStart());
    const int steps = s.Stack().GetSize();
    s.d.window.dragStart = IToolWindow::kDragStarted;
    s.d.view->OnMouseMove(0, grip);
    s.d.view->OnLButtonDown(1, grip);
    s.d.view->OnMouseMove(1, grip + CPoint(50, 0));
    EXPECT_GT(run->GetStart(), 0.05) << "the text follows the drag";
    s.PathTool()->CancelEdit();
    s.d.view->OnLButtonUp(0, grip + CPoint(50, 0));
    s.d.window.dragStart = IToolWindow::kNoDragStart;
    EXPECT_EQ(run->GetStart(), 0);
    EXPECT_EQ(s.Stack().GetSize(), steps);

    // Lifted text shows the offset handle; dragging it further off the curve lifts the text more.
    run->SetVerticalAdjust(0.5);
    s.path_->RefreshCurves();
    const auto markers = s.PathTool()->GetCurrentMarkers();
    ASSERT_TRUE(markers && markers->GetOffsetArm());
    const auto arm = *markers->GetOffsetArm();
    EXPECT_LT(arm[1].y, arm[0].y) << "the text on a rightward path is lifted upwards";
    const CPoint handle = ToClient(s, arm[1]);
    s.d.view->OnMouseMove(0, handle);
    EXPECT_EQ(s.PathTool()->GetDragMode(), PathTextEditTool::kModeOffsetHandle);
    const CPoint armRoot = ToClient(s, arm[0]);
    // Half way down the arm halves the lift.
    s.DragThrough({handle, CPoint(handle.x, (handle.y + armRoot.y) / 2)});
    EXPECT_NEAR(run->GetVerticalAdjust(), 0.25, 0.05);
    EXPECT_EQ(s.Stack().GetSize(), steps + 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_DOUBLE_EQ(run->GetVerticalAdjust(), 0.5);
}
