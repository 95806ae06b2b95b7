#include <gtest/gtest.h>

#include <cstdlib>

#include "EffectTestPictures.h"
#include "platform/raster/effects/CGlowEffect.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "platform/raster/effects/EffectCompositing.h"

using namespace LayerEffect;
using OrvelGDI::CLtBitmap;

namespace {

struct Rgb {
    int r, g, b;
};

// One opaque backdrop pixel under a flat layer colour at full coverage.
Rgb Composite(int mode, Rgb backdrop, Rgb layer, int coverage = 255, int* alphaOut = nullptr)
{
    uint8_t px[4] = {uint8_t(backdrop.b), uint8_t(backdrop.g), uint8_t(backdrop.r), 255};
    const uint8_t mask = uint8_t(coverage);
    const uint32_t colour = uint32_t(layer.b) | uint32_t(layer.g) << 8 | uint32_t(layer.r) << 16;
    EffectCompositing::CompositeColour(px, &mask, 1, colour, 255, mode, false);
    if (alphaOut)
        *alphaOut = px[3];
    return {px[2], px[1], px[0]};
}

// A w × h opaque picture shading from dark at the left to light at the right,
// reddish at the top and bluish at the bottom.
CLtBitmap Backdrop(int w, int h)
{
    CLtBitmap b;
    b.Create(w, h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = b.GetRow(y) + x * 4;
            const int v = 20 + 215 * x / (w - 1), t = 200 * y / (h - 1);
            p[0] = uint8_t(std::min(255, v * (55 + t) / 255 + 20));
            p[1] = uint8_t(v);
            p[2] = uint8_t(std::min(255, v * (255 - t) / 255 + 20));
            p[3] = 255;
        }
    b.SetPremultipliedFlag(true);
    return b;
}

} // namespace

TEST(BlendModes, EachModeBlendsAFlatLayerAsDefined)
{
    struct Case {
        int mode;
        Rgb backdrop, layer, expected;
    };
    const Rgb half{128, 128, 128};
    const Case cases[] = {
        {kBlendNormal, {51, 102, 153}, {200, 10, 30}, {200, 10, 30}},
        {kBlendMultiply, half, {255, 128, 0}, {128, 64, 0}},
        {kBlendScreen, half, {255, 128, 0}, {255, 192, 128}},
        {kBlendDodge, {64, 128, 0}, {128, 128, 255}, {128, 255, 0}},
        {kBlendBurn, {64, 128, 255}, {128, 128, 0}, {0, 2, 255}},
        {kBlendLighten, {10, 200, 90}, {100, 100, 100}, {100, 200, 100}},
        {kBlendDarken, {10, 200, 90}, {100, 100, 100}, {10, 100, 90}},
        // Hue of the layer, saturation and luminance of the backdrop.
        {kBlendHue, {0, 255, 0}, {255, 0, 0}, {255, 106, 106}},
        {kBlendHue, half, {255, 0, 0}, half},
        // Saturation of a grey layer leaves the backdrop's luminance in grey.
        {kBlendSaturation, {153, 102, 51}, half, {112, 112, 112}},
        {kBlendDifference, {200, 50, 128}, {50, 200, 128}, {150, 150, 0}},
        {10, {255, 0, 128}, {255, 255, 255}, {0, 255, 127}},
        {14, half, half, {128, 128, 128}},
        {kBlendColour, half, {255, 0, 0}, {255, 73, 73}},
        {kBlendLuminance, {255, 0, 0}, half, {255, 73, 73}},
        {17, {255, 0, 0}, half, {255, 73, 73}},
        {kBlendDodgeShadows, {64, 64, 64}, half, {100, 100, 100}},
        {kBlendDodgeMidtones, {64, 64, 64}, half, {112, 112, 112}},
        {kBlendDodgeHighlights, {64, 64, 64}, half, {68, 68, 68}},
        {kBlendBurnShadows, {191, 191, 191}, half, {187, 187, 187}},
        {kBlendBurnMidtones, {191, 191, 191}, half, {143, 143, 143}},
        {kBlendBurnHighlights, {191, 191, 191}, half, {155, 155, 155}},
        {kBlendAdd, {200, 50, 0}, {100, 100, 0}, {255, 150, 0}},
        {kBlendSubtract, {200, 50, 0}, {100, 100, 0}, {100, 0, 0}},
        {kBlendDivide, {102, 0, 50}, {204, 0, 0}, {128, 0, 255}},
        {kBlendAnd, {0xF0, 0x0F, 0xFF}, {0x3C, 0x3C, 0}, {0x30, 0x0C, 0}},
        {kBlendOr, {0xF0, 0x0F, 0xFF}, {0x3C, 0x3C, 0}, {0xFC, 0x3F, 0xFF}},
        {kBlendXor, {0xF0, 0x0F, 0xFF}, {0x3C, 0x3C, 0}, {0xCC, 0x33, 0xFF}},
        {kBlendClone, {51, 102, 153}, {200, 10, 30}, {200, 10, 30}},
        // Red eye pulls red down to the mean of green and blue, whatever the layer's colour.
        {kBlendRedEye, {230, 102, 51}, {0, 255, 0}, {77, 102, 51}},
        {kBlendRedEye, {20, 102, 51}, {0, 255, 0}, {20, 102, 51}},
        // A mode no file should hold is laid on as normal.
        {99, {51, 102, 153}, {200, 10, 30}, {200, 10, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const Rgb got = Composite(c.mode, c.backdrop, c.layer);
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_NEAR(got.g, c.expected.g, 1);
        EXPECT_NEAR(got.b, c.expected.b, 1);
    }
}

TEST(BlendModes, CoverageAndTransparentBackdrops)
{
    // Half coverage mixes half of the blended colour in.
    EXPECT_NEAR(Composite(kBlendMultiply, {200, 200, 200}, {0, 0, 0}, 128).r, 100, 1);
    // Clear removes the backdrop under the layer's coverage.
    int alpha = 0;
    const Rgb cleared = Composite(kBlendClear, {200, 100, 50}, {0, 0, 0}, 255, &alpha);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(cleared.r, 0);
    Composite(kBlendClear, {200, 100, 50}, {0, 0, 0}, 64, &alpha);
    EXPECT_NEAR(alpha, 191, 1);

    // Over a transparent backdrop every colour mode shows the layer itself.
    for (int mode : {kBlendMultiply, kBlendScreen, kBlendHue, kBlendDifference, kBlendDivide, kBlendAnd}) {
        SCOPED_TRACE(mode);
        uint8_t px[4] = {0, 0, 0, 0};
        const uint8_t mask = 255;
        EffectCompositing::CompositeColour(px, &mask, 1, 0x00336699, 255, mode, false);
        EXPECT_EQ(px[0], 0x99);
        EXPECT_EQ(px[2], 0x33);
        EXPECT_EQ(px[3], 255);
        // Laid atop, the layer shows only where the backdrop is.
        uint8_t empty[4] = {0, 0, 0, 0};
        EffectCompositing::CompositeColour(empty, &mask, 1, 0x00336699, 255, mode, true);
        EXPECT_EQ(empty[3], 0);
        EXPECT_EQ(empty[0], 0);
    }
}

TEST(BlendModes, OuterEffectsBlendWithWhatTheTargetShows)
{
    // A 16 × 12 object; a black multiplied shadow moved clear of it darkens the
    // backdrop in proportion, where a normal one paints it black.
    const CLtBitmap source = EffectTest::Ellipse(16, 12, 0, 0x00FFFFFF);
    for (int mode : {kBlendNormal, kBlendMultiply, kBlendScreen}) {
        SCOPED_TRACE(mode);
        CLayerEffects fx;
        auto* s = fx.Edit<CShadowEffect>(kDropShadow);
        s->blendMode = mode;
        s->colour = 0x00404040;
        s->opacity = 255;
        s->blur = 0;
        s->angle = 3.141592653589793; // light from the left: the shadow falls right
        s->distance = 30;
        CLtBitmap target;
        ASSERT_TRUE(target.Create(60, 12, 32));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 60; ++x) {
                uint8_t* p = target.GetRow(y) + x * 4;
                p[0] = p[1] = p[2] = 200;
                p[3] = 255;
            }
        ASSERT_TRUE(fx.Open(source));
        ASSERT_TRUE(fx.Draw(target, 0, 0));
        const uint8_t* shadow = target.GetRow(6) + 38 * 4;
        const int expected = mode == kBlendNormal ? 0x40 : mode == kBlendMultiply ? 200 * 0x40 / 255 : 200 + 0x40 - 200 * 0x40 / 255;
        EXPECT_NEAR(shadow[1], expected, 1);
        EXPECT_EQ(shadow[3], 255);
        // Beyond the shadow the backdrop is left as it was.
        EXPECT_EQ(target.GetRow(6)[58 * 4 + 1], 200);
    }
}

TEST(BlendModes, DrawBlendsTheWholeEffectLayerAndFadesByOpacity)
{
    const CLtBitmap source = EffectTest::Ellipse(16, 16, 0, 0x00FF8040); // red 0x40, green 0x80, blue 0xFF
    struct Case {
        int blendMode, opacity;
        int expectedRed; // at the centre, over a backdrop of 200
    };
    const Case cases[] = {
        {kBlendNormal, 255, 0x40},
        {kBlendNormal, 128, (0x40 * 128 + 200 * 127 + 127) / 255},
        {kBlendMultiply, 255, 200 * 0x40 / 255},
        {kBlendLighten, 255, 200},
        {kBlendDifference, 255, 200 - 0x40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blendMode * 1000 + c.opacity);
        CLayerEffects fx;
        fx.Edit<CGlowEffect>(kOuterGlow)->opacity = 255;
        CLtBitmap target;
        ASSERT_TRUE(target.Create(16, 16, 32));
        target.Clear(0x00C8C8C8, 255);
        ASSERT_TRUE(fx.Open(source));
        ASSERT_TRUE(fx.Draw(target, 0, 0, c.opacity, c.blendMode));
        EXPECT_NEAR(target.GetRow(8)[8 * 4 + 2], c.expectedRed, 1);
        EXPECT_EQ(target.GetRow(8)[8 * 4 + 3], 255);
    }
}

TEST(BlendModes, EveryModeOfAShadowAndGlowOverABackdropMatchesItsGolden)
{
    // One tile per mode, left to right, top to bottom: an object with a
    // coloured drop shadow and outer glow in that mode over a shaded backdrop.
    constexpr int kTile = 24, kCols = 11, kRows = 3;
    const CLtBitmap source = EffectTest::Ellipse(12, 12, 0, 0x0020A0E0);
    CLtBitmap sheet;
    ASSERT_TRUE(sheet.Create(kTile * kCols, kTile * kRows, 32));
    for (int mode = 0; mode <= kBlendLast; ++mode) {
        SCOPED_TRACE(mode);
        CLayerEffects fx;
        auto* s = fx.Edit<CShadowEffect>(kDropShadow);
        s->blendMode = mode;
        s->colour = 0x002050C0;
        s->opacity = 230;
        s->blur = 2;
        s->distance = 5;
        auto* g = fx.Edit<CGlowEffect>(kOuterGlow);
        g->blendMode = mode;
        g->colour = 0x00F0E040;
        g->blur = 4;
        CLtBitmap tile = Backdrop(kTile, kTile);
        ASSERT_TRUE(fx.Open(source));
        ASSERT_TRUE(fx.Draw(tile, -6, -5));
        const int ox = (mode % kCols) * kTile, oy = (mode / kCols) * kTile;
        for (int y = 0; y < kTile; ++y)
            std::copy(tile.GetRow(y), tile.GetRow(y) + kTile * 4, sheet.GetRow(oy + y) + ox * 4);
    }
    sheet.SetPremultipliedFlag(true);
    // Tolerance 2 per channel: every pixel is opaque, so PNG keeps the colour exactly.
    EXPECT_EQ(EffectTest::CompareGolden(sheet, "blend_modes", 2), "");
}
