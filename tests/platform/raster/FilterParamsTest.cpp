#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CHueSaturationParams.h"
#include "platform/raster/CLevelsEffect.h"
#include "platform/raster/CLevelsParams.h"

namespace {

// One pixel of straight colour in a working-format bitmap.
OrvelGDI::CLtBitmap Pixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
{
    OrvelGDI::CLtBitmap bmp;
    bmp.Create(1, 1, 32);
    bmp.SetPremultipliedFlag(false);
    const uint8_t px[4] = {b, g, r, a};
    std::memcpy(bmp.GetRow(0), px, 4);
    bmp.Premultiply();
    return bmp;
}

std::array<int, 4> Straight(OrvelGDI::CLtBitmap bmp)
{
    bmp.Unpremultiply();
    const uint8_t* p = bmp.GetRow(0);
    return {p[2], p[1], p[0], p[3]};
}

class FilterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CFilterParams::RegisterClasses(); }
};

} // namespace

TEST_F(FilterTest, BrightnessAndContrastMapLevels)
{
    struct Case {
        int brightness, contrast;
        uint8_t in, out;
    } cases[] = {{0, 0, 77, 77}, {100, 0, 100, 228}, {-100, 0, 100, 0}, {0, -100, 10, 128},
                 {0, 100, 120, 0}, {0, 100, 140, 255}, {0, 50, 128, 128}};
    for (const Case& c : cases)
        EXPECT_EQ(CBrightnessContrastParams(c.brightness, c.contrast).Map(c.in), c.out)
            << c.brightness << "/" << c.contrast << " at " << int(c.in);
    EXPECT_EQ(CBrightnessContrastParams(500, -500).GetBrightness(), 100);

    // Half-transparent pixels are adjusted in straight colour and keep their alpha.
    auto bmp = Pixel(100, 100, 100, 128);
    ASSERT_TRUE(CBrightnessContrastParams(100, 0).Apply(bmp));
    const auto px = Straight(bmp);
    EXPECT_NEAR(px[0], 228, 2);
    EXPECT_EQ(px[3], 128);
}

TEST_F(FilterTest, LevelsStretchAndGamma)
{
    CLevelsParams levels;
    EXPECT_TRUE(levels.IsIdentity());
    levels.SetInput1(0, 50);
    levels.SetInput2(0, 200);
    EXPECT_EQ(levels.Map(0, 50), 0);
    EXPECT_EQ(levels.Map(0, 125), 128);
    EXPECT_EQ(levels.Map(0, 220), 255);
    levels.SetOutput(1, 0, 2.0f); // red gamma 2 lightens the mid-tones
    EXPECT_GT(levels.Map(1, 64), 64);
    levels.SetOutput(1, 0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(levels.GetOutput(1, 0), 2.0f);

    auto bmp = Pixel(125, 125, 125);
    ASSERT_TRUE(levels.Apply(bmp));
    const auto px = Straight(bmp);
    EXPECT_GT(px[0], px[1]); // red passed its own gamma, then the common levels
    EXPECT_EQ(px[1], 128);
}

TEST_F(FilterTest, HueSaturationLightness)
{
    struct Case {
        int h, s, l;
        std::array<uint8_t, 3> in, out;
    } cases[] = {
        {120, 0, 0, {255, 0, 0}, {0, 255, 0}},
        {-120, 0, 0, {255, 0, 0}, {0, 0, 255}},
        {0, -100, 0, {255, 0, 0}, {128, 128, 128}},
        {0, 0, 100, {10, 200, 30}, {255, 255, 255}},
        {0, 0, -100, {10, 200, 30}, {0, 0, 0}},
        {0, 100, 0, {128, 128, 128}, {128, 128, 128}}, // grey has no hue to saturate
    };
    for (const Case& c : cases) {
        uint8_t r = c.in[0], g = c.in[1], b = c.in[2];
        CHueSaturationParams(c.h, c.s, c.l).Map(r, g, b);
        EXPECT_EQ((std::array<uint8_t, 3>{r, g, b}), c.out) << c.h << "/" << c.s << "/" << c.l;
    }
}

TEST_F(FilterTest, AutoContrastFindsTheUsedRange)
{
    OrvelGDI::CLtBitmap bmp;
    ASSERT_TRUE(bmp.Create(100, 10, 32));
    bmp.SetPremultipliedFlag(false);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 100; ++x) {
            const uint8_t v = uint8_t(60 + x); // 60 .. 159
            const uint8_t px[4] = {v, v, v, uint8_t(y == 9 ? 0 : 255)};
            std::memcpy(bmp.GetRow(y) + 4 * x, px, 4);
        }
    bmp.GetRow(9)[0] = 0; // an invisible black pixel does not count
    CLevelsParams levels;
    CLevelsEffect effect(&levels);
    ASSERT_TRUE(effect.AutoContrast(bmp));
    EXPECT_EQ(levels.GetInput1(0), 60);
    EXPECT_EQ(levels.GetInput2(0), 159);

    const Kernel::PixelRect left{0, 0, 50, 10};
    ASSERT_TRUE(effect.AutoLevels(bmp, &left));
    EXPECT_EQ(levels.GetInput2(1), 109);

    OrvelGDI::CLtBitmap empty;
    EXPECT_FALSE(effect.AutoContrast(empty));
}

TEST_F(FilterTest, CompositeAppliesInOrderAndSurvivesTheArchive)
{
    CCompositeFilterParams all;
    all.AddParams(CBrightnessContrastParams(20, 10));
    CLevelsParams levels;
    levels.SetInput2(0, 240);
    all.AddParams(levels);
    all.AddParams(CHueSaturationParams(30, -20, 5));
    EXPECT_TRUE(all.CanApplyAtDrawTime());
    EXPECT_FALSE(all.IsIdentity());
    ASSERT_NE(all.FindFilterParams(CFilterParams::kLevels), nullptr);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<const CObject*>(&all);
        ar.Close();
    }
    CMemFile in(file.GetData());
    CArchive ar(&in, CArchive::load);
    CCompositeFilterParams* read = nullptr;
    ar >> read;
    std::unique_ptr<CCompositeFilterParams> owned(read);
    ASSERT_TRUE(owned);
    ASSERT_EQ(owned->GetCount(), 3);
    EXPECT_EQ(static_cast<const CLevelsParams*>(owned->GetAt(1))->GetInput2(0), 240);

    auto a = Pixel(90, 140, 40), b = Pixel(90, 140, 40);
    ASSERT_TRUE(all.Apply(a));
    ASSERT_TRUE(owned->Apply(b));
    EXPECT_EQ(Straight(a), Straight(b));
    EXPECT_NE(Straight(a), (std::array<int, 4>{90, 140, 40, 255}));

    // A damaged count ends in an archive error, not a half-read list.
    std::string bytes = file.GetData();
    const size_t at = bytes.find(char(3), bytes.find("CCompositeFilterParams"));
    ASSERT_NE(at, std::string::npos);
    bytes[at] = char(0xFE);
    CMemFile bad(bytes);
    CArchive badAr(&bad, CArchive::load);
    CCompositeFilterParams* none = nullptr;
    EXPECT_THROW(badAr >> none, CArchiveException);
}
