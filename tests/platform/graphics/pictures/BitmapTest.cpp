#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/pictures/CBitmapResampler.h"
#include "platform/graphics/pictures/CDib.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/Filter.h"
#include "platform/graphics/pictures/PictureTestSupport.h"
#include "platform/kernel/bitmap/PixelIteratorDispatch.h"

using namespace OrvelGDI;
using namespace picturetest;

TEST(CLtBitmap, DepthConversionKeepsColoursAndTransparency)
{
    CLtBitmap bmp;
    ASSERT_TRUE(bmp.Create(3, 1, 32));
    bmp.SetPremultipliedFlag(false);
    const uint8_t pixels[12] = {0, 0, 255, 255, /**/ 255, 255, 255, 255, /**/ 9, 9, 9, 0};
    std::memcpy(bmp.GetRow(0), pixels, 12);

    CLtBitmap palette = bmp;
    ASSERT_TRUE(palette.SetColourDepth(8));
    EXPECT_TRUE(palette.IsTransparentIndexed());
    EXPECT_EQ(palette.GetRow(0)[2], palette.GetTransparencyIndex());
    EXPECT_EQ(palette.GetPaletteEntry(palette.GetRow(0)[0]), 0x0000FFu); // red, red in the low byte
    EXPECT_EQ(palette.GetColourIndex(0xFFFFFF), palette.GetRow(0)[1]);

    ASSERT_TRUE(palette.SetColourDepth(32));
    EXPECT_TRUE(palette.IsPremultiplied());
    const uint8_t expected[12] = {0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(palette.GetRow(0), expected, 12), 0);

    CLtBitmap rgb = bmp;
    ASSERT_TRUE(rgb.SetColourDepth(24));
    EXPECT_EQ(rgb.GetRow(0)[2], 255);
    EXPECT_FALSE(rgb.SetColourDepth(7));
}

TEST(CLtBitmap, ClearAndMirror)
{
    struct Case {
        int bits, order;
    } cases[] = {{32, CLtBitmap::kOrderBGR}, {24, CLtBitmap::kOrderRGB}, {8, CLtBitmap::kOrderGrey}, {4, CLtBitmap::kOrderBGR}};
    for (const Case& c : cases) {
        CLtBitmap bmp;
        ASSERT_TRUE(bmp.Create(5, 3, c.bits, c.order)) << c.bits;
        bmp.Clear(0xFFFFFF, 255);
        bool allWhite = true;
        Kernel::WithPixelIterator(bmp, false, false, [&](auto& it) {
            it.Begin();
            for (int j = 0; j < it.ClipHeight(); ++j, it.NextRow())
                for (int k = 0; k < it.ClipWidth(); ++k, it.Step())
                    allWhite &= (uint32_t(it.GetColour()) & 0xFFFFFF) == 0xFFFFFF;
            return true;
        });
        EXPECT_TRUE(allWhite) << c.bits;
    }

    CLtBitmap bmp;
    ASSERT_TRUE(bmp.Create(3, 2, 4));
    bmp.GetRow(0)[0] = 0x12; // pixels 1, 2, then 0
    bmp.GetRow(0)[1] = 0x00;
    bmp.FlipH();
    EXPECT_EQ(bmp.GetRow(0)[0], 0x02);
    EXPECT_EQ(bmp.GetRow(0)[1] & 0xF0, 0x10);
    bmp.FlipV();
    EXPECT_EQ(bmp.GetRow(1)[0], 0x02);
}

TEST(CLtBitmap, RotateByQuarterTurns)
{
    for (int bits : {32, 4}) {
        CLtBitmap bmp;
        ASSERT_TRUE(bmp.Create(3, 2, bits));
        // Mark pixel (2, 0), the top-right corner, with index or colour 1.
        Kernel::WithPixelIterator(bmp, false, false, [](auto& it) {
            it.SetPosition(2, 0);
            it.SetRaw(1);
            return true;
        });
        struct Case {
            int turns;
            int x, y;
        } cases[] = {{1, 1, 2}, {-1, 0, 0}, {2, 0, 1}, {4, 2, 0}};
        for (const Case& c : cases) {
            CLtBitmap turned = bmp;
            ASSERT_TRUE(turned.Rotate(c.turns));
            uint64_t raw = 0;
            Kernel::WithPixelIterator(turned, false, false, [&](auto& it) {
                it.SetPosition(c.x, c.y);
                raw = it.GetRaw();
                return true;
            });
            EXPECT_EQ(raw, 1u) << bits << " bits, " << c.turns << " turns";
            EXPECT_EQ(turned.GetWidth(), c.turns % 2 ? 2 : 3);
        }
    }
}

TEST(Filter, ThumbnailSizeKeepsAspect)
{
    EXPECT_EQ(Filter::GetThumbnailSize({6000, 4000}, 256), (Kernel::PixelSize{256, 171}));
    EXPECT_EQ(Filter::GetThumbnailSize({10, 4000}, 256), (Kernel::PixelSize{1, 256}));
    EXPECT_EQ(Filter::GetThumbnailSize({100, 50}, 256), (Kernel::PixelSize{100, 50}));
    EXPECT_EQ(Filter::GetThumbnailSize({0, 50}, 256), (Kernel::PixelSize{}));
    const auto thumb = Gradient(300, 100, true).GenerateThumbnail(64);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->Size(), (Kernel::PixelSize{64, 21}));
}

TEST(Resampler, FlatPicturesStayFlatAndDetailAverages)
{
    for (ResampleMethod method : {ResampleMethod::kNearest, ResampleMethod::kBilinear, ResampleMethod::kBicubic,
                                  ResampleMethod::kLanczos3}) {
        CLtBitmap flat;
        ASSERT_TRUE(flat.Create(300, 200, 32));
        flat.Clear(0x336699, 200);
        const auto small = flat.CreateResizedClone(41, 29, method);
        ASSERT_TRUE(small);
        EXPECT_EQ(small->Size(), (Kernel::PixelSize{41, 29}));
        const auto big = flat.CreateResizedClone(700, 450, method);
        ASSERT_TRUE(big);
        for (const CLtBitmap* out : {small.get(), big.get()})
            for (int32_t y = 0; y < out->GetHeight(); y += 7)
                for (int32_t x = 0; x < out->GetWidth(); x += 5)
                    ASSERT_EQ(std::memcmp(out->GetRow(y) + 4 * x, flat.GetRow(0), 4), 0) << int(method);
    }

    // A one-pixel checkerboard shrunk by four averages to grey.
    CLtBitmap checker;
    ASSERT_TRUE(checker.Create(64, 64, 32));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            std::memset(checker.GetRow(y) + 4 * x, (x + y) % 2 ? 255 : 0, 3), checker.GetRow(y)[4 * x + 3] = 255;
    const auto grey = checker.CreateResizedClone(16, 16, ResampleMethod::kLanczos3);
    ASSERT_TRUE(grey);
    EXPECT_NEAR(grey->GetRow(8)[4 * 8], 128, 2);

    // In linear light half the light is sRGB 188, and flat colour stays put.
    CLtBitmap linear;
    ASSERT_TRUE(CBitmapResampler(ResampleMethod::kLanczos3, 1, true).Resample(checker, 16, 16, linear));
    EXPECT_NEAR(linear.GetRow(8)[4 * 8], 188, 2);
    CLtBitmap flat;
    ASSERT_TRUE(flat.Create(50, 40, 32));
    flat.Clear(0x336699, 200);
    ASSERT_TRUE(CBitmapResampler(ResampleMethod::kLanczos3, 1, true).Resample(flat, 20, 13, linear));
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(linear.GetRow(6)[4 * 9 + c], flat.GetRow(0)[c], 1) << c;
}

TEST(Resampler, ColourNeverExceedsAlphaAtHardEdges)
{
    CLtBitmap edge;
    ASSERT_TRUE(edge.Create(40, 4, 32));
    for (int y = 0; y < 4; ++y)
        for (int x = 20; x < 40; ++x)
            std::memset(edge.GetRow(y) + 4 * x, 255, 4);
    const auto up = edge.CreateResizedClone(97, 4, ResampleMethod::kLanczos3);
    ASSERT_TRUE(up);
    for (int x = 0; x < 97; ++x) {
        const uint8_t* p = up->GetRow(1) + 4 * x;
        ASSERT_LE(p[0], p[3]) << x;
    }
    EXPECT_FALSE(edge.CreateResizedClone(0, 10));
    EXPECT_FALSE(CLtBitmap().CreateResizedClone(10, 10));
}

TEST(CDib, PackedBlockRoundTripAndIteration)
{
    CDib dib;
    ASSERT_TRUE(dib.CreateFromBitmap(Gradient(3, 2, false), 24));
    const auto block = dib.GetPackedDib();
    ASSERT_EQ(block.size(), 40u + 12u * 2u);
    // Pixel (0, 0) lives in the last stored row.
    EXPECT_EQ(block[40 + 12], dib.GetRow(0)[0]);

    auto it = dib.GetIteratorBGR24(true);
    it.Begin();
    EXPECT_EQ(dib.GetMemory()->LockCount(), 1);
    EXPECT_EQ(it.GetRaw() & 0xFF, dib.GetRow(0)[0]);

    CLtBitmap copy;
    ASSERT_TRUE(copy.CreateFromDib(dib));
    EXPECT_EQ(std::memcmp(copy.GetRow(1), dib.GetRow(1), 9), 0);

    CDib other;
    EXPECT_TRUE(other.LoadPackedDib(block));
    EXPECT_FALSE(other.LoadPackedDib(block.first(block.size() - 1)));
    EXPECT_TRUE(other.IsEmpty());
    std::vector<uint8_t> forged(block.begin(), block.end());
    Kernel::StoreLE<4>(forged.data() + 4, 100000);
    Kernel::StoreLE<4>(forged.data() + 8, 100000);
    EXPECT_FALSE(other.LoadPackedDib(forged));
}

TEST(CLtBitmap, AlphaAtPixelFromAlphaPaletteOrNone)
{
    CLtBitmap rgba;
    ASSERT_TRUE(rgba.Create(2, 1, 32));
    rgba.Clear(0x0000FF, 128);
    EXPECT_EQ(rgba.GetAlphaAtPixel(1, 0), 128);
    EXPECT_EQ(rgba.GetAlphaAtPixel(2, 0), 0) << "outside";
    EXPECT_EQ(rgba.GetAlphaAtPixel(-1, 0), 0);

    CLtBitmap palette;
    ASSERT_TRUE(palette.Create(2, 1, 8));
    palette.GetRow(0)[0] = 3;
    palette.GetRow(0)[1] = 4;
    EXPECT_EQ(palette.GetAlphaAtPixel(0, 0), 255);
    palette.SetTransparencyIndex(3);
    EXPECT_EQ(palette.GetAlphaAtPixel(0, 0), 0);
    EXPECT_EQ(palette.GetAlphaAtPixel(1, 0), 255);

    CLtBitmap rgb;
    ASSERT_TRUE(rgb.Create(1, 1, 24));
    EXPECT_EQ(rgb.GetAlphaAtPixel(0, 0), 255);

    Filter::tagImportInfo info;
    info.SetSubsamplingIndex(-3);
    EXPECT_EQ(info.subsamplingIndex, 0);
    info.SetSubsamplingIndex(2);
    EXPECT_EQ(info.subsamplingIndex, 2);
}
