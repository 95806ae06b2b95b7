// Turning a bitmap resource turns the boxes of the pictures that show it,
// as one undo step; a resource that cannot turn changes nothing. The
// colour-profile switch of a resource reaches every picture that shows it.
#include "../SameSaved.h"
#include "TestBitmap.h"

#include "commands/objects/ImageAutoFlowVisitor.h"
#include "commands/objects/ResourceNormalizeCmd.h"
#include "commands/objects/ResourceRotateCmd.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/pictures/BitmapResource.h"

#include <gtest/gtest.h>

using vt::test::Bitmap;
using vt::test::CmdDoc;

namespace {

BitmapObject* Show(CmdDoc& d, OrvelGDI::BitmapResource* resource, int x)
{
    auto* picture = new BitmapObject(resource);
    d.PageSpread(0)->GetTopLayer()->AppendChild(picture);
    picture->RecalcBounds();
    picture->Transform(O2DLtTranslate(x, 1000));
    return picture;
}

} // namespace

TEST(ResourceRotate, EveryPictureOfTheResourceTurnsWithIt)
{
    RegisterPictureClasses();
    CmdDoc d(1);
    Kernel::CPtr<OrvelGDI::BitmapResource> turned = Bitmap(40, 20);
    Kernel::CPtr<OrvelGDI::BitmapResource> other = Bitmap(40, 20);
    BitmapObject* p = Show(d, turned.get(), 0);
    BitmapObject* q = Show(d, turned.get(), 100000);
    BitmapObject* r = Show(d, other.get(), 200000);
    const CRect p0 = p->GetSpreadBounds(), r0 = r->GetSpreadBounds();
    // A walk of the document makes the pasteboard and typed spreads it
    // lacks; an open site has them.
    ImageAutoFlowVisitor().VisitDocument(&d.doc);
    const std::string before = d.Saved();
    d.Run(Kernel::CPtr<DocumentCmd>(new ResourceRotateCmd(&d.doc, turned.get(), true)));
    const std::string after = d.Saved();
    const auto check = [&] {
        EXPECT_EQ(turned->GetOriginalSize(), (Kernel::PixelSize{20, 40}));
        for (BitmapObject* o : {p, q}) {
            EXPECT_NEAR(o->GetSpreadBounds().Width(), p0.Height(), 2);
            EXPECT_NEAR(o->GetSpreadBounds().Height(), p0.Width(), 2);
        }
        EXPECT_EQ(p->GetSpreadBounds().TopLeft(), p0.TopLeft()) << "the corner stays";
        EXPECT_EQ(r->GetSpreadBounds(), r0);
    };
    check();
    ASSERT_EQ(d.Stack().GetSize(), 1);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(turned->GetOriginalSize(), (Kernel::PixelSize{40, 20}));
        EXPECT_EQ(p->GetSpreadBounds(), p0);
        EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before)) << "undo, round " << round;
        ASSERT_TRUE(d.Stack().Redo());
        check();
        EXPECT_TRUE(vt::test::SameSaved(d.Saved(), after)) << "redo, round " << round;
    }
}

TEST(ResourceRotate, AResourceThatCannotTurnChangesNothing)
{
    RegisterPictureClasses();
    CmdDoc d(1);
    Kernel::CPtr<OrvelGDI::BitmapResource> missing(new OrvelGDI::BitmapResource);
    missing->SetFileName("/nonexistent/folder/photo.png");
    BitmapObject* p = Show(d, missing.get(), 0);
    const CRect p0 = p->GetSpreadBounds();
    const std::string before = d.Saved();
    d.Run(Kernel::CPtr<DocumentCmd>(new ResourceRotateCmd(&d.doc, missing.get(), true)));
    EXPECT_EQ(p->GetSpreadBounds(), p0);
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
}

TEST(ResourceNormalize, TheProfileSwitchFlipsAndEveryPictureOfTheResourceIsTold)
{
    RegisterPictureClasses();
    CmdDoc d(1);
    Kernel::CPtr<OrvelGDI::BitmapResource> shared = Bitmap(8, 8);
    Kernel::CPtr<OrvelGDI::BitmapResource> other = Bitmap(8, 8);
    Show(d, shared.get(), 0);
    Show(d, shared.get(), 50000);
    Show(d, other.get(), 100000);
    const bool was = shared->GetIgnoreICCProfile();
    d.log.Take();
    d.Run(Kernel::CPtr<DocumentCmd>(new ResourceNormalizeCmd(&d.doc, shared.get(), was)));
    EXPECT_EQ(shared->GetIgnoreICCProfile(), !was);
    EXPECT_EQ(other->GetIgnoreICCProfile(), was);
    EXPECT_EQ(d.log.Count(8), 2) << "one notice per picture of the resource";
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(shared->GetIgnoreICCProfile(), was);
        ASSERT_TRUE(d.Stack().Redo());
        EXPECT_EQ(shared->GetIgnoreICCProfile(), !was);
    }
}
