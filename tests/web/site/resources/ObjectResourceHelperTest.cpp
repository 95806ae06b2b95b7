#include "web/site/resources/ObjectResourceHelper.h"

#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/HotSpot.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CAlphaBitmapRC.h"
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

// A 40 x 40 pixel drawing at 96 per inch, on white.
struct Canvas {
    OrvelGDI::CAlphaBitmapRC rc{40, 40};
    explicit Canvas(int drawMode)
    {
        rc.Clear(0xFFFFFFFF);
        rc.SetViewTransform(O2DLtGeneral(1.0 / 750, 0, 0, 0, 1.0 / 750, 0));
        rc.SetDrawMode(drawMode);
    }
    int NonWhitePixels()
    {
        int count = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                count += rc.GetPixel(x, y) != 0xFFFFFFFF;
        return count;
    }
};

TEST(ObjectResourceHelper, ResourcesDrawAsThemselvesAndMissingOnesAsAPictureBoxWhereTheModeShowsOne)
{
    OrvelGDI::CLtBitmap red;
    ASSERT_TRUE(red.Create(4, 4, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = red.GetRow(y) + 3 * x;
            p[0] = 255;
            p[1] = p[2] = 0;
        }
    Kernel::CPtr<OrvelGDI::BitmapResource> picture(new OrvelGDI::BitmapResource);
    ASSERT_TRUE(picture->CreateFromBitmap(red));
    const CRect box(0, 0, 30000, 30000); // 40 pixels
    Canvas drawn(2);
    ObjectResourceHelper::DrawResource(drawn.rc, picture.get(), box);
    EXPECT_EQ(drawn.rc.GetPixel(20, 20), 0xFFFF0000u);

    struct Case {
        int drawMode;
        bool boxDrawn;
    };
    for (const Case c : {Case{2, true}, Case{6, true}, Case{3, false}, Case{7, false}}) {
        Canvas missing(c.drawMode);
        ObjectResourceHelper::DrawResource(missing.rc, nullptr, box, L"lost.png");
        EXPECT_EQ(missing.NonWhitePixels() > 0, c.boxDrawn) << "draw mode " << c.drawMode;
    }
    // A resource of a kind that is not a picture draws nothing.
    FileResource file;
    Canvas other(2);
    ObjectResourceHelper::DrawResource(other.rc, &file, box);
    EXPECT_EQ(other.NonWhitePixels(), 0);
}

TEST(ObjectResourceHelper, PreviewBitmapsComeInAShownDepthAndLeaveTheResourceAsItWas)
{
    Kernel::CPtr<OrvelGDI::BitmapResource> picture = Picture(6, 3);
    Kernel::CPtr<OrvelGDI::CLtBitmap> preview = ObjectResourceHelper::GetResourceBitmap(picture.get(), true);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetWidth(), 6);
    const int depth = preview->GetBitsPerPixel();
    EXPECT_TRUE(depth == 8 || depth == 24 || depth == 32) << depth;

    OrvelGDI::CLtBitmap mono;
    ASSERT_TRUE(mono.Create(16, 2, 1));
    Kernel::CPtr<OrvelGDI::BitmapResource> twoColours(new OrvelGDI::BitmapResource);
    ASSERT_TRUE(twoColours->CreateFromBitmap(mono));
    const int stored = ObjectResourceHelper::GetResourceBitmap(twoColours.get(), false)->GetBitsPerPixel();
    preview = ObjectResourceHelper::GetResourceBitmap(twoColours.get(), true);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetBitsPerPixel(), stored < 8 ? 8 : stored);
    EXPECT_EQ(ObjectResourceHelper::GetResourceBitmap(twoColours.get(), false)->GetBitsPerPixel(), stored);

    FileResource file;
    EXPECT_FALSE(ObjectResourceHelper::GetResourceBitmap(&file, true));
    EXPECT_FALSE(ObjectResourceHelper::GetResourceBitmap(nullptr, true));
    EXPECT_FALSE(ObjectResourceHelper::CreateResourcePreview(picture.get())) << "only EPS and animated GIFs";
}

} // namespace
