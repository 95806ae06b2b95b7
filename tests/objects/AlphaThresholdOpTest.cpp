#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <vector>

#include "objects/AlphaThresholdOp.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/kernel/bitmap/PixelIteratorDispatch.h"

using Kernel::CBaseBitmap;

namespace {

// A one-row source whose pixels carry the given alphas (16-bit alphas as words).
CBaseBitmap SourceWithAlphas(int type, const std::vector<uint32_t>& alphas, bool wideAlphas = false)
{
    CBaseBitmap b;
    EXPECT_TRUE(b.Create(int32_t(alphas.size()), 1, type));
    Kernel::WithPixelIterator(b, wideAlphas, false, [&](auto& it) {
        it.Begin();
        for (uint32_t a : alphas) {
            it.SetAlpha(static_cast<typename std::remove_reference_t<decltype(it)>::Channel>(a));
            it.Step();
        }
        return true;
    });
    return b;
}

std::vector<uint8_t> RowBytes(const CBaseBitmap& b, int bytes)
{
    return std::vector<uint8_t>(b.GetRow(0), b.GetRow(0) + bytes);
}

} // namespace

TEST(AlphaThresholdOp, OutlineMaskSplitsAtTheThreshold)
{
    // The alpha outline's conversion: working-format picture into a 24-bit mask.
    const CBaseBitmap src = SourceWithAlphas(11, {0, 127, 128, 255});
    OrvelGDI::CLtBitmap mask;
    ASSERT_TRUE(mask.Create(4, 1, 24));
    const AlphaThresholdOp op{0x00FFFFFF, 0, 128};
    Kernel::CPtr<OrvelGDI::CLtBitmap> ptr(new OrvelGDI::CLtBitmap(mask));
    ASSERT_TRUE(ApplyAlphaThresholdOp(ptr, src, op, true));
    EXPECT_EQ(RowBytes(*ptr, 12), (std::vector<uint8_t>{255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(ApplyAlphaThresholdOp(Kernel::CPtr<OrvelGDI::CLtBitmap>(), src, op, true));
}

TEST(AlphaThresholdOp, ReadsTheAlphaOfEverySourceLayout)
{
    struct Case {
        int type;
        bool hasAlpha;
    };
    // 16-bit alphas count by their high byte: 0x7FFF is below 128, 0x8000 is not.
    const Case cases[] = {{1, false},  {2, false}, {4, false},  {5, false},  {6, false},  {7, false},
                          {8, true},   {9, false}, {10, false}, {11, true},  {12, false}, {13, true},
                          {14, true},  {15, false}, {16, false}, {17, true}, {18, true},  {19, false},
                          {20, true},  {21, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const bool wordAlpha = c.type == 17 || c.type == 18 || c.type == 21;
        const CBaseBitmap src = wordAlpha ? SourceWithAlphas(c.type, {0x7FFF, 0x8000}, true)
                                          : SourceWithAlphas(c.type, {127, 128});
        CBaseBitmap dst;
        ASSERT_TRUE(dst.Create(2, 1, 1));
        ASSERT_TRUE(ApplyAlphaThresholdOp(dst, src, AlphaThresholdOp{0x00FFFFFF, 0, 128}, true));
        EXPECT_EQ(dst.GetRow(0)[0], 255);
        EXPECT_EQ(dst.GetRow(0)[1], c.hasAlpha ? 0 : 255) << "a layout without alpha reads as alpha 0";
        // Threshold 0: nothing is below it.
        ASSERT_TRUE(ApplyAlphaThresholdOp(dst, src, AlphaThresholdOp{0x00FFFFFF, 0, 0}, true));
        EXPECT_EQ(RowBytes(dst, 2), (std::vector<uint8_t>{0, 0}));
    }
}

TEST(AlphaThresholdOp, WritesTheValueInEachDestinationForm)
{
    // Every source pixel is below the threshold, so each destination pixel gets `value`.
    struct Case {
        int type;
        uint32_t value;
        std::vector<uint8_t> bytes; // of the first pixel
    };
    const Case cases[] = {
        {1, 0x00FFFFFF, {255}},
        {1, 0x00000001, {0}},
        {6, 0x00FFFFFF, {0xFF, 0xFF}},
        {6, 0x00000000F8u, {0x00, 0xF8}}, // red in bits 11-15
        {9, 0x000000F8u, {0x1F, 0x00}},   // red in bits 0-4
        {7, 0x00332211, {0x11, 0x22, 0x33}},
        {10, 0x00332211, {0x33, 0x22, 0x11}},
        {8, 0x80332211, {0x11, 0x22, 0x33, 0x80}},
        {11, 0x80332211, {0x33, 0x22, 0x11, 0x80}},
        {12, 0x04030201, {0x01, 0x02, 0x03, 0x04}},
        {13, 0x04030201, {0x01, 0x02, 0x03, 0x04, 0x00}},
        {15, 0x00332211, {0, 0x11, 0, 0x22, 0, 0x33}},
        {18, 0x80332211, {0, 0x33, 0, 0x22, 0, 0x11, 0, 0x80}},
        {19, 0x00FFFFFF, {0x00, 0xFF}},
        {20, 0x80FFFFFF, {255, 0x80}},
        {21, 0x80FFFFFF, {0x00, 0xFF, 0x00, 0x80}},
    };
    const CBaseBitmap src = SourceWithAlphas(10, {0});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " value " << std::hex << c.value);
        CBaseBitmap dst;
        ASSERT_TRUE(dst.Create(1, 1, c.type));
        ASSERT_TRUE(ApplyAlphaThresholdOp(dst, src, AlphaThresholdOp{c.value, 0, 128}, false));
        EXPECT_EQ(RowBytes(dst, int(c.bytes.size())), c.bytes);
    }
}

TEST(AlphaThresholdOp, PaletteDestinations)
{
    const CBaseBitmap src = SourceWithAlphas(11, {0, 255, 0});
    // A palette index given directly is stored without a look-up.
    CBaseBitmap eight;
    ASSERT_TRUE(eight.Create(3, 1, 5));
    ASSERT_TRUE(ApplyAlphaThresholdOp(eight, src, AlphaThresholdOp{0x01000005, 0x01000007, 128}, false));
    EXPECT_EQ(RowBytes(eight, 3), (std::vector<uint8_t>{5, 7, 5}));
    // Otherwise the nearest entry of the destination's palette.
    eight.SetPaletteEntry(9, 0x00FF00FF);
    ASSERT_TRUE(ApplyAlphaThresholdOp(eight, src, AlphaThresholdOp{0x00FE00FE, 0x01000001, 128}, false));
    EXPECT_EQ(RowBytes(eight, 3), (std::vector<uint8_t>{9, 1, 9}));

    // 1 bit per pixel: pixel 0 lands in the top bit; the rest of the byte keeps its bits.
    CBaseBitmap bits;
    ASSERT_TRUE(bits.Create(3, 1, 2));
    bits.GetRow(0)[0] = 0x1F;
    ASSERT_TRUE(ApplyAlphaThresholdOp(bits, src, AlphaThresholdOp{0x01000001, 0x01000000, 128}, false));
    EXPECT_EQ(bits.GetRow(0)[0], 0xBF); // 1, 0, 1 then the untouched 0x1F
}

TEST(AlphaThresholdOp, WideIteratorsOnlyWhenBothHaveSixteenBitChannels)
{
    const CBaseBitmap src16 = SourceWithAlphas(17, {0x7FFF, 0x8000}, true);
    CBaseBitmap dst16;
    ASSERT_TRUE(dst16.Create(2, 1, 17));
    ASSERT_TRUE(ApplyAlphaThresholdOp(dst16, src16, AlphaThresholdOp{0x80FFFFFF, 0, 128}, true));
    EXPECT_EQ(RowBytes(dst16, 16),
              (std::vector<uint8_t>{0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A wide destination takes no 8-bit source; a mixed pair goes through the 8-bit iterators.
    const CBaseBitmap src8 = SourceWithAlphas(11, {0, 255});
    ASSERT_TRUE(ApplyAlphaThresholdOp(dst16, src8, AlphaThresholdOp{0, 0x80FFFFFF, 128}, true));
    EXPECT_EQ(RowBytes(dst16, 16),
              (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0x80}));
}

TEST(AlphaThresholdOp, RefusesUnknownLayoutsAndStaysInsideTheDestination)
{
    const CBaseBitmap src = SourceWithAlphas(11, {0, 0, 0, 0});
    CBaseBitmap empty; // type 0
    CBaseBitmap dst;
    ASSERT_TRUE(dst.Create(2, 1, 1));
    dst.GetRow(0)[0] = 7;
    EXPECT_FALSE(ApplyAlphaThresholdOp(dst, empty, AlphaThresholdOp{}, false));
    EXPECT_FALSE(ApplyAlphaThresholdOp(empty, src, AlphaThresholdOp{}, false));
    EXPECT_EQ(dst.GetRow(0)[0], 7);

    // A destination narrower and shorter than the source is written only where it exists.
    const CBaseBitmap tall = [] {
        CBaseBitmap b;
        b.Create(8, 3, 11);
        return b;
    }();
    CBaseBitmap small;
    ASSERT_TRUE(small.Create(2, 1, 1));
    std::memset(small.GetRow(0), 9, size_t(small.GetStride()));
    ASSERT_TRUE(ApplyAlphaThresholdOp(small, tall, AlphaThresholdOp{0x00FFFFFF, 0, 128}, false));
    EXPECT_EQ(small.GetRow(0)[0], 255);
    EXPECT_EQ(small.GetRow(0)[1], 255);
    EXPECT_EQ(small.GetRow(0)[2], 9) << "row padding stays untouched";
}
