// The elliptical, conical and bitmap fill editors: their handles, drags,
// colour drops and the Delete key.
#include "FillTestSupport.h"

#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "tools/IToolWindow.h"
#include "tools/fill/FillEditBitmap.h"
#include "tools/fill/FillEditConical.h"
#include "tools/fill/FillEditEllipse.h"
#include "view/CDroppingFill.h"

#include <numbers>

using namespace OrvelGDI;
using vt::test::FillScene;
using vt::test::WithStops;

namespace {

using Stops = vt::test::StopList;

double Angle(O2DDblPoint v)
{
    return std::atan2(v.y, v.x);
}

void ExpectAt(FillScene& s, O2DDblPoint own, CPoint client)
{
    const CPoint at = s.Client(own);
    EXPECT_NEAR(at.x, client.x, 1);
    EXPECT_NEAR(at.y, client.y, 1);
}

} // namespace

TEST(FillEditEllipse, BothAxisHandlesStandForTheLastStopAndDeleteFallsBackToTheCentre)
{
    FillScene s;
    CFillEllipse fill = WithStops(CFillEllipse(), {{0xFF0000, 0}, {0x00FF00, 5000}, {0x0000FF, 10000}});
    fill.SetControls(s.Own({300, 200}), s.Own({380, 200}), s.Own({300, 160}));
    s.shape->SetBrushFill(fill);
    s.tool->SyncEditor();
    auto* editor = dynamic_cast<FillEditEllipse*>(s.Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->HitTestHandle({300, 160}), 2);
    EXPECT_EQ(editor->HitTestHandle({340, 200}), 3) << "the middle stop sits half way along the first axis";

    EXPECT_TRUE(editor->DropColour(CRGBColour(0x111111), {300, 160}));
    EXPECT_EQ(s.Stops().back().first, 0x111111u) << "p2 recolours the last stop, as p1 does";
    EXPECT_EQ(editor->GetSelectedStop(), 2);

    s.Drag({340, 200}, {360, 200});
    EXPECT_NEAR(s.Stops()[1].second, 7500, 100);
    EXPECT_EQ(editor->GetSelectedHandle(), 3);

    s.d.view->OnKeyDown(FillEdit::kKeyDelete, 1, 0);
    EXPECT_EQ(s.Stops().size(), 2u);
    EXPECT_EQ(editor->GetSelectedHandle(), 0);
    s.d.view->OnKeyDown(FillEdit::kKeyDelete, 1, 0);
    EXPECT_EQ(s.Stops().size(), 2u) << "the centre deletes nothing";

    // A handle whose stop is gone refuses colours and is deselected.
    editor->SetSelectedHandle(4);
    EXPECT_FALSE(editor->ApplyColour(CRGBColour(0x222222)));
    EXPECT_EQ(editor->GetSelectedHandle(), -1);
}

TEST(FillEditEllipse, TheFirstAxisTurnsTheSecondAndCtrlKeepsTheirRatio)
{
    FillScene s;
    CFillEllipse fill = WithStops(CFillEllipse(), {{0xFF0000, 0}, {0x0000FF, 10000}});
    fill.SetControls(s.Own({300, 200}), s.Own({380, 200}), s.Own({300, 160}));
    s.shape->SetBrushFill(fill);
    s.tool->SyncEditor();
    auto* editor = dynamic_cast<FillEditEllipse*>(s.Editor());
    ASSERT_NE(editor, nullptr);
    // p1 swung a quarter turn: p2 turns with it and keeps its length.
    s.Drag({380, 200}, {300, 280});
    FillEdit::Axes a = editor->GetAxes();
    ExpectAt(s, a.p1, {300, 280});
    EXPECT_NEAR((a.p2 - a.p0).Length(), (s.Own({300, 160}) - s.Own({300, 200})).Length(), 1);
    EXPECT_NEAR(std::remainder(Angle(a.p2 - a.p0) - Angle(a.p1 - a.p0), 2 * std::numbers::pi),
                -std::numbers::pi / 2, 1e-3);

    // With Ctrl, p1 pulled out to twice its length takes p2 to twice its length.
    s.Drag({300, 280}, {300, 360}, kMkControl);
    a = editor->GetAxes();
    const double ratio = (a.p2 - a.p0).Length() / (a.p1 - a.p0).Length();
    EXPECT_NEAR(ratio, 0.5, 0.02);

    // The centre handle carries both axes; Shift keeps it on the horizontal.
    const FillEdit::Axes before = editor->GetAxes();
    s.Drag({300, 200}, {340, 205}, kMkShift);
    a = editor->GetAxes();
    EXPECT_NEAR(a.p0.y, before.p0.y, 1e-6);
    EXPECT_NEAR((a.p1 - a.p0).x, (before.p1 - before.p0).x, 1e-6);
}

TEST(FillEditConical, TheOppositeHandleMirrorsTheEndAndStopsSitOnTheHalfCircle)
{
    FillScene s;
    CFillConical fill = WithStops(CFillConical(), {{0xFF0000, 0}, {0x00FF00, 5000}, {0x0000FF, 10000}});
    fill.SetControls(s.Own({300, 200}), s.Own({360, 200}));
    s.shape->SetBrushFill(fill);
    s.tool->SyncEditor();
    auto* editor = dynamic_cast<FillEditConical*>(s.Editor());
    ASSERT_NE(editor, nullptr);
    const std::vector<O2DDblPoint> handles = editor->HandlePoints();
    ASSERT_EQ(handles.size(), 4u);
    ExpectAt(s, handles[3], {240, 200});
    // The quarter turn either way is the middle of the range.
    for (CPoint quarter : {CPoint{300, 140}, CPoint{300, 260}})
        EXPECT_EQ(editor->GetStopPosition(s.Own(quarter)), 5000);

    // Dragging the last stop's handle to the right turns the end to the left.
    s.Drag({240, 200}, {240, 230});
    ExpectAt(s, editor->GetEnd(), {360, 170});
    // The end handle edits stop 0 like the centre.
    editor->SetSelectedHandle(1);
    EXPECT_EQ(editor->GetSelectedStop(), 0);
    // Delete: the last stop's handle keeps its stop, a middle one goes.
    editor->SetSelectedHandle(3);
    s.d.view->OnKeyDown(FillEdit::kKeyDelete, 1, 0);
    EXPECT_EQ(s.Stops().size(), 3u);
    editor->SetSelectedHandle(2);
    s.d.view->OnKeyDown(FillEdit::kKeyDelete, 1, 0);
    EXPECT_EQ(s.Stops(), (Stops{{0xFF0000, 0}, {0x0000FF, 10000}}));
}

TEST(FillEditConical, ANewConicalFillIsNotSnappedByShift)
{
    FillScene s;
    CFillConical fill = WithStops(CFillConical(), {{0xFF0000, 0}, {0x0000FF, 10000}});
    fill.SetControls(s.Own({300, 200}), s.Own({330, 200}));
    s.shape->SetBrushFill(fill);
    s.tool->SyncEditor();
    auto* editor = dynamic_cast<FillEditConical*>(s.Editor());
    ASSERT_NE(editor, nullptr);
    s.Drag({250, 180}, {297, 203}, kMkShift);
    ExpectAt(s, editor->GetCentre(), {250, 180});
    ExpectAt(s, editor->GetEnd(), {297, 203});
}

namespace {

struct BitmapScene : FillScene {
    BitmapScene()
    {
        auto picture = std::make_shared<CLtBitmap>();
        picture->Create(200, 100, 24);
        CFillBitmap fill;
        fill.SetBitmap(picture);
        fill.SetControls(Own({300, 200}), Own({340, 200}), Own({300, 180}));
        shape->SetBrushFill(fill);
        tool->SyncEditor();
        editor = dynamic_cast<FillEditBitmap*>(Editor());
    }
    FillEditBitmap* editor = nullptr;
};

} // namespace

TEST(FillEditBitmap, CtrlScalesTheTileWithTheWidthHandleElseItTurns)
{
    BitmapScene s;
    ASSERT_NE(s.editor, nullptr);
    EXPECT_DOUBLE_EQ(s.editor->GetAspect(), 0.5) << "the picture's own height over width";
    const double height = (s.Own({300, 180}) - s.Own({300, 200})).Length();

    // Without Ctrl p1 turns the tile: p2 turns with it and keeps the height.
    s.Drag({340, 200}, {300, 240});
    FillEdit::Axes a = s.editor->GetAxes();
    EXPECT_NEAR((a.p2 - a.p0).Length(), height, 1);
    EXPECT_NEAR(std::remainder(Angle(a.p2 - a.p0) - Angle(a.p1 - a.p0), 2 * std::numbers::pi),
                -std::numbers::pi / 2, 1e-3);

    // With Ctrl p1 pulled to twice the width doubles the height.
    BitmapScene t;
    t.Drag({340, 200}, {380, 200}, kMkControl);
    a = t.editor->GetAxes();
    ExpectAt(t, a.p1, {380, 200});
    ExpectAt(t, a.p2, {300, 160});

    // p2 alone changes height and skew: p1 stays.
    BitmapScene u;
    u.Drag({300, 180}, {320, 170});
    a = u.editor->GetAxes();
    ExpectAt(u, a.p1, {340, 200});
    ExpectAt(u, a.p2, {320, 170});
}

TEST(FillEditBitmap, ColoursAreRefusedAndTheToolHandsThemOn)
{
    BitmapScene s;
    ASSERT_NE(s.editor, nullptr);
    EXPECT_EQ(s.tool->OnColourDragOver(CFillSolid(CRGBColour(0xFF)), {340, 200}), FillEdit::kCursorOnHandle);
    EXPECT_EQ(s.editor->GetDropCursor(CRGBColour(0xFF), {380, 240}), 0) << "no cursor on the tile's outline";
    const CFillSolid blue(CRGBColour(0xFF));
    EXPECT_FALSE(s.tool->OnColourDropped(CDroppingFill(&blue, 0), {380, 240}));
    EXPECT_EQ(s.d.view->GetTool()->GetRuntimeClass(), SelectTool::GetThisClass());
    EXPECT_TRUE(dynamic_cast<const CFillBitmap*>(s.Fill())) << "the fill is left as it was";
}
