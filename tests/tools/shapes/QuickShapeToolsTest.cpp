// QuickShape handles: where they sit, what a drag gives, which the geometry
// lock hides, and the shape edits as single undo steps on a real document.
#include "../../commands/SameSaved.h"

#include "objects/shapes/QuickShape.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "tools/shapes/QuickShapeEdits.h"
#include "tools/shapes/QuickShapeHandles.h"
#include "tools/shapes/QuickShapeTypes.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

TEST(QuickShapeTools, CommandsChooseTheirShapeType)
{
    const int cases[][2] = {{41430, 0}, {41403, 1}, {41434, 2}, {41429, 31}, {41393, 33}, {41401, 40}, {41404, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(QuickShapeTypes::TypeOfCommand(c[0]), c[1]) << c[0];
}

TEST(QuickShapeTools, HandlesRunAlongTheirSideAndDragsStayOnTheTrack)
{
    const CRect box(1000, 2000, 3000, 6000);
    struct Case {
        O2DQuickShapeParam param;
        CPoint centre;
    } cases[] = {
        {{0, 1000, 250, 0}, {900, 3000}},  // left: a quarter down
        {{0, 1000, 500, 1}, {2000, 1900}}, // top: half across
        {{0, 100, 100, 2}, {3100, 6000}},  // right: at the far end
        {{50, 150, 50, 3}, {1000, 6100}},  // bottom: at the minimum
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuickShapeHandles::HandleCentre(c.param, box, 100), c.centre) << "edge " << c.param.edge;
        // Dragging to the handle's own place gives its value back.
        EXPECT_EQ(QuickShapeHandles::ValueAt(c.param, box, c.centre), c.param.value) << "edge " << c.param.edge;
    }
    // Past either end of the track the value pins at the range's ends.
    const O2DQuickShapeParam top{0, 1000, 500, 1};
    EXPECT_EQ(QuickShapeHandles::ValueAt(top, box, {-50000, 0}), 0);
    EXPECT_EQ(QuickShapeHandles::ValueAt(top, box, {50000, 0}), 1000);
    const O2DQuickShapeParam left{3, 50, 5, 0};
    EXPECT_EQ(QuickShapeHandles::ValueAt(left, box, {0, 4000}), 27); // 3 + 47 * 2000 / 4000, rounded
    EXPECT_EQ(QuickShapeHandles::MulDiv(-5, 3, 2), -8);
    EXPECT_EQ(QuickShapeHandles::MulDiv(5, 3, 0), -1);
}

TEST(QuickShapeTools, TheGeometryLockHidesTheHandlesItFixes)
{
    std::unique_ptr<O2DQuickShape> button = O2DQuickShapesLibrary::Instance().CreateQuickShape(33);
    ASSERT_TRUE(button);
    ASSERT_EQ(button->GetParamCount(), 2);
    const CRect box(0, 0, 10000, 5000);
    const CPoint corner = QuickShapeHandles::HandleCentre(button->GetParam(0), box, 120);
    const CPoint bevel = QuickShapeHandles::HandleCentre(button->GetParam(1), box, 120);
    EXPECT_EQ(QuickShapeHandles::HitHandle(*button, box, corner, 120, 80), 0);
    EXPECT_EQ(QuickShapeHandles::HitHandle(*button, box, bevel + CPoint(39, -40), 120, 80), 1);
    EXPECT_EQ(QuickShapeHandles::HitHandle(*button, box, bevel + CPoint(40, 0), 120, 80), -1);

    button->SetLockRadii(true, box);
    EXPECT_EQ(QuickShapeHandles::HitHandle(*button, box, corner, 120, 80), -1);
    EXPECT_EQ(QuickShapeHandles::HitHandle(*button, box, bevel, 120, 80), 1);

    // The object bar keeps clear of bottom tracks only.
    EXPECT_EQ(QuickShapeHandles::ObjectBarMargin(button.get()), 6);
    EXPECT_EQ(QuickShapeHandles::ObjectBarMargin(O2DQuickShapesLibrary::Instance().CreateQuickShape(19).get()), 18);
    EXPECT_EQ(QuickShapeHandles::ObjectBarMargin(nullptr), 6);
}

TEST(QuickShapeTools, EachEditIsOneStepBackToTheStateBeforeIt)
{
    CmdDoc d(1);
    QuickShape* shape = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
    ASSERT_TRUE(shape->SetShapeType(33));
    Selection sel = d.Select({shape});
    const std::string before = d.Saved();

    // A handle drag: live changes, then the commit.
    std::unique_ptr<DrawObject> saved = shape->Duplicate();
    for (int v : {200, 300, 400}) {
        O2DQuickShapeParam p = shape->GetParam(0);
        p.value = v;
        shape->SetShapeParam(0, p);
    }
    QuickShapeEdits::CommitLiveEdit(sel, *shape, *saved, QuickShapeEdits::kEditQuickShape);
    EXPECT_EQ(shape->GetParam(0).value, 400);
    EXPECT_EQ(d.Stack().GetSize(), 1);
    EXPECT_EQ(d.Stack().GetUndo(0), L"Edit QuickShape");
    const std::string dragged = d.Saved();

    QuickShapeEdits::ResetParameters(sel, *shape);
    EXPECT_EQ(shape->GetParam(0).value, 150);
    ASSERT_TRUE(QuickShapeEdits::ToggleLock(sel, *shape));
    EXPECT_TRUE(shape->GetQuickShape().GetLockRadii());

    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_FALSE(shape->GetQuickShape().GetLockRadii());
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), dragged));
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), dragged));

    // A shape without a lock refuses the command.
    ASSERT_TRUE(shape->SetShapeType(2));
    EXPECT_FALSE(QuickShapeEdits::ToggleLock(sel, *shape));
}
