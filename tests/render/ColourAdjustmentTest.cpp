#include <gtest/gtest.h>

#include "render/ApplyPixelOp.h"
#include "render/FadeOp.h"
#include "render/FlattenOp.h"
#include "render/TintOp.h"
#include "render/PixelOpTestSupport.h"

using namespace Kernel;
using namespace pixeltest;

TEST(FadeOp, WashesOutTowardsWhite)
{
    CBaseBitmap rgba = Make(1, 1, kIterRGB32), deep = Make(1, 1, kIterRGB48);
    Put(rgba, 0, 0, {100, 200, 128, 255});
    Put(deep, 0, 0, {0x00, 0x40, 0x00, 0x10, 0x00, 0xFF});
    FadeOp fade;
    ASSERT_TRUE(ApplyPixelOp(rgba, fade, false));
    ASSERT_TRUE(ApplyPixelOp(deep, fade, false));
    EXPECT_EQ(std::vector<uint8_t>(At(rgba, 0, 0), At(rgba, 0, 0) + 4), (std::vector<uint8_t>{228, 255, 255, 0}));
    EXPECT_EQ(Word(deep, 0, 0, 0), 0xC000);
    EXPECT_EQ(Word(deep, 0, 0, 1), 0x9000);
    EXPECT_EQ(Word(deep, 0, 0, 2), 0xFF00);
}

TEST(TintOp, ShiftsChannelsInTheirOwnUnits)
{
    CBaseBitmap narrow = Make(1, 1, kIterRGB24), wide = Make(1, 1, kIterRGB48);
    Put(narrow, 0, 0, {200, 20, 100});
    Put(wide, 0, 0, {0xE8, 0x03, 0x10, 0x00, 0xFF, 0xFF}); // red 1000, green 16, blue 65535
    TintOp preview{128, -32, -32, nullptr, true};
    ASSERT_TRUE(ApplyPixelOp(narrow, preview, true));
    ASSERT_TRUE(ApplyPixelOp(wide, preview, true));
    EXPECT_EQ(std::vector<uint8_t>(At(narrow, 0, 0), At(narrow, 0, 0) + 3), (std::vector<uint8_t>{255, 0, 68}));
    EXPECT_EQ(Word(wide, 0, 0, 0), 1128);
    EXPECT_EQ(Word(wide, 0, 0, 1), 0);
    EXPECT_EQ(Word(wide, 0, 0, 2), 65503);
}

TEST(TintOp, RectSelectsInsideOrOutside)
{
    const PixelRect rect{0, 0, 10, 10};
    struct Case {
        bool inside;
        int changed;
    } cases[] = {{false, 300}, {true, 100}};
    for (const Case& c : cases) {
        CBaseBitmap bmp = Make(20, 20, kIterBGR24);
        TintOp op{10, 0, 0, &rect, c.inside};
        ASSERT_TRUE(ApplyPixelOp(bmp, op, true));
        int changed = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool inRect = x < 10 && y < 10;
                const bool isChanged = At(bmp, x, y)[2] == 10;
                changed += isChanged;
                EXPECT_EQ(isChanged, inRect == c.inside) << x << "," << y;
            }
        EXPECT_EQ(changed, c.changed);
    }
}

TEST(FlattenOp, ComposesOverTheBackground)
{
    CBaseBitmap bmp = Make(3, 1, kIterRGB32);
    Put(bmp, 0, 0, {0, 0, 0, 128});
    Put(bmp, 1, 0, {10, 20, 30, 255});
    Put(bmp, 2, 0, {5, 6, 7, 0});
    FlattenOp keep{0xFFFFFF, false};
    ASSERT_TRUE(ApplyPixelOp(bmp, keep, true));
    EXPECT_TRUE(keep.foundTransparent);
    EXPECT_EQ(std::vector<uint8_t>(At(bmp, 0, 0), At(bmp, 0, 0) + 12),
              (std::vector<uint8_t>{127, 127, 127, 255, 10, 20, 30, 255, 5, 6, 7, 0}));

    FlattenOp fill{0x332211, true};
    ASSERT_TRUE(ApplyPixelOp(bmp, fill, true));
    EXPECT_FALSE(fill.foundTransparent);
    EXPECT_EQ(std::vector<uint8_t>(At(bmp, 2, 0), At(bmp, 2, 0) + 4), (std::vector<uint8_t>{0x11, 0x22, 0x33, 255}));
}

TEST(FlattenOp, LayoutsWithoutAlpha)
{
    CBaseBitmap keep = Make(2, 2, kIterRGB24), filled = Make(2, 2, kIterRGB24);
    Put(keep, 0, 0, {1, 2, 3});
    FlattenOp noFill{0xFFFFFF, false};
    ASSERT_TRUE(ApplyPixelOp(keep, noFill, true));
    EXPECT_TRUE(noFill.foundTransparent);
    EXPECT_EQ(At(keep, 0, 0)[0], 1);

    FlattenOp withFill{0x0000FF, true};
    ASSERT_TRUE(ApplyPixelOp(filled, withFill, true));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(std::vector<uint8_t>(At(filled, x, y), At(filled, x, y) + 3), (std::vector<uint8_t>{255, 0, 0}));
}

TEST(FlattenOp, WideChannelsScaleTheBackground)
{
    CBaseBitmap bmp = Make(1, 1, kIterRGB64);
    Put(bmp, 0, 0, {0, 0, 0, 0, 0, 0, 0x00, 0x80}); // black at alpha 0x8000
    FlattenOp op{0xFFFFFF, false};
    ASSERT_TRUE(ApplyPixelOp(bmp, op, true));
    EXPECT_EQ(Word(bmp, 0, 0, 0), uint16_t(uint64_t(0xFF00) * (0xFFFF - 0x8000) / 0xFFFF));
    EXPECT_EQ(Word(bmp, 0, 0, 3), 0xFFFF);
}

TEST(FlattenOp, PremultipliedPixelsAreComposedAsStraightColour)
{
    CBaseBitmap bmp;
    ASSERT_TRUE(bmp.Create(1, 1, kIterBGR32));
    ASSERT_TRUE(bmp.IsPremultiplied());
    Put(bmp, 0, 0, {0, 0, 100, 128}); // straight red about 199 at half alpha
    FlattenOp op{0x000000, false};
    ASSERT_TRUE(ApplyPixelOp(bmp, op, true));
    EXPECT_NEAR(At(bmp, 0, 0)[2], 100, 1); // over black the straight result equals the premultiplied value
    EXPECT_EQ(At(bmp, 0, 0)[3], 255);
    EXPECT_FALSE(bmp.IsPremultiplied());
}
