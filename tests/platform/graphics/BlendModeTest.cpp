#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace OrvelGDI;

namespace {

uint32_t Rgb(int r, int g, int b)
{
    return 0xFF000000u | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

// Channels within a rounding step of each other.
::testing::AssertionResult Near(uint32_t actual, uint32_t expected)
{
    for (int shift : {0, 8, 16, 24})
        if (std::abs(static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > 2)
            return ::testing::AssertionFailure() << std::hex << "got " << actual << ", expected " << expected;
    return ::testing::AssertionSuccess();
}

// A 20x10 device in one colour; one pixel is 1000 document units.
std::unique_ptr<CAlphaBitmapRC> MakeRC(uint32_t background)
{
    auto rc = std::make_unique<CAlphaBitmapRC>(20, 10);
    rc->SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    rc->Clear(background);
    return rc;
}

// Fills the left half of the device with the colour.
void FillLeft(CAlphaBitmapRC& rc, uint32_t colour)
{
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF)))));
    rc.Rectangle(0, 0, 10000, 10000);
    rc.PopBrush();
}

} // namespace

TEST(BlendMode, ShapesBlendWithTheDeviceUntilThePop)
{
    struct Case {
        BlendMode mode;
        uint32_t background, source, expected;
    };
    const Case cases[] = {
        {BlendMode::Normal, Rgb(200, 100, 50), Rgb(0, 0, 255), Rgb(0, 0, 255)},
        {BlendMode::Multiply, Rgb(200, 100, 50), Rgb(128, 255, 0), Rgb(100, 100, 0)},
        {BlendMode::Lighten, Rgb(200, 100, 50), Rgb(100, 200, 50), Rgb(200, 200, 50)},
        {BlendMode::Difference, Rgb(200, 100, 50), Rgb(255, 255, 255), Rgb(55, 155, 205)},
        {BlendMode::Difference, Rgb(200, 100, 50), Rgb(100, 100, 100), Rgb(100, 0, 50)},
        // Raster XOR: white inverts, black keeps, full channels flip.
        {BlendMode::Xor, Rgb(200, 100, 50), Rgb(255, 255, 255), Rgb(55, 155, 205)},
        {BlendMode::Xor, Rgb(200, 100, 50), Rgb(0, 0, 0), Rgb(200, 100, 50)},
        {BlendMode::Xor, Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(0, 255, 255)},
    };
    for (const Case& c : cases) {
        auto rc = MakeRC(c.background);
        rc->PushBlendMode(c.mode);
        EXPECT_EQ(rc->CurrentBlendMode(), c.mode);
        FillLeft(*rc, c.source);
        rc->PopBlendMode();
        EXPECT_TRUE(Near(rc->GetPixel(5, 5), c.expected)) << static_cast<int>(c.mode);
        EXPECT_TRUE(Near(rc->GetPixel(15, 5), c.background)) << static_cast<int>(c.mode);
        // After the pop, drawing covers again.
        FillLeft(*rc, Rgb(10, 20, 30));
        EXPECT_TRUE(Near(rc->GetPixel(5, 5), Rgb(10, 20, 30))) << static_cast<int>(c.mode);
        EXPECT_EQ(rc->GetPushDepth(), 0u);
    }
}

TEST(BlendMode, NestedModesAndClipsRestoreTheOuterMode)
{
    auto rc = MakeRC(Rgb(200, 100, 50));
    rc->PushBlendMode(BlendMode::Difference);
    rc->PushClipRect(0, 0, 20000, 10000);
    rc->PushBlendMode(BlendMode::Normal);
    EXPECT_EQ(rc->GetPushDepth(), 3u);
    rc->PopBlendMode();
    EXPECT_EQ(rc->CurrentBlendMode(), BlendMode::Difference);
    FillLeft(*rc, Rgb(255, 255, 255));
    rc->PopClipArea();
    // Still the outer mode after the clip's pop.
    FillLeft(*rc, Rgb(255, 255, 255));
    rc->PopBlendMode();
    EXPECT_TRUE(Near(rc->GetPixel(5, 5), Rgb(200, 100, 50)));
    EXPECT_THROW(rc->PopBlendMode(), std::logic_error);
}

TEST(BlendMode, PicturesBlendToo)
{
    auto rc = MakeRC(Rgb(200, 100, 50));
    const std::vector<uint32_t> white(4, 0xFFFFFFFFu);
    rc->PushBlendMode(BlendMode::Xor);
    rc->DrawBitmap(reinterpret_cast<const uint8_t*>(white.data()), 2, 2, 8, 0, 0, 10000, 10000);
    rc->PopBlendMode();
    EXPECT_TRUE(Near(rc->GetPixel(5, 5), Rgb(55, 155, 205)));
    EXPECT_TRUE(Near(rc->GetPixel(15, 5), Rgb(200, 100, 50)));
}
