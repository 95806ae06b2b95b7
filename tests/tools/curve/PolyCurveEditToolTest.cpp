// The curve edit tool on a page view driven by synthetic events: hover
// kinds, node selection, node, segment and join drags (one undo step each),
// the node commands, Esc, double-clicks, keys and the drawn feedback.
#include "CurveTestSupport.h"

#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "tools/curve/BezierTool.h"
#include "tools/curve/PolyCurveEditTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using vt::test::CurveScene;

namespace {

struct EditScene : CurveScene {
    explicit EditScene(const std::vector<std::vector<CPoint>>& subs = {{{100, 100}, {200, 100}, {300, 100}}},
                       bool closed = false)
    {
        AddCurve(subs, closed);
        Stack().Clear();
        tool = d.Use<PolyCurveEditTool>();
    }
    std::vector<PolyCurveEditor::HandleIndex> Selected() const { return tool->GetSelectedHandles(); }
    PolyCurveEditTool* tool = nullptr;
};

constexpr uint32_t kShift = 0x0004;

// The pixel's colour (0xRRGGBB) within two steps per channel.
bool NearColour(uint32_t pixel, uint32_t rgb)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((pixel >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) > 2)
            return false;
    return true;
}

} // namespace

TEST(PolyCurveEditTool, TheHoverKindDecidesCursorAndStatusLine)
{
    // A two-point sub-curve beside the three-point one.
    EditScene s({{{100, 100}, {200, 100}, {300, 100}}, {{100, 300}, {300, 300}}});
    struct Case {
        CPoint at;
        int kind;
        int cursor;
        const wchar_t* status; // the text after the prefix; null when the editor is not engaged
    };
    const Case cases[] = {
        {{200, 100}, PolyCurveEditor::kHoverNode, PolyCurveEditor::kCursorNode,
         L"|Click| handle to select. |Drag| to move handle. |Shift-click| to toggle selection."},
        {{150, 101}, PolyCurveEditor::kHoverLineSegment, PolyCurveEditor::kCursorSegment,
         L"|Drag| to convert to a curve segment and begin shaping. Hold |Shift| to constrain angle."},
        // The only segment of a two-point line is not offered for shaping.
        {{200, 300}, PolyCurveEditor::kHoverNone, -1, nullptr},
        {{200, 200}, PolyCurveEditor::kHoverNone, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        s.d.view->OnMouseMove(0, c.at);
        EXPECT_EQ(s.tool->GetHoverKind(), c.kind);
        int cursor = -1;
        if (c.status) {
            EXPECT_EQ(s.tool->GetDragMode(), PolyCurveEditor::kCurveEditMode);
            ASSERT_TRUE(s.tool->GetCursor(cursor));
            EXPECT_EQ(cursor, c.cursor);
            std::wstring text;
            ASSERT_TRUE(s.tool->GetStatusText(text));
            const std::wstring tail = c.status;
            ASSERT_GE(text.size(), tail.size());
            EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        } else {
            EXPECT_NE(s.tool->GetDragMode(), PolyCurveEditor::kCurveEditMode);
        }
    }
}

TEST(PolyCurveEditTool, ClicksSelectNodesAndShiftClicksToggleThem)
{
    EditScene s;
    s.Click({100, 100});
    ASSERT_EQ(s.Selected().size(), 1u);
    EXPECT_EQ(s.Selected()[0].point, 0);
    EXPECT_EQ(s.Stack().GetSize(), 0) << "a click changes nothing";

    s.Click({300, 100}, kShift);
    ASSERT_EQ(s.Selected().size(), 2u);
    s.Click({300, 100}, kShift);
    ASSERT_EQ(s.Selected().size(), 1u);
    // The only selected node stays selected.
    s.Click({100, 100}, kShift);
    ASSERT_EQ(s.Selected().size(), 1u);
    // A plain click elsewhere on the page drops the node selection.
    s.Click({150, 250});
    EXPECT_TRUE(s.Selected().empty());
}

TEST(PolyCurveEditTool, DraggingOneOfSeveralSelectedNodesMovesThemAllInOneStep)
{
    EditScene s;
    s.Click({100, 100});
    s.Click({200, 100}, kShift);
    s.Click({300, 100}, kShift);
    ASSERT_EQ(s.Selected().size(), 3u);
    const O2DCurve before = s.Sub(0);
    s.DragThrough({{200, 100}, {210, 120}, {230, 140}});
    const CPoint offset = s.OnSpread({230, 140}) - s.OnSpread({200, 100});
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(s.Sub(0).GetPoint(i), before.GetPoint(i) + offset) << i;
    EXPECT_EQ(s.ClientOfPoint(0, 1), CPoint(230, 140)) << "the dragged node lands on the mouse";
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.LastStep(), L"Move Curve Nodes");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.Sub(0), before);
}

TEST(PolyCurveEditTool, DraggingAStraightSegmentShapesItAsACubic)
{
    EditScene s;
    s.DragThrough({{150, 100}, {150, 130}, {150, 160}});
    const O2DCurve& c = s.Sub(0);
    ASSERT_EQ(c.GetPointCount(), 5u);
    EXPECT_EQ(c.GetPointType(1), O2DCurve::kControlAfter | O2DCurve::kSharp);
    EXPECT_EQ(c.GetPointType(2), O2DCurve::kControlBefore | O2DCurve::kSharp);
    EXPECT_EQ(s.Sub(0).GetPoint(3), s.OnSpread({200, 100})) << "the nodes stay";
    // The segment's middle followed the mouse downwards.
    EXPECT_GT(c.GetPoint(1).y, s.OnSpread({150, 100}).y);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.LastStep(), L"Move Curve Segment");
}

TEST(PolyCurveEditTool, DraggingAnEndOntoTheOtherEndClosesTheCurve)
{
    EditScene s({{{100, 100}, {200, 100}, {200, 200}}});
    s.Click({200, 200});
    s.DragThrough({{200, 200}, {150, 150}, {101, 101}});
    EXPECT_TRUE(s.Sub(0).IsClosed());
    EXPECT_EQ(s.Sub(0).GetLastPoint(), s.Sub(0).GetFirstPoint());
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.LastStep(), L"Move Curve Nodes");
}

TEST(PolyCurveEditTool, DraggingAnEndOntoAnotherSubCurveJoinsThem)
{
    struct Case {
        CPoint dragged; // an end of the first sub-curve
        CPoint target;  // an end of the second
        std::vector<CPoint> joined;
    };
    const Case cases[] = {
        // End onto start: the second follows the first.
        {{200, 100}, {300, 100}, {{100, 100}, {300, 100}, {400, 100}}},
        // Start onto start: the target is reversed and comes first.
        {{100, 100}, {300, 100}, {{400, 100}, {300, 100}, {200, 100}}},
    };
    for (const Case& c : cases) {
        EditScene s({{{100, 100}, {200, 100}}, {{300, 100}, {400, 100}}});
        s.Click(c.dragged);
        s.DragThrough({c.dragged, c.dragged + CPoint(0, 30), c.target + CPoint(1, 1)});
        ASSERT_EQ(s.curve->GetSubCurveCount(), 1u);
        ASSERT_EQ(s.Sub(0).GetPointCount(), c.joined.size());
        for (size_t i = 0; i < c.joined.size(); ++i)
            EXPECT_EQ(s.ClientOfPoint(0, i), c.joined[i]) << i;
        EXPECT_EQ(s.Stack().GetSize(), 1);
    }
}

TEST(PolyCurveEditTool, NodeCommandsChangeTheCurveInOneStep)
{
    struct Case {
        const char* name;
        std::vector<CPoint> selected;
        uint32_t command;
        const wchar_t* step;
        std::function<void(EditScene&)> check;
    };
    const Case cases[] = {
        {"add node after the last node", {{300, 100}}, PolyCurveEditor::kCmdAddNode, L"Insert Curve Node",
         [](EditScene& s) {
             ASSERT_EQ(s.Sub(0).GetPointCount(), 4u);
             EXPECT_EQ(s.ClientOfPoint(0, 2), CPoint(250, 100));
             ASSERT_EQ(s.Selected().size(), 1u);
             EXPECT_EQ(s.Selected()[0].point, 2);
         }},
        {"close", {}, PolyCurveEditor::kCmdCloseCurve, L"Close Curve",
         [](EditScene& s) { EXPECT_TRUE(s.Sub(0).IsClosed()); }},
        {"break an open curve", {{200, 100}}, PolyCurveEditor::kCmdBreakCurve, L"Break Curve",
         [](EditScene& s) {
             ASSERT_EQ(s.curve->GetSubCurveCount(), 2u);
             EXPECT_EQ(s.Sub(0).GetLastPoint(), s.Sub(1).GetFirstPoint());
             EXPECT_EQ(s.Sub(0).GetPointCount() + s.Sub(1).GetPointCount(), 4u);
         }},
        {"delete the middle node", {{200, 100}}, PolyCurveEditor::kCmdDeleteNode, L"Delete Curve Node",
         [](EditScene& s) {
             ASSERT_EQ(s.Sub(0).GetPointCount(), 2u);
             EXPECT_EQ(s.ClientOfPoint(0, 1), CPoint(300, 100));
         }},
        {"smart middle node", {{200, 100}}, PolyCurveEditor::kCmdSmartNode, L"Change Curve Type",
         [](EditScene& s) {
             EXPECT_EQ(s.Sub(0).GetPointMoveType(s.Selected().at(0).point), O2DCurve::kSmart);
         }},
        {"reverse", {}, PolyCurveEditor::kCmdReverseCurve, L"Reverse Curves",
         [](EditScene& s) { EXPECT_EQ(s.ClientOfPoint(0, 0), CPoint(300, 100)); }},
        {"fit curves", {}, PolyCurveEditor::kCmdFitCurves, L"Change Curve Type",
         [](EditScene& s) {
             EXPECT_EQ(s.ClientOfPoint(0, 0), CPoint(100, 100));
             EXPECT_EQ(s.ClientOf(s.Sub(0).GetLastPoint()), CPoint(300, 100));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditScene s;
        for (size_t i = 0; i < c.selected.size(); ++i)
            s.Click(c.selected[i], i ? kShift : 0);
        const O2DCurve before = s.Sub(0);
        const CCmdUI ui = s.Update(c.command);
        ASSERT_TRUE(ui.m_enabled.value_or(false));
        ASSERT_TRUE(s.Command(c.command));
        c.check(s);
        ASSERT_EQ(s.Stack().GetSize(), 1);
        EXPECT_EQ(s.LastStep(), c.step);
        ASSERT_TRUE(s.Stack().Undo());
        EXPECT_EQ(s.Sub(0), before);
    }
}

TEST(PolyCurveEditTool, ConvertingToStraightLinesFlattensTheCurvesSegments)
{
    EditScene s({{{100, 100}, {200, 200}, {300, 100}}});
    s.Click({200, 200});
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdSmartNode));
    ASSERT_GT(s.Sub(0).GetPointCount(), 3u);
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdConvertToLines));
    const O2DCurve& c = s.Sub(0);
    for (size_t i = 0; i < c.GetPointCount(); ++i)
        EXPECT_TRUE(c.IsNode(i)) << i;
    EXPECT_GT(c.GetPointCount(), 4u) << "the bends become several short lines";
    EXPECT_EQ(s.ClientOfPoint(0, 0), CPoint(100, 100));
    EXPECT_TRUE(s.Selected().empty());
    EXPECT_EQ(s.LastStep(), L"Change Curve Type");
}

TEST(PolyCurveEditTool, BreakingAClosedCurveOpensItAtTheNode)
{
    EditScene s({{{100, 100}, {200, 100}, {200, 200}, {100, 200}}}, true);
    s.Click({200, 200});
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdBreakCurve));
    ASSERT_EQ(s.curve->GetSubCurveCount(), 1u);
    EXPECT_FALSE(s.Sub(0).IsClosed());
    EXPECT_EQ(s.ClientOfPoint(0, 0), CPoint(200, 200));
    EXPECT_EQ(s.ClientOf(s.Sub(0).GetLastPoint()), CPoint(200, 200));
    EXPECT_EQ(s.Sub(0).GetPointCount(), 5u);
}

TEST(PolyCurveEditTool, DeletingTheLastNodesOrEverythingDeletesTheObject)
{
    for (bool selectBoth : {true, false}) {
        EditScene s({{{100, 100}, {200, 100}}});
        if (selectBoth)
            s.Click({100, 100});
        ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdClear));
        EXPECT_TRUE(s.Curves().empty()) << "no empty curve object stays";
        ASSERT_TRUE(s.Stack().Undo());
        EXPECT_EQ(s.Curves().size(), 1u);
    }
}

TEST(PolyCurveEditTool, ChangingTheKindOfSeveralNodesKeepsEachSelected)
{
    // Smooth nodes get controls on both sides: the later nodes move along.
    EditScene s({{{100, 100}, {200, 150}, {300, 100}, {400, 150}, {500, 100}}});
    s.Click({200, 150});
    s.Click({400, 150}, kShift);
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdSmoothNode));
    ASSERT_EQ(s.Selected().size(), 2u);
    for (const auto& h : s.Selected()) {
        EXPECT_TRUE(s.Sub(0).IsNode(static_cast<size_t>(h.point))) << h.point;
        EXPECT_EQ(s.Sub(0).GetPointMoveType(static_cast<size_t>(h.point)), O2DCurve::kSmooth) << h.point;
    }
    EXPECT_EQ(s.ClientOfPoint(0, static_cast<size_t>(s.Selected()[1].point)), CPoint(400, 150));
}

TEST(PolyCurveEditTool, EnablingAndChecksFollowTheSelection)
{
    EditScene s;
    EXPECT_FALSE(s.Update(PolyCurveEditor::kCmdAddNode).m_enabled.value_or(true));
    EXPECT_TRUE(s.Update(PolyCurveEditor::kCmdFitCurves).m_enabled.value_or(false));
    s.Click({300, 100});
    EXPECT_FALSE(s.Update(PolyCurveEditor::kCmdSmoothNode).m_enabled.value_or(true)) << "an open end cannot be round";
    EXPECT_EQ(s.Update(PolyCurveEditor::kCmdStraightenLine).m_check.value_or(-1), 1);
    EXPECT_FALSE(s.Update(PolyCurveEditor::kCmdBreakCurve).m_enabled.value_or(true));
    s.Click({200, 100});
    EXPECT_TRUE(s.Update(PolyCurveEditor::kCmdBreakCurve).m_enabled.value_or(false));
}

TEST(PolyCurveEditTool, EscapeDeselectsNodesThenFallsToTheSelectTool)
{
    EditScene s;
    s.Click({200, 100});
    ASSERT_FALSE(s.Selected().empty());
    std::wstring hint;
    s.tool->AppendEscapeHint(hint);
    EXPECT_EQ(hint, L" |Esc| to complete curve. |Tab| cycles through handles.");
    s.tool->CancelEdit();
    EXPECT_TRUE(s.Selected().empty());
    hint.clear();
    s.tool->AppendEscapeHint(hint);
    EXPECT_EQ(hint, L" |Esc| to leave tool.");
    EXPECT_EQ(s.tool->Cancel(), -1) << "nothing is left for the editor to cancel";
    EXPECT_EQ(s.d.view->GetSelection()->GetSingleObject(), s.curve) << "the object stays selected";
}

TEST(PolyCurveEditTool, EscapeDuringADragLeavesTheCurveAsItWas)
{
    EditScene s;
    const O2DCurve before = s.Sub(0);
    s.d.window.dragStart = IToolWindow::kDragStarted;
    s.d.view->OnMouseMove(0, {200, 100});
    s.d.view->OnLButtonDown(1, {200, 100});
    s.d.view->OnMouseMove(1, {220, 160});
    s.tool->CancelEdit();
    s.d.view->OnLButtonUp(0, {220, 160});
    EXPECT_EQ(s.Sub(0), before);
    EXPECT_EQ(s.Stack().GetSize(), 0);
    EXPECT_FALSE(s.tool->IsFeedbackHidden()) << "hides and shows balance";
}

TEST(PolyCurveEditTool, DoubleClicksInsertOnSegmentsAndDeleteNodes)
{
    EditScene s;
    s.d.view->OnMouseMove(0, {150, 101});
    s.d.view->OnLButtonDblClk(1, {150, 101});
    ASSERT_EQ(s.Sub(0).GetPointCount(), 4u);
    EXPECT_EQ(s.LastStep(), L"Insert Curve Node");
    EXPECT_EQ(s.ClientOfPoint(0, 1).x, 150);

    s.Click({150, 100});
    s.d.view->OnLButtonDblClk(1, {150, 100});
    EXPECT_EQ(s.Sub(0).GetPointCount(), 3u);
    EXPECT_EQ(s.LastStep(), L"Delete Curve Node");
}

TEST(PolyCurveEditTool, TabCyclesAndDeleteRemovesTheSelectedNodes)
{
    EditScene s;
    s.Click({100, 100});
    s.d.view->OnKeyDown(PolyCurveEditor::kKeyTab, 1, 0);
    ASSERT_EQ(s.Selected().size(), 1u);
    EXPECT_EQ(s.Selected()[0].point, 1);
    s.d.view->OnKeyDown(PolyCurveEditor::kKeyTab, 1, 0);
    s.d.view->OnKeyDown(PolyCurveEditor::kKeyTab, 1, 0);
    EXPECT_EQ(s.Selected()[0].point, 0) << "past the end it wraps to the start";

    s.d.view->OnKeyDown(PolyCurveEditor::kKeyDelete, 1, 0);
    EXPECT_EQ(s.Sub(0).GetPointCount(), 2u);
    EXPECT_EQ(s.LastStep(), L"Delete Curve Node");
}

TEST(PolyCurveEditTool, NodesAreDrawnByRoleAndTheSelectedNodesControlsShow)
{
    EditScene s({{{100, 130}, {200, 170}, {300, 110}, {400, 200}}});
    s.Click({200, 170});
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdSymmetricNode));
    s.Click({200, 170});
    OrvelGDI::CAlphaBitmapRC rc(800, 600);
    rc.Clear(0);
    s.d.view->PrepareRenderContext(rc);
    s.tool->DrawFeedbackShapes(rc, false);
    rc.Flush();
    // Pixels as 0xAARRGGBB, inside each node's square away from the handle
    // lines through the centres: the selected node is filled 0x3296FF (red
    // 0xFF), over the selection's own frame; the others are white.
    EXPECT_EQ(rc.GetPixel(199, 168), 0xFFFF9632u);
    EXPECT_EQ(rc.GetPixel(299, 108), 0xFFFFFFFFu);
    EXPECT_EQ(rc.GetPixel(99, 128), 0xFFFFFFFFu);
    // The outline, on the square's edge: 0x9632FF for an end node, 0x323232
    // for an inner one (the colour without the edge's coverage).
    EXPECT_TRUE(NearColour(rc.GetPixel(101, 126), 0xFF3296)) << std::hex << rc.GetPixel(101, 126);
    EXPECT_TRUE(NearColour(rc.GetPixel(298, 113), 0x323232)) << std::hex << rc.GetPixel(298, 113);
    // The selected node's controls show as white circles.
    const size_t node = static_cast<size_t>(s.Selected().at(0).point);
    const CPoint control = s.ClientOfPoint(0, node + 1);
    EXPECT_EQ(rc.GetPixel(control.x, control.y), 0xFFFFFFFFu);
}

TEST(PolyCurveEditTool, AFilteredOrShrunkCurveKeepsOnlyValidSelectedNodes)
{
    EditScene s({{{100, 100}, {200, 100}, {300, 100}}, {{100, 300}, {200, 300}, {300, 300}}});
    s.Click({100, 100});
    s.Click({200, 300}, kShift);
    s.Click({300, 300}, kShift);
    ASSERT_EQ(s.Selected().size(), 3u);
    s.tool->SetSubCurveFilter(1);
    ASSERT_EQ(s.Selected().size(), 2u);
    for (const auto& h : s.Selected())
        EXPECT_EQ(h.curve, 1);
    // Only the filtered sub-curve's nodes can be hit.
    s.d.view->OnMouseMove(0, {100, 100});
    EXPECT_NE(s.tool->GetHoverKind(), PolyCurveEditor::kHoverNode);
    s.tool->SetSubCurveFilter(-1);

    // The second sub-curve goes away under the selection (an undo, say).
    O2DPolyCurve first;
    first.Add(s.Sub(0));
    s.curve->SetCurve(first);
    s.tool->ValidateSelection();
    EXPECT_TRUE(s.Selected().empty());
}

TEST(BezierToolKeys, TabSwapsTheSelectedEndWhenOnlyEndsAreSelectable)
{
    CurveScene s;
    s.AddCurve({{{100, 100}, {200, 150}, {300, 100}}});
    auto* pen = s.d.Use<BezierTool>();
    s.Click({300, 100});
    ASSERT_EQ(pen->GetSelectedHandles().size(), 1u);
    EXPECT_EQ(pen->GetSelectedHandles()[0].point, 2);
    s.d.view->OnKeyDown(PolyCurveEditor::kKeyTab, 1, 0);
    EXPECT_EQ(pen->GetSelectedHandles()[0].point, 0);
    s.d.view->OnKeyDown(PolyCurveEditor::kKeyTab, 1, 0);
    EXPECT_EQ(pen->GetSelectedHandles()[0].point, 2);
    // The inner node is never selected.
    s.Click({200, 150});
    for (const auto& h : pen->GetSelectedHandles())
        EXPECT_NE(h.point, 1);
}

TEST(PolyCurveEditTool, TheEditorRepaintsTheCurvesBoxWithAMargin)
{
    EditScene s;
    s.DragThrough({{200, 100}, {200, 130}, {200, 160}});
    s.d.host.invalidated.clear();
    s.tool->InvalidateFeedback();
    ASSERT_EQ(s.d.host.invalidated.size(), 1u);
    // The curve's box after the drag, 24 pixels wider on each side, so no
    // handle remnants stay on screen.
    const CRect r = s.d.host.invalidated[0];
    EXPECT_LE(std::abs(r.left - (100 - 24)), 2);
    EXPECT_LE(std::abs(r.top - (100 - 24)), 2);
    EXPECT_LE(std::abs(r.right - (300 + 24)), 2);
    EXPECT_LE(std::abs(r.bottom - (160 + 24)), 2);
}

TEST(PolyCurveEditTool, TheDashedOutlineShowsDuringADragOnlyForACurveWithoutALine)
{
    for (bool withLine : {false, true}) {
        SCOPED_TRACE(withLine);
        EditScene s({{{100, 100}, {500, 100}, {500, 300}}});
        if (withLine)
            s.curve->SetPenFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x0000FF)));
        else
            s.curve->SetPenFill(OrvelGDI::CFillNone());
        s.d.window.dragStart = IToolWindow::kDragStarted;
        s.d.view->OnMouseMove(0, {500, 300});
        s.d.view->OnLButtonDown(1, {500, 300});
        s.d.view->OnMouseMove(1, {500, 320});
        OrvelGDI::CAlphaBitmapRC rc(800, 600);
        rc.Clear(0);
        s.d.view->PrepareRenderContext(rc);
        s.tool->DrawDragShapes(rc, false);
        rc.Flush();
        s.d.view->OnLButtonUp(0, {500, 320});
        // Along the untouched first segment: dashes of the outline, or nothing.
        int drawn = 0;
        for (int x = 150; x < 450; ++x)
            drawn += (rc.GetPixel(x, 100) >> 24) != 0 ? 1 : 0;
        if (withLine)
            EXPECT_EQ(drawn, 0);
        else
            EXPECT_GT(drawn, 50);
    }
}
