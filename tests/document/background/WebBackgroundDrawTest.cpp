#include "document/background/WebBackgroundDraw.h"

#include "document/records/WebBackgroundInfo.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CScreenRC.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// 750 document units to the pixel: a picture's pixel is a device pixel.
constexpr double kUnit = 750;
constexpr uint32_t kGrey = 0x808080;

struct Canvas {
    OrvelGDI::CScreenRC rc{40, 30};
    Canvas()
    {
        rc.Clear(kGrey);
        rc.SetViewTransform(O2DLtScale(1 / kUnit, 1 / kUnit));
    }
    uint32_t At(int x, int y)
    {
        rc.Flush();
        return rc.GetPixel(x, y) & 0xFFFFFF;
    }
};

CRect Pixels(int l, int t, int r, int b)
{
    return CRect(int32_t(l * kUnit), int32_t(t * kUnit), int32_t(r * kUnit), int32_t(b * kUnit));
}

// A picture of 4 by 2 pixels of one colour (0xRRGGBB).
std::unique_ptr<WebBackgroundImageInfo> Picture(uint32_t rgb, int32_t repeat)
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(4, 2, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            bitmap.GetRow(y)[x * 3] = uint8_t(rgb >> 16);
            bitmap.GetRow(y)[x * 3 + 1] = uint8_t(rgb >> 8);
            bitmap.GetRow(y)[x * 3 + 2] = uint8_t(rgb);
        }
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    auto image = std::make_unique<WebBackgroundImageInfo>();
    image->SetImage(resource.get());
    image->SetRepeat(repeat);
    image->SetPosition(WebBackgroundImageInfo::kTopLeft);
    return image;
}

} // namespace

TEST(WebBackgroundDraw, ColoursFillTheRectangleAndWhiteIsLeftOutInDrawModeOne)
{
    Canvas c;
    WebBackgroundInfo background;
    const OrvelGDI::CRGBColour red(0x0000FF), blue(0xFF0000); // stored as BGR
    background.SetBackgroundColour(&red);
    DrawColour(c.rc, Pixels(0, 0, 10, 10), nullptr, &background);
    EXPECT_EQ(c.At(5, 5), 0xFF0000u);
    EXPECT_EQ(c.At(15, 5), kGrey) << "outside the rectangle";

    background.SetPageColour(&blue);
    DrawPageColour(c.rc, Pixels(20, 0, 30, 10), nullptr, &background);
    EXPECT_EQ(c.At(25, 5), 0x0000FFu) << "the page colour alone";

    const OrvelGDI::CRGBColour white(0xFFFFFF);
    background.SetBackgroundColour(&white);
    c.rc.SetDrawMode(1);
    DrawColour(c.rc, Pixels(0, 0, 10, 10), nullptr, &background);
    EXPECT_EQ(c.At(5, 5), 0xFF0000u) << "white is not painted in draw mode 1";
    c.rc.SetDrawMode(0);
    DrawColour(c.rc, Pixels(0, 0, 10, 10), nullptr, nullptr);
    EXPECT_EQ(c.At(5, 5), 0xFFFFFFu) << "no background: white";
}

// Pictures at their place, once, along one band, or everywhere; the
// rectangle clips them.
TEST(WebBackgroundDraw, PicturesRepeatAsTheirEntrySays)
{
    struct Case {
        int32_t repeat;
        bool atCorner, alongTop, belowCorner, far;
    } const cases[] = {
        {WebBackgroundImageInfo::kRepeatNone, true, false, false, false},
        {WebBackgroundImageInfo::kRepeatX, true, true, false, false},
        {WebBackgroundImageInfo::kRepeatY, true, false, true, false},
        {WebBackgroundImageInfo::kRepeatXY, true, true, true, true},
    };
    for (const Case& k : cases) {
        Canvas c;
        WebBackgroundInfo background;
        const OrvelGDI::CRGBColour white(0xFFFFFF);
        background.SetBackgroundColour(&white);
        background.AddImage(Picture(0x00FF00, k.repeat));
        DrawColour(c.rc, Pixels(2, 2, 20, 20), nullptr, &background);
        auto green = [&](int x, int y) { return c.At(x, y) == 0x00FF00u; };
        EXPECT_EQ(green(3, 3), k.atCorner) << k.repeat;
        EXPECT_EQ(green(12, 3), k.alongTop) << k.repeat;
        EXPECT_EQ(green(3, 12), k.belowCorner) << k.repeat;
        EXPECT_EQ(green(12, 12), k.far) << k.repeat;
        EXPECT_EQ(c.At(25, 3), kGrey) << "clipped to the rectangle, repeat " << k.repeat;
    }
}

TEST(WebBackgroundDraw, ThePreviewShowsAFramedPageOnTheBackground)
{
    Canvas c;
    WebBackgroundInfo background;
    const OrvelGDI::CRGBColour red(0x0000FF), blue(0xFF0000);
    background.SetBackgroundColour(&red);
    background.SetPageColour(&blue);
    DrawWebBackground(c.rc, Pixels(0, 0, 40, 30), &background, true);
    EXPECT_EQ(c.At(2, 15), 0xFF0000u) << "the background beside the page";
    EXPECT_EQ(c.At(20, 15), 0x0000FFu) << "the page area";
    Canvas empty;
    DrawWebBackground(empty.rc, Pixels(0, 0, 40, 30), nullptr, false);
    EXPECT_EQ(empty.At(20, 15), 0xFFFFFFu);
}
