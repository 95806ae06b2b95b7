#include <gtest/gtest.h>

#include "render/AlphaMaskOp.h"
#include "render/SubtractAlphaOp.h"
#include "render/TransparentIndexMaskOp.h"
#include "render/ApplyPixelOp.h"
#include "render/PixelOpTestSupport.h"

using namespace Kernel;
using namespace pixeltest;

TEST(SubtractAlphaOp, SubtractsAndClampsAtZero)
{
    struct Case {
        uint8_t target, source, result;
    } cases[] = {{200, 50, 150}, {50, 200, 0}, {0, 0, 0}, {255, 255, 0}};
    for (const Case& c : cases) {
        CBaseBitmap target = Make(1, 1, kIterRGB32), source = Make(1, 1, kIterBGR32);
        Put(target, 0, 0, {9, 8, 7, c.target});
        Put(source, 0, 0, {0, 0, 0, c.source});
        SubtractAlphaOp op;
        ASSERT_TRUE(ApplyPixelOpPair(target, source, op, true));
        EXPECT_EQ(At(target, 0, 0)[3], c.result) << int(c.target) << "-" << int(c.source);
        EXPECT_EQ(At(target, 0, 0)[0], 9);
    }
}

TEST(SubtractAlphaOp, SourceWithoutAlphaLeavesTargetAlone)
{
    for (int type : {kIterRGB24, kIterRGB8}) {
        CBaseBitmap target = Make(2, 1, kIterBGR32), source = Make(2, 1, type);
        Put(target, 0, 0, {0, 0, 0, 77});
        source.SetTransparencyIndex(0);
        SubtractAlphaOp op;
        ASSERT_TRUE(ApplyPixelOpPair(target, source, op, true));
        EXPECT_EQ(At(target, 0, 0)[3], 77) << type;
    }
}

TEST(SubtractAlphaOp, RectPlacesTheSourceInsideTheTarget)
{
    CBaseBitmap target = Make(64, 64, kIterBGR32), source = Make(32, 32, kIterBGR32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            Put(target, x, y, {0, 0, 0, 200});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            Put(source, x, y, {0, 0, 0, 50});
    const PixelRect rect{10, 20, 42, 52};
    SubtractAlphaOp op{&rect};
    ASSERT_TRUE(ApplyPixelOpPair(target, source, op, true));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 10 && x < 42 && y >= 20 && y < 52;
            ASSERT_EQ(At(target, x, y)[3], inside ? 150 : 200) << x << "," << y;
        }
}

TEST(SubtractAlphaOp, RectLargerThanTheTargetStaysInsideBoth)
{
    CBaseBitmap target = Make(8, 8, kIterBGR32), source = Make(8, 8, kIterBGR32);
    for (int x = 0; x < 8; ++x)
        Put(source, x, 7, {0, 0, 0, 255});
    Put(target, 7, 7, {0, 0, 0, 255});
    const PixelRect rect{4, 4, 12, 12}; // clamps to a 4 x 4 corner
    SubtractAlphaOp op{&rect};
    ASSERT_TRUE(ApplyPixelOpPair(target, source, op, true));
    EXPECT_EQ(At(target, 7, 7)[3], 255); // source row 3 has alpha 0 there
}

TEST(SubtractAlphaOp, WidePairsWorkOnWholeWords)
{
    CBaseBitmap target = Make(1, 1, kIterRGB64), source = Make(1, 1, kIterBGR64);
    Put(target, 0, 0, {0, 0, 0, 0, 0, 0, 0x00, 0x80});
    Put(source, 0, 0, {0, 0, 0, 0, 0, 0, 0x01, 0x00});
    SubtractAlphaOp op;
    ASSERT_TRUE(ApplyPixelOpPair(target, source, op, true));
    EXPECT_EQ(Word(target, 0, 0, 3), 0x7FFF);

    // Narrowly the source's low byte is invisible and the result lands in the high byte.
    Put(target, 0, 0, {0, 0, 0, 0, 0, 0, 0x34, 0x80});
    ASSERT_TRUE(ApplyPixelOpPair(target, source, op, false));
    EXPECT_EQ(Word(target, 0, 0, 3), 0x8000);
}

TEST(TransparencyMasks, MarkTransparentSourcePixels)
{
    CBaseBitmap palette = Make(3, 1, kIterRGB8);
    palette.SetTransparencyIndex(0);
    palette.GetRow(0)[0] = 0;
    palette.GetRow(0)[1] = 5;
    palette.GetRow(0)[2] = 0;
    CBaseBitmap mask = Make(3, 1, kIterMONO);
    TransparentIndexMaskOp byIndex{0};
    ASSERT_TRUE(ApplyPixelOpPair(mask, palette, byIndex, true));
    EXPECT_EQ(std::vector<uint8_t>(mask.GetRow(0), mask.GetRow(0) + 3), (std::vector<uint8_t>{255, 0, 255}));

    struct Case {
        int type;
        std::initializer_list<uint8_t> first, second;
        uint8_t mask0, mask1;
    } cases[] = {
        {kIterBGR32, {1, 2, 3, 0}, {1, 2, 3, 1}, 255, 0},
        {kIterMONOA, {40, 0}, {40, 9}, 255, 0},
        {kIterRGB24, {1, 2, 3}, {4, 5, 6}, 255, 255},
        {kIterRGB64, {0, 0, 0, 0, 0, 0, 0xFF, 0x00}, {0, 0, 0, 0, 0, 0, 0x00, 0x01}, 255, 0},
    };
    for (const Case& c : cases) {
        CBaseBitmap source = Make(2, 1, c.type), m = Make(2, 1, kIterMONO);
        Put(source, 0, 0, c.first);
        Put(source, 1, 0, c.second);
        AlphaMaskOp byAlpha;
        ASSERT_TRUE(ApplyPixelOpPair(m, source, byAlpha, true)) << c.type;
        EXPECT_EQ(m.GetRow(0)[0], c.mask0) << c.type;
        EXPECT_EQ(m.GetRow(0)[1], c.mask1) << c.type;
    }
}

namespace {
// A counted bitmap, as the graphics library hands them out.
struct CountedBitmap : Kernel::CBaseBitmap, Kernel::CRefCount {};
} // namespace

TEST(SubtractAlphaOp, CountedPointerForm)
{
    Kernel::CPtr<CountedBitmap> target(new CountedBitmap), source(new CountedBitmap);
    ASSERT_TRUE(target->Create(1, 1, kIterRGB32));
    ASSERT_TRUE(source->Create(1, 1, kIterRGB32));
    Put(*target, 0, 0, {0, 0, 0, 90});
    Put(*source, 0, 0, {0, 0, 0, 40});
    SubtractAlphaOp op;
    ASSERT_TRUE(ApplyPixelOpPair(target, source, op, true));
    EXPECT_EQ(At(*target, 0, 0)[3], 50);
    EXPECT_FALSE(ApplyPixelOpPair(target, Kernel::CPtr<CountedBitmap>(), op, true));
}
