#include "document/Page.h"
#include "platform/geometry/O2DLtRotate.h"
#include "tools/select/SelectHitTest.h"
#include "tools/select/SelectKinds.h"
#include "tools/select/SelectScene.h"

#include "commands/objects/TransformSelectionCmd.h"

#include <gtest/gtest.h>

#include <numbers>

using vt::test::SelectScene;
namespace H = SelectHit;

namespace {

struct HitScene : SelectScene {
    Selection selection{&d.doc};
    SelectHitTest::Result At(CPoint spreadPoint, double upp = 1000, bool alt = false, bool centreShown = false)
    {
        SelectHitTest::Options o;
        o.unitsPerPixel = upp;
        o.altHeld = alt;
        o.rotationCentreShown = centreShown;
        SelectHitTest test(selection, engine, o);
        return test.Classify(On(0, spreadPoint));
    }
};

// Shape a spans 100000..200000 by 100000..160000 on the first page.
TEST(SelectHitTest, ClassifiesEachPartOfASingleSelection)
{
    HitScene s;
    s.selection.Add(s.a);
    struct Case {
        const char* what;
        CPoint p;
        double upp;
        int kind;
        int handle;
    };
    const Case cases[] = {
        {"top-left handle", {99000, 99000}, 1000, H::kResizeHandle, 0},
        {"top-middle handle", {150000, 99000}, 1000, H::kResizeHandle, 1},
        {"right-middle handle", {204000, 130000}, 1000, H::kResizeHandle, 3},
        {"rotation zone round a corner", {99000, 85000}, 1000, H::kRotateHandle, 0},
        {"move tab", {85000, 85000}, 1000, H::kMoveEdge, -1},
        {"rotation handle", {150000, 77001}, 1000, H::kRotateHandle, -1},
        {"outline band", {130000, 165000}, 1000, H::kMoveEdge, -1},
        {"body", {130000, 130000}, 1000, H::kObjectBody, -1},
        {"handle at 100 %", {99500, 95000}, 1000, H::kResizeHandle, 0},
        {"same spot is a rotation zone at 400 %", {99500, 95000}, 250, H::kRotateHandle, 0},
        {"far away", {250000, 300000}, 1000, H::kNone, -1},
    };
    for (const Case& c : cases) {
        const auto r = s.At(c.p, c.upp);
        EXPECT_EQ(r.kind, c.kind) << c.what;
        if (c.handle >= 0) {
            EXPECT_EQ(r.handle, c.handle) << c.what;
        }
    }
    EXPECT_TRUE(s.At({99000, 85000}).overRotation);
    EXPECT_FALSE(s.At({99000, 99000}).overRotation);
}

TEST(SelectHitTest, AltTurnsResizeHandlesIntoRotation)
{
    HitScene s;
    s.selection.Add(s.a);
    EXPECT_EQ(s.At({99000, 99000}, 1000, true).kind, H::kRotateHandle);
    EXPECT_EQ(s.At({99000, 99000}, 1000, true).handle, 0);
}

TEST(SelectHitTest, RotationCentreOnlyWhileShownAndNeverWhenLocked)
{
    HitScene s;
    s.selection.Add(s.a);
    const CPoint centre = s.a->GetSpreadBounds().CenterPoint();
    EXPECT_EQ(s.At(centre).kind, H::kObjectBody);
    EXPECT_EQ(s.At(centre, 1000, false, true).kind, H::kRotationCentre);
    s.a->SetLocked(true);
    for (CPoint p : {centre, CPoint(99000, 99000), CPoint(85000, 85000), CPoint(130000, 165000)})
        EXPECT_EQ(s.At(p, 1000, false, true).kind, H::kLocked) << p.x << "," << p.y;
}

TEST(SelectHitTest, SelectionOnTwoSpreadsHasNoHandlesButItsObjectsMove)
{
    HitScene s;
    QuickShape* other = s.d.AddShape(1, CRect(100000, 100000, 200000, 160000));
    s.selection.Add(s.a);
    s.selection.Add(other);
    EXPECT_EQ(s.At({99000, 99000}).kind, H::kMoveEdge) << "the band, not a handle";
    EXPECT_EQ(s.At({85000, 85000}).kind, H::kNone) << "no move tab";
    EXPECT_EQ(s.At({150000, 77001}).kind, H::kNone) << "no rotation handle";
    EXPECT_EQ(s.At({130000, 130000}).kind, H::kObjectBody);
}

TEST(SelectHitTest, ATurnedObjectKeepsItsSideHandlesAloneButNotAmongOthers)
{
    HitScene s;
    s.selection.Add(s.a);
    const CPoint c = s.a->GetSpreadBounds().CenterPoint();
    O2DLtGeneral turn = O2DLtTranslate(-c.x, -c.y);
    turn.Combine(O2DLtRotate(std::numbers::pi / 6));
    turn.Combine(O2DLtTranslate(c.x, c.y));
    TransformInSpread(*s.a, turn);
    {
        // Alone, its handles sit on its own turned box and pull along its axes.
        SelectHitTest test(s.selection, s.engine, {});
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(test.AllowsHandle(i)) << i;
    }
    const CPoint corner = s.a->GetTotalTransform().Applied(s.a->GetBBox(true).TopLeft());
    auto r = s.At(corner + CPoint(0, -500));
    EXPECT_EQ(r.kind, H::kResizeHandle);
    EXPECT_EQ(r.handle, 0);
    // With an upright object the common box's sides would not pull straight.
    s.selection.Add(s.b);
    SelectHitTest both(s.selection, s.engine, {});
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(both.AllowsHandle(i), i % 2 == 0) << i;
}

TEST(SelectHitTest, HandleRulesFollowWhatTheSelectionMayResize)
{
    struct Case {
        bool width, height, rotated;
        const char* allowed; // handles 0..7
    };
    for (const Case c : {Case{true, true, false, "11111111"}, Case{true, false, false, "00010001"},
                         Case{false, true, false, "01000100"}, Case{true, true, true, "10101010"}}) {
        std::string got;
        for (int i = 0; i < 8; ++i)
            got += SelectHitTest::HandleAllowed(i, c.width, c.height, c.rotated) ? '1' : '0';
        EXPECT_EQ(got, c.allowed);
    }
}

TEST(SelectHitTest, EmptySelectionFindsOnlyThePageBand)
{
    HitScene s;
    const CRect margin = s.Page(0)->GetPage(0)->GetMarginRect();
    const CPoint left(margin.left + 500, (margin.top + margin.bottom) / 2);
    EXPECT_EQ(s.At({130000, 130000}).kind, H::kNone);
    const auto r = s.At(left);
    EXPECT_EQ(r.kind, H::kPageEdge);
    EXPECT_EQ(r.handle, 7);
    // Not while an object is highlighted under the pointer.
    SelectHitTest::Options o;
    o.hoverObject = s.a;
    EXPECT_EQ(SelectHitTest(s.selection, s.engine, o).Classify(s.On(0, left)).kind, H::kNone);
}

} // namespace

TEST(SelectHitTest, AnObjectThatMayNotMoveOffersNoMove)
{
    HitScene s;
    auto* pinned = vt::test::AddKind<vt::test::PinnedShape>(s.Page(0), CRect(100000, 300000, 200000, 360000));
    s.selection.Add(pinned);
    EXPECT_EQ(s.At({130000, 330000}).kind, H::kNone) << "body";
    EXPECT_EQ(s.At({130000, 365000}).kind, H::kNone) << "outline band";
    EXPECT_EQ(s.At({85000, 285000}).kind, H::kRotateHandle) << "no move tab over the rotation zone";
    EXPECT_EQ(s.At({99000, 299000}).kind, H::kResizeHandle) << "it may still be resized";
    // Among movable objects it holds the whole selection's move tab back.
    s.selection.Clear();
    s.selection.Add(s.a);
    EXPECT_EQ(s.At({85000, 85000}).kind, H::kMoveEdge);
    s.selection.Add(pinned);
    EXPECT_EQ(s.At({130000, 130000}).kind, H::kObjectBody) << "the movable one still moves";
}
