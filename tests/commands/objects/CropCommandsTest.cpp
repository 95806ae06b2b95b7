// Crop edits: the crop outline set and given back, the content panned
// under a crop that stays put on the page, and the crop's feather.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "TestBitmap.h"

#include "commands/objects/CropCmd.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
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

TEST(CropCommands, APicturesFitFlagsFollowTheNewCropAndComeBackOnUndo)
{
    RegisterPictureClasses();
    // A 200 x 100 pixel image at 100 units a pixel: 20000 x 10000.
    const struct {
        CRect crop;
        bool stretch, minimum, maximum;
    } rows[] = {
        {CRect(0, 0, 20000, 10000), true, false, false}, // the image fills the frame exactly
        {CRect(0, 0, 10000, 10000), false, false, true}, // it covers the frame
        {CRect(0, 0, 20000, 40000), false, true, false}, // it fits inside
        {CRect(0, 0, 15000, 12000), false, false, false},
    };
    for (const auto& row : rows) {
        CmdDoc d(1);
        Kernel::CPtr<OrvelGDI::BitmapResource> bitmap = vt::test::Bitmap(200, 100);
        auto* picture = new BitmapObject(bitmap.get());
        picture->SetScale(O2DLtScale(100, 100));
        picture->SetNoScale(true);
        picture->SetFrameAlignment(4);
        d.PageSpread(0)->GetTopLayer()->AppendChild(picture);
        const std::string before = d.Saved();
        Selection one = d.Select({picture});
        d.Run(Kernel::CPtr<SelectionCmd>(new CropCmd(0, Rect(row.crop), 0)), one);
        auto done = [&] {
            EXPECT_EQ(picture->GetStretchToFit(), row.stretch) << row.crop.right;
            EXPECT_EQ(picture->GetScaleToFitMin(), row.minimum) << row.crop.right;
            EXPECT_EQ(picture->GetScaleToFitMax(), row.maximum) << row.crop.right;
            EXPECT_FALSE(picture->GetNoScale());
            EXPECT_EQ(picture->GetFrameAlignment(), -1);
        };
        done();
        vt::test::UndoRedoTwice(d, before, d.Saved(), done, [&] {
            EXPECT_TRUE(picture->GetNoScale());
            EXPECT_EQ(picture->GetFrameAlignment(), 4);
        });
    }
}
