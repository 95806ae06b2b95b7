#include "web/export/resources/AnimatedGIFResource.h"

#include "platform/graphics/pictures/GifCodec.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(AnimatedGIFResource, ShowsItsFirstFrameAndRefusesOtherData)
{
    OrvelGDI::CLtBitmap frame;
    ASSERT_TRUE(frame.Create(6, 4, 24));
    vt::test::TempDir dir;
    const auto gif = dir.Path() / "spin.gif";
    const auto text = dir.Path() / "spin.txt";
    vt::test::WriteFileBytes(gif, OrvelGDI::GifCodec::Write(frame));
    vt::test::WriteFileBytes(text, "GIF? no");

    Kernel::CPtr<AnimatedGIFResource> resource(new AnimatedGIFResource);
    ASSERT_TRUE(resource->Create(gif, false));
    ASSERT_TRUE(resource->CreatePreview());
    EXPECT_EQ(resource->GetPixelSize(), CSize(6, 4));
    EXPECT_EQ(resource->GetNaturalSize(), CSize(6 * 750, 4 * 750));

    Kernel::CPtr<AnimatedGIFResource> other(new AnimatedGIFResource);
    ASSERT_TRUE(other->Create(text, true));
    EXPECT_FALSE(other->CreatePreview());
    EXPECT_EQ(other->GetPreviewBitmap(), nullptr);
    EXPECT_EQ(other->GetPixelSize(), CSize(0, 0));
}
