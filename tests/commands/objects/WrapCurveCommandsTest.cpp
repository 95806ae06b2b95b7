// Wrap outline edits: a node edit exchanges the wrap curve (and the clip of
// an object that crops to its wrap); a pan keeps the wrap curve where it was
// on the page, on every redo alike.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "commands/objects/WrapCmd.h"
#include "objects/WrapOutline.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

O2DPolyCurve Box(const CRect& r)
{
    O2DPolyCurve curve;
    curve.AddRect(r);
    return curve;
}

CRect WrapOnPage(DrawObject* o)
{
    return o->GetTotalTransform().Applied(o->GetWrapOutline().GetOutline().GetBBox()).Normalized();
}

} // namespace

TEST(WrapCurveCommands, ANodeEditSetsTheWrapCurveAndTheClipOfAnObjectCroppedToIt)
{
    for (bool crop : {false, true}) {
        SCOPED_TRACE(crop ? "crops to its wrap" : "plain");
        CmdDoc d(1);
        QuickShape* shape = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
        shape->SetCropToWrap(crop);
        const std::string before = d.Saved();
        Selection one = d.Select({shape});
        d.Run(Kernel::CPtr<SelectionCmd>(new WrapCmd(PolyCurveCmd::kMoveNodes, Box(CRect(-500, -500, 9000, 7000)))),
              one);
        auto done = [&] {
            EXPECT_EQ(shape->GetWrapOutline().GetOutline().GetBBox(), CRect(-500, -500, 9000, 7000));
            EXPECT_TRUE(shape->IsCustomWrapOutline());
            EXPECT_EQ(shape->GetClipArea().HasPoints(), crop);
        };
        done();
        vt::test::UndoRedoTwice(d, before, d.Saved(), done, [&] {
            EXPECT_NE(shape->GetWrapOutline().GetOutline().GetBBox(), CRect(-500, -500, 9000, 7000));
        });
    }
}

TEST(WrapCurveCommands, APanLeavesTheWrapCurveWhereItWasOnThePageOnEveryRedo)
{
    CmdDoc d(1);
    QuickShape* shape = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
    const O2DPolyCurve wrap = Box(CRect(1000, 1000, 12000, 9000));
    WrapOutline outline = shape->GetWrapOutline();
    outline.GetOutline() = wrap;
    shape->SetWrapOutline(outline);
    shape->SetCustomWrapOutline(true);
    const CRect fixed = WrapOnPage(shape);
    // The tool pans the object (its wrap goes with it) ...
    const O2DLtTranslate move(2500, -1000);
    shape->Transform(move);
    const CRect moved = WrapOnPage(shape);
    ASSERT_NE(moved, fixed);
    // ... and the command puts the wrap curve back in place.
    auto* pan = new WrapCmd(WrapCmd::kPan, wrap, O2DLtGeneral(move));
    EXPECT_EQ(pan->GetDescription(0), L"Pan Curve Nodes");
    Selection one = d.Select({shape});
    d.Run(Kernel::CPtr<SelectionCmd>(pan), one);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(WrapOnPage(shape), fixed) << "round " << round;
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(WrapOnPage(shape), moved);
        ASSERT_TRUE(d.Stack().Redo());
    }
}
