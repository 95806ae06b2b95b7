#include "web/site/resources/ObjectResourceHelper.h"

#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/HotSpot.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "web/export/resources/FileResource.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

Kernel::CPtr<OrvelGDI::BitmapResource> Picture(int width, int height)
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(width, height, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    return resource;
}

TEST(ObjectResourceHelper, PicturesMeasureInDocumentUnitsAndPixels)
{
    Kernel::CPtr<OrvelGDI::BitmapResource> picture = Picture(960, 480);
    CSize size;
    ASSERT_TRUE(ObjectResourceHelper::GetResourceSize(picture.get(), false, size));
    EXPECT_EQ(size.cx, 720000);
    EXPECT_EQ(size.cy, 360000);
    int32_t width = 0, height = 0;
    ASSERT_TRUE(ObjectResourceHelper::GetResourcePixelSize(picture.get(), width, height));
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 480);

    BitmapObject object(picture.get());
    EXPECT_EQ(ObjectResourceHelper::GetResource(&object), picture.get());
    ASSERT_TRUE(ObjectResourceHelper::GetObjectResourcePixelSize(&object, size));
    EXPECT_EQ(size.cx, 960);
    EXPECT_EQ(size.cy, 480);

    // Objects without a picture and resources of other kinds have no size.
    HotSpot spot;
    EXPECT_EQ(ObjectResourceHelper::GetResource(&spot), nullptr);
    EXPECT_FALSE(ObjectResourceHelper::GetObjectResourcePixelSize(&spot, size));
    FileResource file;
    EXPECT_FALSE(ObjectResourceHelper::GetResourceSize(&file, false, size));
    EXPECT_EQ(size.cx, 0);
    EXPECT_FALSE(ObjectResourceHelper::GetResourceSize(nullptr, true, size));
}

TEST(ObjectResourceHelper, AFileIsAvailableWhenItExistsOrIsTheResourcesOwn)
{
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir / "here.mp3", "x");
    FileResource linked;
    linked.SetFileName(dir / "gone.mp3");
    EXPECT_TRUE(ObjectResourceHelper::IsResourceFileAvailable({}, false, nullptr));
    EXPECT_TRUE(ObjectResourceHelper::IsResourceFileAvailable(dir / "here.mp3", false, nullptr));
    EXPECT_FALSE(ObjectResourceHelper::IsResourceFileAvailable(dir / "gone.mp3", false, nullptr));
    EXPECT_TRUE(ObjectResourceHelper::IsResourceFileAvailable(dir / "gone.mp3", false, &linked));
    EXPECT_FALSE(ObjectResourceHelper::IsResourceFileAvailable(dir / "gone.mp3", true, &linked))
        << "the embedding must match";
}

} // namespace
