#include "commands/objects/TransformSelectionCmd.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "tools/select/SelectEdits.h"
#include "tools/select/SelectKinds.h"
#include "tools/select/SelectScene.h"

#include <gtest/gtest.h>

#include <numbers>

using vt::test::SelectScene;

namespace {

struct EditScene : SelectScene {
    Selection selection{&d.doc};
    CRect a0;
    EditScene()
    {
        selection.Add(a);
        a0 = a->GetSpreadBounds();
    }
    CRect A() const { return a->GetSpreadBounds(); }
};

TEST(SelectEdits, ARepeatedArrowMovesByAllItsNudgesInOneStep)
{
    EditScene s;
    ASSERT_TRUE(SelectEdits::Nudge(s.selection, 5, 0, 750));
    EXPECT_EQ(s.A().TopLeft(), s.a0.TopLeft() + CPoint(3750, 0));
    ASSERT_TRUE(SelectEdits::Nudge(s.selection, 0, -2, 750));
    EXPECT_EQ(s.A().TopLeft(), s.a0.TopLeft() + CPoint(3750, -1500)) << "up goes to smaller coordinates";
    EXPECT_EQ(s.d.Stack().GetSize(), 2);
    s.d.Stack().Undo();
    s.d.Stack().Undo();
    EXPECT_EQ(s.A(), s.a0);
    s.a->SetLocked(true);
    EXPECT_FALSE(SelectEdits::Nudge(s.selection, 1, 0, 750));
    EXPECT_EQ(s.A(), s.a0);
}

TEST(SelectEdits, NudgeResizeKeepsTheReferencePoint)
{
    const CRect box(10000, 20000, 110000, 70000);
    struct Case {
        const char* what;
        bool horizontal;
        int count;
        bool aspect;
        double rx, ry;
        CRect expected;
    };
    const Case cases[] = {
        {"widen from the left", true, 2, false, 0, 0, {10000, 20000, 111500, 70000}},
        {"reference on the right narrows, keeping the right edge", true, 2, false, 1, 0, {11500, 20000, 110000, 70000}},
        {"taller about the centre", false, 2, false, 0.5, 0.5, {10000, 19250, 110000, 70750}},
        {"reference at the bottom shrinks upwards", false, 2, false, 0, 1, {10000, 21500, 110000, 70000}},
        {"aspect kept", true, 4, true, 0, 0, {10000, 20000, 113000, 71500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectEdits::NudgeResizeRect(box, c.horizontal, c.count, 750, c.aspect, c.rx, c.ry), c.expected)
            << c.what;
    EditScene s;
    ASSERT_TRUE(SelectEdits::NudgeResize(s.selection, true, 4, 750, false, 0, 0));
    EXPECT_NEAR(s.A().Width(), s.a0.Width() + 3000, 2);
    EXPECT_EQ(s.d.Stack().GetSize(), 1);
}

TEST(SelectEdits, DeleteTakesOnlyWhatMayGo)
{
    EditScene s;
    s.selection.Add(s.b);
    s.b->SetLocked(true);
    ASSERT_TRUE(SelectEdits::DeleteSelection(s.selection));
    EXPECT_EQ(s.a->GetParent(), nullptr);
    EXPECT_NE(s.b->GetParent(), nullptr);
    s.d.Stack().Undo();
    EXPECT_NE(s.a->GetParent(), nullptr);
    Selection onlyLocked(&s.d.doc);
    onlyLocked.Add(s.b);
    EXPECT_FALSE(SelectEdits::DeleteSelection(onlyLocked));
    EXPECT_EQ(s.d.Stack().GetSize(), 0);
}

TEST(SelectEdits, AnObjectThatMayNotGoStaysAndOneThatKeepsItsAspectGrowsInProportion)
{
    EditScene s;
    auto* pinned = vt::test::AddKind<vt::test::PinnedShape>(s.Page(0), CRect(100000, 300000, 200000, 360000));
    s.selection.Add(pinned);
    ASSERT_TRUE(SelectEdits::DeleteSelection(s.selection));
    EXPECT_EQ(s.a->GetParent(), nullptr);
    EXPECT_NE(pinned->GetParent(), nullptr);

    auto* kept = vt::test::AddKind<vt::test::ProportionalShape>(s.Page(0), CRect(100000, 400000, 200000, 450000));
    Selection one(&s.d.doc);
    one.Add(kept);
    const CRect before = kept->GetSpreadBounds();
    ASSERT_TRUE(SelectEdits::NudgeResize(one, true, 4, 750, false, 0, 0));
    const CRect after = kept->GetSpreadBounds();
    EXPECT_NEAR(after.Width() - before.Width(), 3000, 2);
    EXPECT_NEAR(double(after.Width()) / after.Height(), double(before.Width()) / before.Height(), 0.01);
}

TEST(SelectEdits, DoubleClickTakesARotationOffAndPutsItBack)
{
    EditScene s;
    double remembered = 0;
    EXPECT_FALSE(SelectEdits::ToggleRotation(s.selection, remembered)) << "nothing to take off yet";
    const CPoint c = s.a0.CenterPoint();
    O2DLtGeneral turn = O2DLtTranslate(-c.x, -c.y);
    turn.Combine(O2DLtRotate(std::numbers::pi / 6));
    turn.Combine(O2DLtTranslate(c.x, c.y));
    TransformInSpread(*s.a, turn);
    const auto degrees = [&s] { return s.a->GetTotalTransform().GetRotation().GetDeg(); };
    ASSERT_NEAR(degrees(), 3000, 1);
    ASSERT_TRUE(SelectEdits::ToggleRotation(s.selection, remembered));
    EXPECT_NEAR(degrees(), 0, 1);
    ASSERT_TRUE(SelectEdits::ToggleRotation(s.selection, remembered));
    EXPECT_NEAR(degrees(), 3000, 1);
    EXPECT_EQ(s.d.Stack().GetSize(), 2);
}

TEST(SelectEdits, SimilarObjectsAreOfTheSameClassOnUsableLayers)
{
    EditScene s;
    QuickShape* onOtherPage = s.d.AddShape(1, CRect(0, 0, 1000, 1000));
    const auto found = SelectEdits::FindSimilar(s.a, true, true, s.selection);
    EXPECT_EQ(found, (std::vector<DrawObject*>{s.a, s.b})) << "the object's own spread only";
    EXPECT_EQ(SelectEdits::FindSimilar(s.a, true, false, s.selection), (std::vector<DrawObject*>{s.b}));
    s.Page(0)->GetTopLayer()->GetInfo()->SetLocked(true);
    EXPECT_TRUE(SelectEdits::FindSimilar(s.a, true, true, s.selection).empty());
    (void)onOtherPage;
}

TEST(SelectEdits, ZoomRectCentresOnTheSmallerAxes)
{
    const CRect view(0, 0, 1000, 1000);
    EXPECT_EQ(SelectEdits::CentreOn(view, CRect(5000, 5000, 5200, 5400)), CRect(4600, 4700, 5600, 5700));
    EXPECT_EQ(SelectEdits::CentreOn(view, CRect(5000, 5000, 7000, 5400)), CRect(0, 4700, 1000, 5700));
}

} // namespace
