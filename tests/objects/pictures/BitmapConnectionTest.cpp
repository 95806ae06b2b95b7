#include "PictureTestSupport.h"

#include "objects/PictureObject.h"
#include "objects/pictures/BitmapConnection.h"
#include "objects/pictures/BitmapObject.h"
#include "web/export/resources/ResourceManager.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

TEST(BitmapConnection, ADeletedPicturesImageLeavesTheListUntilUndoWhenNoOneElseUsesIt)
{
    RegisterPictureTestClasses();
    ResourceManager manager;
    Kernel::CPtr<BitmapResource> image = QuadrantBitmap();
    ASSERT_TRUE(manager.AddResource(image.get()));
    PictureObject page;
    auto* picture = new BitmapObject(image.get());
    page.AppendChild(picture);
    image.reset(); // the list and the picture hold it now

    std::unique_ptr<TreeConnection> record = picture->Disconnect();
    ASSERT_TRUE(dynamic_cast<BitmapConnection*>(record.get()));
    EXPECT_EQ(picture->GetParent(), nullptr);
    EXPECT_EQ(manager.GetCount(), 0);
    EXPECT_FALSE(record->IsUnchanged());

    record->Restore();
    EXPECT_EQ(picture->GetParent(), &page);
    ASSERT_EQ(manager.GetCount(), 1);
    EXPECT_EQ(manager.GetAt(0), picture->GetBitmapResource());
    EXPECT_EQ(picture->GetBitmapResource()->GetManager(), &manager);

    // Taken out again (redo), then deleted for good: the image goes with it.
    record->Capture();
    EXPECT_EQ(manager.GetCount(), 0);
    record->DeleteObject();
    EXPECT_EQ(manager.GetCount(), 0);
}

TEST(BitmapConnection, AnImageAnotherPictureShowsStaysListed)
{
    RegisterPictureTestClasses();
    ResourceManager manager;
    Kernel::CPtr<BitmapResource> image = QuadrantBitmap();
    manager.AddResource(image.get());
    PictureObject page;
    auto* first = new BitmapObject(image.get());
    page.AppendChild(first);
    BitmapObject second(image.get());
    image.reset();

    std::unique_ptr<TreeConnection> record = first->Disconnect();
    EXPECT_EQ(manager.GetCount(), 1);
    record->Restore();
    EXPECT_EQ(manager.GetCount(), 1);
    EXPECT_TRUE(record->IsUnchanged());

    // A picture without a listed image behaves as any object.
    auto* unlisted = new BitmapObject(QuadrantBitmap().get());
    page.AppendChild(unlisted);
    std::unique_ptr<TreeConnection> plain = unlisted->Disconnect();
    EXPECT_FALSE(static_cast<BitmapConnection&>(*plain).HoldsResourceAside());
    plain->Restore();
    EXPECT_EQ(unlisted->GetParent(), &page);
    EXPECT_EQ(manager.GetCount(), 1);
}
