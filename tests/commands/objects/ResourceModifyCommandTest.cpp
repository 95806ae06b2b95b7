// A picture switched to another resource, undone and redone.
#include "../SameSaved.h"
#include "TestBitmap.h"

#include "commands/CmdHints.h"
#include "commands/objects/ResourceModifyCmd.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"

#include <gtest/gtest.h>

using vt::test::Bitmap;
using vt::test::CmdDoc;

namespace {

struct ResourceScene {
    ResourceScene()
    {
        RegisterPictureClasses();
        d.PageSpread(0)->GetTopLayer()->AppendChild(picture);
        picture->RecalcBounds();
    }
    CmdDoc d{1};
    Kernel::CPtr<OrvelGDI::BitmapResource> oldImage = Bitmap(16, 16);
    Kernel::CPtr<OrvelGDI::BitmapResource> newImage = Bitmap(8, 8);
    BitmapObject* picture = new BitmapObject(oldImage.get());
};

} // namespace

TEST(ResourceModifyCommand, ThePictureShowsTheNewResourceAndUndoGivesTheOldBack)
{
    ResourceScene s;
    s.d.log.Take();
    s.d.Run(Kernel::CPtr<DocumentCmd>(new ResourceModifyCmd(&s.d.doc, s.picture, s.oldImage.get(), s.newImage.get())));
    EXPECT_EQ(s.picture->GetResource(), s.newImage.get());
    const std::vector<int> hints = s.d.log.Take();
    EXPECT_EQ(std::count(hints.begin(), hints.end(), int(CmdHint::kHideFeedback)), 1);
    EXPECT_EQ(std::count(hints.begin(), hints.end(), int(CmdHint::kShowFeedback)), 1);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.picture->GetResource(), s.oldImage.get());
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_EQ(s.picture->GetResource(), s.newImage.get());
    }
}

// A command whose old resource is not the one shown (the picture changed
// since) leaves the picture alone, done or undone.
TEST(ResourceModifyCommand, APictureShowingAnotherResourceIsLeftAlone)
{
    ResourceScene s;
    Kernel::CPtr<OrvelGDI::BitmapResource> other = Bitmap(4, 4);
    const std::string before = s.d.Saved();
    s.d.Run(Kernel::CPtr<DocumentCmd>(new ResourceModifyCmd(&s.d.doc, s.picture, other.get(), s.newImage.get())));
    EXPECT_EQ(s.picture->GetResource(), s.oldImage.get());
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.picture->GetResource(), s.oldImage.get());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
}
