// The tools that draw curves, on a page view driven by synthetic events:
// the pen node by node in its three segment kinds, the freehand tool's
// smoothed strokes and the line tool's straight lines, and how both extend
// and close the selected curve from its end handles.
#include "CurveTestSupport.h"

#include "document/LayerInfo.h"
#include "document/core/AppSettingsSource.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "tools/curve/BezierTool.h"
#include "tools/curve/FreehandTool.h"
#include "tools/curve/LineTool.h"
#include "tools/curve/PolyCurveEditTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using vt::test::CurveScene;

namespace {

// Application settings of their own for each test.
struct SettingsScope {
    SettingsScope() { SetAppSettingsSource(&settings); }
    ~SettingsScope() { SetAppSettingsSource(nullptr); }
    OCAttributesMgr settings;
};

template <class T>
struct DrawScene : CurveScene {
    DrawScene()
    {
        AfxClassInit(PolyCurveEditTool::GetThisClass());
        tool = d.Use<T>();
    }
    PolyCurveObject* Only()
    {
        const auto curves = Curves();
        return curves.size() == 1 ? curves[0] : nullptr;
    }
    SettingsScope settings;
    T* tool = nullptr;
};

using PenScene = DrawScene<BezierTool>;
using FreehandScene = DrawScene<FreehandTool>;
using LineScene = DrawScene<LineTool>;

constexpr int kShiftKey = 0x10;

} // namespace

TEST(BezierTool, ClicksDrawStraightSegmentsAndAClickOnTheStartClosesTheShape)
{
    PenScene s;
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdStraightSegments));
    s.Click({100, 100});
    EXPECT_TRUE(s.Curves().empty()) << "one point makes no object yet";
    s.Click({200, 100});
    PolyCurveObject* curve = s.Only();
    ASSERT_NE(curve, nullptr);
    s.curve = curve;
    ASSERT_EQ(curve->GetSubCurve(0).GetPointCount(), 2u);
    EXPECT_EQ(s.ClientOfPoint(0, 0), CPoint(100, 100));
    EXPECT_EQ(s.ClientOfPoint(0, 1), CPoint(200, 100));
    EXPECT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.d.view->GetSelection()->GetSingleObject(), curve);

    s.Click({200, 200});
    ASSERT_EQ(curve->GetSubCurve(0).GetPointCount(), 3u);
    EXPECT_EQ(s.ClientOfPoint(0, 2), CPoint(200, 200));
    EXPECT_EQ(s.LastStep(), L"Insert Curve Node");

    s.d.view->OnMouseMove(0, {100, 100});
    EXPECT_EQ(s.tool->GetHoverKind(), PolyCurveEditor::kHoverJoinTarget);
    s.Click({100, 100});
    EXPECT_TRUE(curve->GetSubCurve(0).IsClosed());
    EXPECT_EQ(s.LastStep(), L"Close Curve");
    EXPECT_EQ(s.Stack().GetSize(), 3);
    EXPECT_EQ(s.Curves().size(), 1u);
}

TEST(BezierTool, AClickOnTheStartPointAddsNoSegment)
{
    PenScene s;
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdStraightSegments));
    s.Click({100, 100});
    s.Click({100, 100});
    EXPECT_TRUE(s.Curves().empty());
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(BezierTool, TheSegmentKindIsASettingChosenByButtonsOrKeys)
{
    {
        PenScene s;
        EXPECT_EQ(s.tool->GetSegmentType(), PolyCurveEditor::kSegmentSmart) << "smart without a setting";
        const uint32_t buttons[] = {PolyCurveEditor::kCmdStraightSegments, PolyCurveEditor::kCmdSymmetricSegments,
                                    PolyCurveEditor::kCmdSmartSegments};
        auto checked = [&] {
            int count = 0, which = -1;
            for (int i = 0; i < 3; ++i)
                if (s.Update(buttons[i]).m_check.value_or(0) == 1) {
                    ++count;
                    which = i;
                }
            return count == 1 ? which : -1;
        };
        EXPECT_EQ(checked(), 2);
        s.d.view->OnKeyDown('1', 1, 0);
        s.d.view->OnKeyUp('1', 1, 0);
        EXPECT_EQ(checked(), 0);
        ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdSymmetricSegments));
        EXPECT_EQ(checked(), 1);
        // The view closes with the pen: the choice is kept.
        s.d.view.reset();
        EXPECT_EQ(s.settings.settings.GetInt(BezierTool::kSegmentSetting, -1), PolyCurveEditor::kSegmentBezier);
    }
}

TEST(BezierTool, KeysDoNotChangeTheSegmentKindDuringADrag)
{
    PenScene s;
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdSymmetricSegments));
    s.d.window.dragStart = IToolWindow::kDragStarted;
    s.d.view->OnMouseMove(0, {100, 100});
    s.d.view->OnLButtonDown(1, {100, 100});
    s.d.view->OnMouseMove(1, {140, 100});
    s.d.view->OnKeyDown('3', 1, 0);
    EXPECT_EQ(s.tool->GetSegmentType(), PolyCurveEditor::kSegmentBezier);
    s.d.view->OnLButtonUp(0, {140, 100});
    s.d.view->OnKeyUp('3', 1, 0);
    s.d.view->OnKeyDown('3', 1, 0);
    EXPECT_EQ(s.tool->GetSegmentType(), PolyCurveEditor::kSegmentSmart);
}

TEST(BezierTool, BezierDragsSetTheHandlesOfSymmetricNodes)
{
    PenScene s;
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdSymmetricSegments));
    // The first drag sets the start's handle, the second places the end and its handle.
    s.DragThrough({{100, 200}, {130, 170}, {150, 150}});
    EXPECT_TRUE(s.Curves().empty());
    s.DragThrough({{300, 200}, {320, 220}, {350, 250}});
    PolyCurveObject* curve = s.Only();
    ASSERT_NE(curve, nullptr);
    s.curve = curve;
    const O2DCurve& c = curve->GetSubCurve(0);
    ASSERT_EQ(c.GetPointCount(), 4u);
    EXPECT_EQ(s.ClientOfPoint(0, 0), CPoint(100, 200));
    EXPECT_EQ(s.ClientOfPoint(0, 1), CPoint(150, 150)) << "the start's handle";
    EXPECT_EQ(s.ClientOfPoint(0, 3), CPoint(300, 200));
    EXPECT_EQ(s.ClientOfPoint(0, 2), CPoint(250, 150)) << "the end's incoming control mirrors the drag";
    EXPECT_EQ(c.GetPointType(3) & O2DCurve::kKindMask, O2DCurve::kSymmetric);
    EXPECT_EQ(s.Stack().GetSize(), 1);
}

TEST(BezierTool, EscapeWithNothingToCancelHandsOverToTheCurveEditTool)
{
    PenScene s;
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdStraightSegments));
    s.Click({100, 100});
    s.Click({200, 100});
    ASSERT_NE(s.Only(), nullptr);
    s.tool->CancelEdit(); // the selected end node is let go
    EXPECT_EQ(s.d.view->GetTool(), s.tool);
    s.tool->CancelEdit();
    EXPECT_NE(dynamic_cast<PolyCurveEditTool*>(s.d.view->GetTool()), nullptr);
}

TEST(CurveDrawingTools, APressOnALockedOrHiddenLayerIsRefused)
{
    for (int tool = 0; tool < 3; ++tool) {
        SCOPED_TRACE(tool);
        PenScene s;
        if (tool == 1)
            s.d.Use<FreehandTool>();
        else if (tool == 2)
            s.d.Use<LineTool>();
        std::vector<std::wstring> warnings;
        SelectTool::SetWarningSink([&](const std::wstring& m) { warnings.push_back(m); });
        s.d.view->GetCurrentLayer(s.spread)->GetInfo()->SetLocked(true);
        s.DragThrough({{100, 100}, {150, 120}, {200, 150}});
        s.Click({250, 100});
        SelectTool::SetWarningSink(nullptr);
        EXPECT_TRUE(s.Curves().empty());
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings[0].find(L"is not visible."), std::wstring::npos);
    }
}

TEST(FreehandTool, AStrokeBecomesASmoothCurveObjectInOneStep)
{
    FreehandScene s;
    std::vector<CPoint> path;
    for (int i = 0; i <= 40; ++i) {
        const double a = std::numbers::pi * i / 40;
        path.push_back(CPoint(200 + int(std::lround(100 * std::cos(a))), 300 - int(std::lround(100 * std::sin(a)))));
    }
    s.d.window.dragStart = IToolWindow::kDragStarted;
    s.d.view->OnMouseMove(0, path.front());
    s.d.view->OnLButtonDown(1, path.front());
    for (size_t i = 1; i < path.size(); ++i)
        s.d.view->OnMouseMove(1, path[i]);
    s.d.view->OnLButtonUp(0, path.back());
    PolyCurveObject* curve = s.Only();
    ASSERT_NE(curve, nullptr);
    s.curve = curve;
    const O2DCurve& c = curve->GetSubCurve(0);
    EXPECT_FALSE(c.IsClosed());
    EXPECT_LT(c.GetPointCount(), path.size()) << "fitted, not every mouse point";
    const CPoint first = s.ClientOf(curve->GetTotalTransform().Applied(c.GetFirstPoint()));
    const CPoint last = s.ClientOf(curve->GetTotalTransform().Applied(c.GetLastPoint()));
    EXPECT_LE(std::abs(first.x - 300) + std::abs(first.y - 300), 2);
    EXPECT_LE(std::abs(last.x - 100) + std::abs(last.y - 300), 2);
    EXPECT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.d.view->GetSelection()->GetSingleObject(), curve);
}

TEST(FreehandTool, AClickMakesNothingAndALoopBackToTheStartCloses)
{
    FreehandScene s;
    s.DragThrough({{100, 100}, {100, 100}});
    EXPECT_TRUE(s.Curves().empty());
    s.DragThrough({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {102, 101}});
    ASSERT_NE(s.Only(), nullptr);
    EXPECT_TRUE(s.Only()->GetSubCurve(0).IsClosed());
}

TEST(FreehandTool, ExtendingFromTheStartAndEndingOnTheEndClosesInOneStep)
{
    FreehandScene s;
    s.AddCurve({{{100, 100}, {300, 100}}});
    s.Stack().Clear();
    s.d.view->OnMouseMove(0, {100, 100});
    EXPECT_EQ(s.tool->GetDragMode(), CurveEndTool::kModeOverHandle);
    EXPECT_EQ(s.tool->GetHandleEnd(), 0);
    s.DragThrough({{100, 100}, {150, 200}, {250, 200}, {300, 101}});
    ASSERT_EQ(s.Curves().size(), 1u);
    EXPECT_TRUE(s.Sub(0).IsClosed());
    EXPECT_GT(s.Sub(0).GetPointCount(), 2u);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.LastStep(), L"Edit Curve");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_FALSE(s.Sub(0).IsClosed());
    EXPECT_EQ(s.Sub(0).GetPointCount(), 2u);
}

TEST(FreehandTool, ClosedSubCurvesShowNoHandles)
{
    FreehandScene s;
    s.AddCurve({{{100, 100}, {300, 100}, {300, 200}}}, true);
    s.d.view->OnMouseMove(0, {100, 100});
    EXPECT_NE(s.tool->GetDragMode(), CurveEndTool::kModeOverHandle);
}

TEST(LineTool, ADragDrawsOneStraightLineAndAClickNothing)
{
    LineScene s;
    s.DragThrough({{100, 100}, {100, 100}});
    EXPECT_TRUE(s.Curves().empty());
    s.DragThrough({{100, 100}, {200, 150}, {300, 200}});
    PolyCurveObject* line = s.Only();
    ASSERT_NE(line, nullptr);
    s.curve = line;
    ASSERT_EQ(line->GetSubCurve(0).GetPointCount(), 2u);
    EXPECT_EQ(s.ClientOfPoint(0, 0), CPoint(100, 100));
    EXPECT_EQ(s.ClientOfPoint(0, 1), CPoint(300, 200));
    EXPECT_EQ(s.Stack().GetSize(), 1);
}

TEST(LineTool, ShiftKeepsTheAngleOnMultiplesOf15Degrees)
{
    LineScene s;
    s.d.window.keys.insert(kShiftKey);
    s.DragThrough({{100, 300}, {200, 260}, {300, 240}});
    s.d.window.keys.clear();
    PolyCurveObject* line = s.Only();
    ASSERT_NE(line, nullptr);
    s.curve = line;
    const CPoint a = s.ClientOfPoint(0, 0), b = s.ClientOfPoint(0, 1);
    const double degrees = std::atan2(double(a.y - b.y), double(b.x - a.x)) * 180 / std::numbers::pi;
    EXPECT_NEAR(degrees, 15, 0.5);
}

TEST(LineTool, TheMeasurementShowsPositionLengthAndAPositiveAngle)
{
    LineScene s;
    s.d.window.dragStart = IToolWindow::kDragStarted;
    s.d.view->OnMouseMove(0, {100, 100});
    s.d.view->OnLButtonDown(1, {100, 100});
    s.d.view->OnMouseMove(1, {200, 200});
    std::wstring text;
    ASSERT_TRUE(s.tool->GetStatusText(text));
    s.d.view->OnLButtonUp(0, {200, 200});
    EXPECT_EQ(text.rfind(L"Line:: Hold |Shift| to constrain. Pos: (", 0), 0u) << text;
    EXPECT_NE(text.find(L"Angle: 315"), std::wstring::npos) << text;
}

TEST(LineTool, ExtendingStartsAtTheEndAndAReleaseOnTheOtherEndCloses)
{
    LineScene s;
    s.AddCurve({{{100, 100}, {300, 100}}});
    s.Stack().Clear();
    s.tool->Activate();
    // A press a little off the end still starts at the end exactly.
    s.DragThrough({{301, 101}, {300, 150}, {300, 200}});
    ASSERT_EQ(s.Sub(0).GetPointCount(), 3u);
    EXPECT_EQ(s.ClientOfPoint(0, 2), CPoint(300, 200));
    EXPECT_EQ(s.LastStep(), L"Edit Curve");

    s.DragThrough({{300, 200}, {200, 150}, {101, 101}});
    EXPECT_TRUE(s.Sub(0).IsClosed());
    EXPECT_EQ(s.Sub(0).GetPointCount(), 4u) << "closed without a segment to the release point";
    EXPECT_EQ(s.Stack().GetSize(), 2);
    EXPECT_NE(s.d.view->GetTool(), s.tool) << "a closed curve has no end to draw from";
}

TEST(BezierTool, SmartClicksMakeSmartNodesWithComputedControls)
{
    PenScene s;
    s.Click({100, 200});
    s.Click({200, 100});
    s.Click({300, 200});
    s.curve = s.Only();
    ASSERT_NE(s.curve, nullptr);
    const O2DCurve& c = s.Sub(0);
    ASSERT_EQ(c.GetPointCount(), 7u);
    EXPECT_EQ(c.GetPointMoveType(3), O2DCurve::kSmart);
    // The middle node's controls lie level with it, either side of it.
    EXPECT_EQ(s.ClientOfPoint(0, 2).y, 100);
    EXPECT_EQ(s.ClientOfPoint(0, 4).y, 100);
    EXPECT_LT(s.ClientOfPoint(0, 2).x, 200);
    EXPECT_GT(s.ClientOfPoint(0, 4).x, 200);
}

TEST(BezierTool, ExtendingAStraightEndWithABezierStartsItsControlBeyondTheEnd)
{
    PenScene s;
    s.AddCurve({{{100, 100}, {200, 100}}});
    s.Stack().Clear();
    s.tool = s.d.Use<BezierTool>();
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdSymmetricSegments));
    // Select the end, then press beyond it.
    s.Click({200, 100});
    ASSERT_EQ(s.tool->GetSelectedHandles().size(), 1u);
    s.Click({300, 200});
    const O2DCurve& c = s.Sub(0);
    ASSERT_EQ(c.GetPointCount(), 5u);
    EXPECT_EQ(s.ClientOfPoint(0, 2), CPoint(230, 100)) << "0.3 of the straight segment beyond the end";
    EXPECT_EQ(s.ClientOfPoint(0, 4), CPoint(300, 200));
    EXPECT_EQ(s.LastStep(), L"Insert Curve Node");
}

TEST(BezierTool, ExtendingACurvedEndWithALineMakesItsControlSharp)
{
    PenScene s;
    s.AddCurve({{{100, 100}, {200, 150}, {300, 100}}});
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdStraightSegments));
    // A smooth middle node gives the last segment curved controls.
    PolyCurveEditTool* edit = s.d.Use<PolyCurveEditTool>();
    s.Click({200, 150});
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdSmartNode));
    ASSERT_FALSE(s.Sub(0).IsNode(s.Sub(0).GetPointCount() - 2));
    ASSERT_NE(edit, nullptr);
    s.tool = s.d.Use<BezierTool>();
    s.Click({300, 100});
    s.Click({400, 100});
    const O2DCurve& c = s.Sub(0);
    const size_t end = c.GetPointCount() - 2; // the old end node
    EXPECT_TRUE(c.IsNode(end));
    EXPECT_EQ(c.GetPointType(end - 1) & O2DCurve::kKindMask, O2DCurve::kSharp);
    EXPECT_EQ(s.ClientOf(c.GetLastPoint()), CPoint(400, 100));
}

TEST(BezierTool, AClickAfterSelectingTheStartPrependsASegment)
{
    PenScene s;
    s.AddCurve({{{200, 100}, {300, 100}}});
    s.tool = s.d.Use<BezierTool>();
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdStraightSegments));
    s.Click({200, 100});
    s.Click({100, 200});
    ASSERT_EQ(s.Sub(0).GetPointCount(), 3u);
    EXPECT_EQ(s.ClientOfPoint(0, 0), CPoint(100, 200));
    EXPECT_EQ(s.ClientOfPoint(0, 1), CPoint(200, 100));
    EXPECT_EQ(s.ClientOfPoint(0, 2), CPoint(300, 100));
}

TEST(BezierTool, ABezierDragFromTheOtherEndClosesTheShapeWithMirroredHandles)
{
    PenScene s;
    ASSERT_TRUE(s.Command(PolyCurveEditor::kCmdSymmetricSegments));
    s.DragThrough({{100, 200}, {120, 180}, {150, 150}});
    s.DragThrough({{300, 200}, {320, 220}, {350, 250}});
    s.DragThrough({{200, 300}, {180, 310}, {150, 320}});
    s.curve = s.Only();
    ASSERT_NE(s.curve, nullptr);
    s.d.view->OnMouseMove(0, {100, 200});
    EXPECT_EQ(s.tool->GetHoverKind(), PolyCurveEditor::kHoverJoinTarget);
    s.DragThrough({{100, 200}, {90, 210}, {80, 220}});
    const O2DCurve& c = s.Sub(0);
    EXPECT_TRUE(c.IsClosed());
    EXPECT_EQ(c.GetLastPoint(), c.GetFirstPoint());
    EXPECT_EQ(s.LastStep(), L"Close Curve");
    // The handles either side of the closing node mirror each other.
    const CPoint node = s.ClientOfPoint(0, 0);
    const CPoint after = s.ClientOfPoint(0, 1), before = s.ClientOfPoint(0, c.GetPointCount() - 2);
    EXPECT_EQ(after - node, node - before);
}
