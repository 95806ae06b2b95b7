#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColourAttributes.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyAttributes.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/raster/CBrightnessContrastParams.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace OrvelGDI;

namespace {

constexpr COLORREF kRed = MakeRGB(255, 0, 0);
constexpr COLORREF kBlue = MakeRGB(0, 0, 255);
constexpr uint32_t kWhitePixel = 0xFFFFFFFFu;

// One device pixel per picture pixel, so no filtering blends neighbours.
std::unique_ptr<CAlphaBitmapRC> MakePictureRC()
{
    auto rc = std::make_unique<CAlphaBitmapRC>(4, 1);
    rc->SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    rc->Clear(kWhitePixel);
    return rc;
}

// Four pixels of a 24-bit picture: red, blue, red, white.
CLtBitmap RgbPicture()
{
    CLtBitmap b;
    EXPECT_TRUE(b.Create(4, 1, 24, CLtBitmap::kOrderBGR));
    const uint8_t bgr[12] = {0, 0, 255, 255, 0, 0, 0, 0, 255, 255, 255, 255};
    std::copy(std::begin(bgr), std::end(bgr), b.GetRow(0));
    return b;
}

} // namespace

TEST(TransparencyAttributes, SettersTestsAndEquality)
{
    CTransparencyAttributes a;
    EXPECT_FALSE(a.IsTransparent());
    a.SetTransparencyIndex(300);
    EXPECT_FALSE(a.IsTransparencyIndexBased());
    a.SetTransparencyIndex(4);
    EXPECT_TRUE(a.IsTransparent());
    EXPECT_FALSE(a.IsTransparencyColourBased());

    CTransparencyAttributes b;
    b.SetTransparencyColour(kRed);
    b.SetTransparencyColourBased(false);
    b.SetTransparencyIndex(4);
    EXPECT_EQ(a, b) << "a colour that is switched off does not count";
    b.SetTransparencyColourBased(true);
    EXPECT_NE(a, b);
    EXPECT_EQ(*b.Clone(), b);
    EXPECT_EQ(b.GetTransparencyColour(), kRed);
}

TEST(TransparencyAttributes, DropOnePictureColourWithoutTouchingThePicture)
{
    const CLtBitmap picture = RgbPicture();
    auto rc = MakePictureRC();
    CTransparencyAttributes red;
    red.SetTransparencyColour(kRed);
    rc->PushTransparencyAttributes(red);
    rc->DrawBitmap(picture, 0, 0, 4000, 1000);
    EXPECT_EQ(rc->GetPixel(0, 0), kWhitePixel);
    EXPECT_EQ(rc->GetPixel(1, 0), 0xFF0000FFu);
    EXPECT_EQ(rc->GetPixel(2, 0), kWhitePixel);

    // The colour compared is the picture's own, before a mapper changes it.
    CColourMapper mapper;
    mapper.Add(CRGBColour(kBlue), CRGBColour(kRed));
    rc->PushColourMapper(mapper);
    rc->Clear(0xFF000000u);
    rc->DrawBitmap(picture, 0, 0, 4000, 1000);
    EXPECT_EQ(rc->GetPixel(0, 0), 0xFF000000u);
    EXPECT_EQ(rc->GetPixel(1, 0), 0xFFFF0000u);
    rc->PopColourMapper();
    EXPECT_EQ(rc->GetPushDepth(), 1u);
    rc->PopTransparencyAttributes();
    EXPECT_THROW(rc->PopTransparencyAttributes(), std::logic_error);

    // After the pop the picture draws whole again.
    rc->DrawBitmap(picture, 0, 0, 4000, 1000);
    EXPECT_EQ(rc->GetPixel(0, 0), 0xFFFF0000u);
}

TEST(TransparencyAttributes, PaletteEntryDropsOnlyThatIndex)
{
    // Entries 0 and 1 hold the same red: only the index tells them apart.
    CLtBitmap picture;
    ASSERT_TRUE(picture.Create(4, 1, 8, CLtBitmap::kOrderBGR));
    picture.SetPaletteEntry(0, kRed);
    picture.SetPaletteEntry(1, kRed);
    picture.SetPaletteEntry(2, kBlue);
    const uint8_t indices[4] = {0, 1, 2, 1};
    std::copy(std::begin(indices), std::end(indices), picture.GetRow(0));

    auto rc = MakePictureRC();
    CTransparencyAttributes second;
    second.SetTransparencyIndex(1);
    rc->PushTransparencyAttributes(second);
    rc->DrawBitmap(picture, 0, 0, 4000, 1000);
    rc->PopTransparencyAttributes();
    EXPECT_EQ(rc->GetPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(1, 0), kWhitePixel);
    EXPECT_EQ(rc->GetPixel(2, 0), 0xFF0000FFu);
    EXPECT_EQ(rc->GetPixel(3, 0), kWhitePixel);
    EXPECT_EQ(picture.GetTransparencyIndex(), -1) << "the picture itself is left alone";

    // An index beyond the palette drops nothing; a 24-bit picture has no palette.
    CTransparencyAttributes beyond;
    beyond.SetTransparencyIndex(200);
    rc->PushTransparencyAttributes(beyond);
    rc->DrawBitmap(picture, 0, 0, 4000, 1000);
    rc->DrawBitmap(RgbPicture(), 0, 0, 4000, 1000);
    rc->PopTransparencyAttributes();
    EXPECT_EQ(rc->GetPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(3, 0), kWhitePixel);
}

TEST(ImageAdjustments, PicturesDrawAdjustedUntilThePop)
{
    CLtBitmap grey;
    ASSERT_TRUE(grey.Create(4, 1, 24, CLtBitmap::kOrderBGR));
    grey.Clear(MakeRGB(100, 100, 100), 255);
    const CBrightnessContrastParams brighter(50, 0);
    const uint8_t expected = brighter.Map(100);
    ASSERT_GT(expected, 100);

    auto rc = MakePictureRC();
    rc->PushImageAdjustments(brighter);
    rc->DrawBitmap(grey, 0, 0, 4000, 1000);
    EXPECT_EQ(rc->GetPixel(1, 0), 0xFF000000u | expected * 0x010101u);
    // An identity adjustment inside changes nothing more, and is undone by its own pop.
    rc->PushImageAdjustments(CBrightnessContrastParams(0, 0));
    rc->DrawBitmap(grey, 0, 0, 4000, 1000);
    EXPECT_EQ(rc->GetPixel(1, 0), 0xFF646464u);
    rc->PopImageAdjustments();
    rc->PopImageAdjustments();
    EXPECT_THROW(rc->PopImageAdjustments(), std::logic_error);
    rc->DrawBitmap(grey, 0, 0, 4000, 1000);
    EXPECT_EQ(rc->GetPixel(1, 0), 0xFF646464u);
    EXPECT_EQ(grey.GetRow(0)[0], 100) << "the picture itself is left alone";

    // Legacy colour attributes push the same adjustment, scaled from -255..255.
    rc->PushColourAttributes(CColourAttributes(128, 0));
    rc->DrawBitmap(grey, 0, 0, 4000, 1000);
    rc->PopColourAttributes();
    EXPECT_EQ(rc->GetPixel(1, 0), 0xFF000000u | expected * 0x010101u) << "128 x 100/255 is 50";
    EXPECT_EQ(rc->GetPushDepth(), 0u);
}

TEST(PictureDrawing, AMaskInDevicePixelsLetsThePictureShowAsFarAsItIsOpaque)
{
    // A 4 x 1 mask: clear, half, opaque, opaque; placed one pixel in, under a
    // world transform that must not move it.
    CLtBitmap mask;
    ASSERT_TRUE(mask.Create(4, 1, 32));
    const uint8_t alpha[4] = {0, 128, 255, 255};
    for (int x = 0; x < 4; ++x)
        mask.GetRow(0)[x * 4 + 3] = alpha[x];
    CLtBitmap red;
    ASSERT_TRUE(red.Create(6, 1, 24, CLtBitmap::kOrderBGR));
    for (int x = 0; x < 6; ++x)
        red.GetRow(0)[x * 3 + 2] = 255;
    CAlphaBitmapRC rc(6, 1);
    rc.SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    rc.PushWorldTransform(O2DLtBase(1, 0, 1000, 0, 1, 0));
    rc.DrawBitmap(red, -1000, 0, 5000, 1000, mask, 1, 0);
    rc.PopWorldTransform();
    rc.Flush();
    const uint32_t expectedAlpha[6] = {0, 0, 128, 255, 255, 0};
    for (int x = 0; x < 6; ++x) {
        const uint32_t p = rc.GetPixel(x, 0);
        EXPECT_NEAR(double(p >> 24), double(expectedAlpha[x]), 1.0) << "pixel " << x;
        if (expectedAlpha[x] == 255) {
            EXPECT_EQ(p & 0xFFFFFF, 0xFF0000u) << "pixel " << x;
        }
    }
}
