// Crop edits: the crop outline set and given back, the content panned
// under a crop that stays put on the page, and the crop's feather.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "commands/objects/CropCmd.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

O2DPolyCurve Rect(const CRect& r)
{
    O2DPolyCurve curve;
    curve.AddRect(r);
    return curve;
}

// The clip curve's box on the page.
CRect ClipOnPage(DrawObject* o)
{
    return o->GetTotalTransform().Applied(o->GetClipArea().GetBBox()).Normalized();
}

} // namespace

TEST(CropCommands, ASquareCropIsSetAndGivenBack)
{
    CmdDoc d(1);
    QuickShape* shape = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
    const std::string before = d.Saved();
    Selection one = d.Select({shape});
    auto* crop = new CropCmd(0, Rect(CRect(2000, 2000, 12000, 9000)), 0);
    EXPECT_EQ(crop->GetDescription(0), L"Square Crop");
    d.Run(Kernel::CPtr<SelectionCmd>(crop), one);
    vt::test::UndoRedoTwice(
        d, before, d.Saved(), [&] { EXPECT_EQ(shape->GetClipArea().GetBBox(), CRect(2000, 2000, 12000, 9000)); },
        [&] { EXPECT_FALSE(shape->GetClipArea().HasPoints()); });
}

TEST(CropCommands, PannedContentLeavesTheCropWhereItWasOnThePage)
{
    CmdDoc d(1);
    QuickShape* shape = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
    const O2DPolyCurve clip = Rect(CRect(2000, 2000, 12000, 9000));
    shape->SetClipArea(clip, true);
    const CRect fixed = ClipOnPage(shape);
    // The pan tool moves the object (its crop goes with it) ...
    const O2DLtTranslate move(3000, -1500);
    shape->Transform(move);
    const CRect moved = ClipOnPage(shape);
    ASSERT_NE(moved, fixed);
    // ... and the command puts the crop back in place.
    Selection one = d.Select({shape});
    auto* pan = new CropCmd(CropCmd::kPan, clip, O2DLtGeneral(move), 0);
    EXPECT_EQ(pan->GetDescription(0), L"Pan Cropped Object");
    d.Run(Kernel::CPtr<SelectionCmd>(pan), one);
    EXPECT_EQ(ClipOnPage(shape), fixed);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(ClipOnPage(shape), moved);
        ASSERT_TRUE(d.Stack().Redo());
        EXPECT_EQ(ClipOnPage(shape), fixed);
    }
}

TEST(CropCommands, AFeatherIsSetEvenWithoutACrop)
{
    CmdDoc d(1);
    QuickShape* shape = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
    const std::string before = d.Saved();
    Selection one = d.Select({shape});
    d.Run(Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::kFeather, 800)), one);
    vt::test::UndoRedoTwice(
        d, before, d.Saved(), [&] { EXPECT_EQ(shape->GetClipFeather(), 800); },
        [&] { EXPECT_EQ(shape->GetClipFeather(), 0); });
}
