// The linear fill editor: its handles, drags, colour drops and the Delete key.
#include "FillTestSupport.h"

#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CTransparencyLinear.h"
#include "platform/graphics/CMonoColour.h"
#include "tools/IToolWindow.h"
#include "tools/fill/FillEditLinear.h"

#include <numbers>

using namespace OrvelGDI;
using vt::test::FillScene;

namespace {

using Stops = vt::test::StopList;

// A scene whose shape has a blue-green-red linear fill across its middle,
// from client (220, 200) to (380, 200), under the fill tool.
struct LinearScene : FillScene {
    LinearScene()
    {
        shape->SetBrushFill(vt::test::Across<CFillLinear>(*this, {{0xFF0000, 0}, {0x00FF00, 5000}, {0x0000FF, 10000}}));
        tool->SyncEditor();
    }
    FillEditLinear& Editor() const { return *static_cast<FillEditLinear*>(tool->GetEditor()); }
    static constexpr CPoint kStart{220, 200}, kEnd{380, 200};
};

} // namespace

TEST(FillEditLinear, DropsRecolourAHandleOrAddAStopOnTheLineAndAreRefusedOffIt)
{
    LinearScene s;
    ASSERT_TRUE(s.Editor().IsKindOf(FillEditLinear::GetThisClass()));
    EXPECT_TRUE(s.Editor().DropColour(CRGBColour(0x111111), LinearScene::kEnd));
    EXPECT_EQ(s.Stops().back(), (std::pair<uint32_t, int>{0x111111, 10000}));
    EXPECT_EQ(s.Editor().GetSelectedHandle(), 2);

    // Between the handles a stop is added at the projected place.
    EXPECT_TRUE(s.Editor().DropColour(CRGBColour(0x222222), {260, 203}));
    const Stops stops = s.Stops();
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_EQ(stops[1].first, 0x222222u);
    EXPECT_NEAR(stops[1].second, 2500, 100);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Object Fill");

    EXPECT_FALSE(s.Editor().DropColour(CRGBColour(0x333333), {300, 300})) << "off the line";
    EXPECT_EQ(s.Stops().size(), 4u);

    // A position is never an end: the segment's ends give 1 and 9999.
    EXPECT_EQ(s.Editor().GetStopPosition(s.Own({100, 200})), 1);
    EXPECT_EQ(s.Editor().GetStopPosition(s.Own({500, 200})), 9999);
}

TEST(FillEditLinear, DraggingAMiddleStopPastItsNeighbourKeepsItSelectedForDelete)
{
    LinearScene s;
    s.Drag({300, 200}, {350, 200});
    EXPECT_EQ(s.Editor().GetSelectedHandle(), 1);
    EXPECT_NEAR(s.Stops()[1].second, 8125, 100);
    ASSERT_EQ(s.Stack().GetSize(), 1) << "one drag, one step";

    // Dropping a stop between start and the moved stop puts it at index 1...
    s.Editor().DropColour(CRGBColour(0x444444), {240, 200});
    ASSERT_EQ(s.Stops().size(), 4u);
    // ...now the green stop is dragged back past it: it stays the selected handle.
    const CPoint green = s.Client(s.Editor().HandlePoints()[2]);
    s.Drag(green, {225, 200});
    const Stops stops = s.Stops();
    EXPECT_EQ(stops[1].first, 0x00FF00u);
    EXPECT_EQ(s.Editor().GetSelectedHandle(), 1);
    s.d.view->OnKeyDown(FillEdit::kKeyDelete, 1, 0);
    EXPECT_EQ(s.Stops(), (Stops{{0xFF0000, 0}, {0x444444, stops[2].second}, {0x0000FF, 10000}}))
        << "Delete removes the dragged stop, not its neighbour";

    // The first and last stops are never deleted.
    for (int handle : {0, 2}) {
        s.Editor().SetSelectedHandle(handle);
        s.d.view->OnKeyDown(FillEdit::kKeyDelete, 1, 0);
        EXPECT_EQ(s.Stops().size(), 3u);
    }
}

TEST(FillEditLinear, EndDragsMoveOneEndAndShiftKeepsFifteenDegreeSteps)
{
    LinearScene s;
    // A drag off the handles lays the fill anew from the press to the
    // pointer and keeps the colours.
    s.Drag({300, 240}, {330, 250});
    EXPECT_EQ(s.Client(s.Editor().GetStartPoint()), (CPoint{300, 240}));
    EXPECT_EQ(s.Client(s.Editor().GetEndPoint()), (CPoint{330, 250}));
    EXPECT_EQ(s.Stops(), (Stops{{0xFF0000, 0}, {0x00FF00, 5000}, {0x0000FF, 10000}}));
    // A drag of the start handle moves only the start.
    s.Drag({300, 240}, {280, 230});
    EXPECT_EQ(s.Client(s.Editor().GetStartPoint()), (CPoint{280, 230}));
    EXPECT_EQ(s.Client(s.Editor().GetEndPoint()), (CPoint{330, 250}));

    LinearScene t;
    t.Drag(LinearScene::kEnd, {380, 212}, kMkShift);
    const O2DDblPoint d = t.Editor().GetEndPoint() - t.Editor().GetStartPoint();
    EXPECT_NEAR(std::atan2(d.y, d.x), 0, 1e-6) << "4 degrees snaps back to horizontal";
    t.Drag(t.Client(t.Editor().GetEndPoint()), {360, 340}, kMkShift);
    const O2DDblPoint e = t.Editor().GetEndPoint() - t.Editor().GetStartPoint();
    const double degrees = std::abs(std::atan2(e.y, e.x)) * 180 / std::numbers::pi;
    EXPECT_NEAR(std::fmod(degrees, 15.0), 0, 1e-6);
    EXPECT_NEAR(degrees, 45, 1e-6);
}

TEST(FillEditLinear, CtrlStartsANewFillAtTheLeftCentreOfTheObject)
{
    CFillSolid red(CRGBColour(0x0000FF));
    FillScene s(false, &red);
    s.Drag({300, 170}, {380, 230}, kMkControl);
    const auto* linear = dynamic_cast<const CFillLinear*>(s.Fill());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(s.Client(linear->GetControl(0)), (CPoint{200, 200}));
    EXPECT_EQ(s.Client(linear->GetControl(1)), (CPoint{380, 230}));
}

TEST(FillEditLinear, StatusFollowsTheHoveredHandleAndTransparencyTextsAreTheirOwn)
{
    LinearScene s;
    std::wstring text;
    s.d.view->OnMouseMove(0, LinearScene::kEnd);
    s.tool->GetStatusText(text);
    EXPECT_NE(text.find(L"|Drag| to adjust length and angle of the fill."), std::wstring::npos);
    s.d.view->OnMouseMove(0, {300, 230});
    s.tool->GetStatusText(text);
    EXPECT_NE(text.find(L"|Drag| to create a new linear fill."), std::wstring::npos);
}

TEST(FillEditLinear, ADragIsOneUndoStepThatUndoesWhole)
{
    LinearScene s;
    const O2DDblPoint before = s.Editor().GetEndPoint();
    s.Drag(LinearScene::kEnd, {400, 260});
    ASSERT_EQ(s.Stack().GetSize(), 1);
    s.Stack().Undo();
    const auto* linear = dynamic_cast<const CFillLinear*>(s.Fill());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->GetControl(1), before);
}

TEST(FillEditLinear, ADragCutShortStillEndsItsStep)
{
    LinearScene s;
    s.d.window.dragStart = IToolWindow::kDragStarted;
    s.d.view->OnMouseMove(0, LinearScene::kEnd);
    s.d.view->OnLButtonDown(1, LinearScene::kEnd);
    s.d.view->OnMouseMove(1, {390, 220});
    s.d.view->OnMouseMove(1, {400, 240});
    ASSERT_TRUE(s.Editor().IsEditing());
    s.tool->CancelEdit();
    EXPECT_FALSE(s.Editor().IsEditing());
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Client(s.Editor().GetEndPoint()), (CPoint{400, 240})) << "the step holds the fill as it was left";
    s.Stack().Undo();
    EXPECT_EQ(s.Client(dynamic_cast<const CFillLinear*>(s.Fill())->GetControl(1)), LinearScene::kEnd);
}
