#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "render/KendrelVectorRC.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace OrvelGDI;

namespace {

const CFillBitmap* PictureFill(const CVectorRC::Record& record)
{
    return record.brush ? dynamic_cast<const CFillBitmap*>(&record.brush->GetFill()) : nullptr;
}

// 20 x 20 pixels whose middle 10 x 10 show and whose border is transparent,
// through a transparent palette entry or through alpha.
CLtBitmap FramedPicture(int bpp)
{
    CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(20, 20, bpp));
    for (int y = 5; y < 15; ++y) {
        uint8_t* row = bitmap.GetRow(y);
        if (bpp == 8)
            std::memset(row + 5, 7, 10);
        else
            std::memset(row + 5 * 4, 0xFF, 10 * 4);
    }
    if (bpp == 8)
        bitmap.SetTransparencyIndex(0);
    return bitmap;
}

} // namespace

TEST(KendrelVectorRC, AnOpaquePictureIsItsRectangleFilledWithOneTileOfIt)
{
    KendrelVectorRC rc;
    CLtBitmap picture;
    ASSERT_TRUE(picture.Create(10, 5, 24));
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0x123456))));
    rc.DrawBitmap(picture, 0, 0, 100, 50);
    // The brush that was current is current again.
    ASSERT_NE(rc.CurrentBrush(), nullptr);
    EXPECT_NE(dynamic_cast<const CFillSolid*>(&rc.CurrentBrush()->GetFill()), nullptr);

    ASSERT_EQ(rc.GetRecords().size(), 1u);
    const auto& record = rc.GetRecords()[0];
    EXPECT_EQ(record.curve.GetBBox(), CRect(0, 0, 100, 50));
    const CFillBitmap* fill = PictureFill(record);
    ASSERT_NE(fill, nullptr);
    ASSERT_EQ(fill->GetControlCount(), 3u);
    EXPECT_EQ(fill->GetControl(0), (O2DDblPoint{50, 25}));
    EXPECT_EQ(fill->GetControl(1), (O2DDblPoint{100, 25}));
    EXPECT_EQ(fill->GetControl(2), (O2DDblPoint{50, 0}));
    EXPECT_EQ(fill->GetBitmap()->GetBitsPerPixel(), 24);
    EXPECT_EQ(record.brush->GetTransparency(), nullptr);
}

TEST(KendrelVectorRC, TheFillHoldsADepthItDrawsFromAndThePictureStaysAsItWas)
{
    for (const auto& [bpp, filled] : {std::pair{4, 8}, {1, 8}, {16, 24}, {48, 32}, {8, 8}, {32, 32}}) {
        KendrelVectorRC rc;
        CLtBitmap picture;
        ASSERT_TRUE(picture.Create(4, 4, bpp)) << bpp;
        if (picture.HasAlphaChannel())
            picture.Clear(0, 255); // opaque: a cleared picture would have no visible shape
        rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
        rc.DrawBitmap(picture, 0, 0, 400, 400);
        ASSERT_EQ(rc.GetRecords().size(), 1u) << bpp;
        const CFillBitmap* fill = PictureFill(rc.GetRecords()[0]);
        ASSERT_NE(fill, nullptr) << bpp;
        EXPECT_EQ(fill->GetBitmap()->GetBitsPerPixel(), filled) << bpp;
        EXPECT_EQ(picture.GetBitsPerPixel(), bpp);
    }
}

TEST(KendrelVectorRC, APictureWithTransparentPartsIsCutToItsVisibleOutline)
{
    for (const int bpp : {8, 32}) {
        KendrelVectorRC rc;
        const CLtBitmap picture = FramedPicture(bpp);
        CTransparencyFlat half(128);
        rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0)), &half));
        rc.DrawBitmap(picture, 0, 0, 2000, 2000);
        ASSERT_EQ(rc.GetRecords().size(), 1u) << bpp;
        const auto& record = rc.GetRecords()[0];
        // 100 units a pixel: the visible middle, not the whole rectangle.
        EXPECT_EQ(record.curve.GetBBox(), CRect(500, 500, 1500, 1500)) << bpp;
        const CFillBitmap* fill = PictureFill(record);
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->GetBitmap()->GetBitsPerPixel(), 32) << "a transparent palette picture is filled in full colour";
        ASSERT_NE(record.brush->GetTransparency(), nullptr) << "the brush's transparency goes with the picture";
    }
}

TEST(KendrelVectorRC, WithoutAFillOrWhenAskedForBoxesThePictureIsAnUnfilledBox)
{
    CLtBitmap picture;
    ASSERT_TRUE(picture.Create(10, 10, 24));
    {
        KendrelVectorRC rc; // no brush
        rc.DrawBitmap(picture, 0, 0, 100, 100);
        ASSERT_EQ(rc.GetRecords().size(), 1u);
        EXPECT_EQ(PictureFill(rc.GetRecords()[0]), nullptr);
        EXPECT_EQ(rc.GetRecords()[0].curve.GetBBox(), CRect(0, 0, 100, 100));
    }
    {
        KendrelVectorRC rc;
        rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
        rc.SetPictureMode(KendrelVectorRC::kPictureModeBoxes);
        rc.DrawBitmap(picture, 0, 0, 100, 100);
        ASSERT_EQ(rc.GetRecords().size(), 1u);
        EXPECT_EQ(PictureFill(rc.GetRecords()[0]), nullptr);
    }
    {
        KendrelVectorRC rc;
        rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
        rc.AbortDraw();
        rc.DrawBitmap(picture, 0, 0, 100, 100);
        EXPECT_TRUE(rc.GetRecords().empty()) << "neither a shape nor a box";
    }
}
