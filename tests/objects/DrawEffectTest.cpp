#include <gtest/gtest.h>

#include <cmath>

#include "support/ScopedAppSettings.h"
#include "objects/DrawEffect.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderSessions.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/raster/effects/CGlowEffect.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"

using namespace OrvelGDI;

namespace {

// An ellipse of `bounds` (document units) carrying effects.
class EffectShape : public DrawEffect {
public:
    CRect bounds{0, 0, 36000, 18000}; // half an inch by a quarter
    O2DLtGeneral transform;
    int shapeDraws = 0;
    int renders = 0;
    bool paintShape = true; // off: drawing the shape only counts

    DrawObject* GetEffectObject() override { return nullptr; }
    DrawObject* GetOwnerObject() override { return nullptr; }
    CRect GetEffectDrawRect() override { return GetEffectBounds(bounds); }
    CRect GetEffectBaseBounds() override
    {
        ++renders;
        return bounds;
    }
    O2DLtGeneral GetEffectTransform() override { return transform; }
    void DrawEffectShape(CRenderContext& rc) override
    {
        ++shapeDraws;
        if (!paintShape)
            return;
        CBrushSession brush(rc, CGDIBrush(CRGBColour(0x0000FF)));
        rc.Ellipse(bounds.left, bounds.top, bounds.right, bounds.bottom);
    }
};

std::string Store(DrawEffect& e)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    e.Serialize(ar);
    ar.Close();
    return file.Detach();
}

void Load(DrawEffect& e, std::string bytes)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    e.Serialize(ar);
}

} // namespace

TEST(DrawEffect, PixelSizesRoundAfterAddingAHalf)
{
    struct Case {
        int64_t length;
        int dpi;
        int32_t pixels;
    };
    // One inch at 96 DPI is 96.5, a tie that goes to the even 96; nothing stays nothing.
    const Case cases[] = {{72000, 96, 96}, {750, 96, 2}, {0, 96, 0}, {36000, 300, 150}, {100, 96, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(DrawEffect::PixelsOf(c.length, c.dpi), c.pixels) << c.length << " at " << c.dpi;
}

TEST(DrawEffect, WithoutEnabledEffectsTheObjectDrawsItself)
{
    EffectShape shape;
    EXPECT_EQ(shape.GetDpi(), 96);
    EXPECT_EQ(shape.GetLayerEffects(false), nullptr);
    CAlphaBitmapRC rc(64, 64);
    EXPECT_EQ(shape.RenderEffects(rc), DrawEffect::kNotRendered);
    shape.GetLayerEffects(true)->EditEffect(LayerEffect::kDropShadow)->SetEnabled(false);
    EXPECT_EQ(shape.RenderEffects(rc), DrawEffect::kNotRendered);
    EXPECT_FALSE(shape.ComputeEffectBitmap(96));
    OCClassProperty node(L"Object");
    shape.GetProperties(&node);
    EXPECT_EQ(node.GetChild(L"Effects"), nullptr);
    EXPECT_FALSE(node.HasAttribute(L"DPI"));
    EXPECT_EQ(shape.GetEffectBounds(shape.bounds), shape.bounds);
}

TEST(DrawEffect, RebuildMakesTheEffectPictureAndInvalidationDropsIt)
{
    EffectShape shape;
    shape.GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 2;
    ASSERT_TRUE(shape.ComputeEffectBitmap(96));
    ASSERT_TRUE(shape.IsEffectBitmapValid());
    const auto& bmp = shape.GetEffectBitmap();
    ASSERT_TRUE(bmp);
    // 48 × 24 pixels of object, grown by the shadow to the lower right.
    EXPECT_GT(bmp->GetWidth(), 48);
    EXPECT_GT(bmp->GetHeight(), 24);
    EXPECT_TRUE(shape.IsDrawObjectOver()) << "a shadow alone leaves the object to the vector drawing";
    EXPECT_GT(shape.GetSize(), 0u);
    EXPECT_NE(shape.GetChecksum(), 0u);
    // The shadow falls below right (the picture holds the shadow only): just
    // under the ellipse's bottom it is covered, the top-left corner is not.
    EXPECT_GT(bmp->GetRow(26)[30 * 4 + 3], 0);
    EXPECT_EQ(bmp->GetRow(0)[3], 0);

    // Drawing blits the picture and draws the shape over it.
    CAlphaBitmapRC rc(128, 128);
    rc.SetViewTransform(O2DLtScale(96.0 / 72000));
    const int before = shape.shapeDraws;
    EXPECT_EQ(shape.RenderEffects(rc), DrawEffect::kRendered);
    EXPECT_EQ(shape.shapeDraws, before + 1);
    EXPECT_GT(rc.GetPixel(40, 22) >> 24, 0u) << "the shadow shows beyond the ellipse";

    shape.InvalidateEffectBitmap(true);
    EXPECT_FALSE(shape.IsEffectBitmapValid());
    EXPECT_FALSE(shape.GetEffectBitmap());
    EXPECT_EQ(shape.GetSize(), 0u);
}

TEST(DrawEffect, AnObjectWithoutAreaFailsOnceUntilItChanges)
{
    EffectShape shape;
    shape.bounds = CRect(0, 0, 0, 18000);
    shape.GetLayerEffects(true)->EditEffect(LayerEffect::kOuterGlow);
    shape.SetBuildOnDraw(true);
    CAlphaBitmapRC rc(32, 32);
    EXPECT_EQ(shape.RenderEffects(rc), DrawEffect::kRendered);
    EXPECT_TRUE(shape.HasEffectRenderFailed());
    EXPECT_EQ(shape.shapeDraws, 1) << "the plain shape is drawn instead";
    const int attempts = shape.renders;
    shape.RenderEffects(rc);
    EXPECT_EQ(shape.renders, attempts) << "a failed rebuild is not retried";
    shape.InvalidateEffectBitmap(true);
    EXPECT_FALSE(shape.HasEffectRenderFailed());
}

TEST(DrawEffect, ARasterContextRebuildsAtItsResolution)
{
    EffectShape shape;
    shape.GetLayerEffects(true)->EditEffect(LayerEffect::kOuterGlow);
    ASSERT_TRUE(shape.ComputeEffectBitmap(96));
    const int width96 = shape.GetEffectBitmap()->GetWidth();
    shape.SetPendingDpi(150);
    CAlphaBitmapRC print(32, 32);
    print.SetDrawMode(2);
    shape.RenderEffects(print, 300);
    EXPECT_EQ(shape.GetDpi(), 300) << "the context's resolution, not the pending one";
    EXPECT_NEAR(shape.GetEffectBitmap()->GetWidth(), width96 * 300 / 96, width96 * 300 / 96 * 0.05);
    EXPECT_EQ(shape.GetLayerEffects(false)->GetScale(), 300.0 / 96);
    // The screen draws what is there without rebuilding.
    const auto* held = shape.GetEffectBitmap().get();
    CAlphaBitmapRC screen(32, 32);
    shape.RenderEffects(screen);
    EXPECT_EQ(shape.GetEffectBitmap().get(), held);
    // A non-screen context takes the pending resolution.
    shape.RenderEffects(print);
    EXPECT_EQ(shape.GetDpi(), 150);
    EXPECT_EQ(shape.GetPendingDpi(), 0);
}

TEST(DrawEffect, ArchiveAndPropertyForms)
{
    EffectShape shape;
    shape.GetLayerEffects(true)->Edit<CGlowEffect>(LayerEffect::kOuterGlow)->colour = 0x00123456;
    shape.SetDpi(144);
    const std::string bytes = Store(shape);
    EffectShape loaded;
    Load(loaded, bytes);
    EXPECT_EQ(loaded.GetDpi(), 144);
    EXPECT_TRUE(loaded.IsSameAs(shape, 0));

    // A record of schema 0 has no resolution: the current one stays.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 0;
        bool none = false;
        OCFF::SerializeSchema(ar, schema);
        OCFF::SerializeAsBool(ar, none);
        ar.Close();
    }
    EffectShape old;
    old.SetDpi(150);
    Load(old, file.Detach());
    EXPECT_EQ(old.GetDpi(), 150);

    OCClassProperty node(L"Object");
    shape.GetProperties(&node);
    EXPECT_EQ(node.GetAttributeInt(L"DPI"), 144);
    ASSERT_NE(node.GetChild(L"Effects"), nullptr);
    EffectShape read;
    read.SetProperties(&node);
    EXPECT_TRUE(read.IsSameAs(shape, 0));
    OCClassProperty bare(L"Object");
    read.SetProperties(&bare);
    EXPECT_FALSE(read.HasEnabledEffects()) << "a missing Effects entry clears the effects";
    EXPECT_EQ(read.GetDpi(), 96);
}

TEST(DrawEffect, ComparisonAndCopy)
{
    EffectShape a, b;
    a.GetLayerEffects(true)->EditEffect(LayerEffect::kDropShadow);
    EXPECT_FALSE(a.IsSameAs(b, 0));
    b.CopyFrom(a);
    EXPECT_TRUE(a.IsSameAs(b, 0));
    b.SetDpi(300);
    b.UpdateEffectScale();
    a.UpdateEffectScale();
    EXPECT_FALSE(a.IsSameAs(b, 0));
    EXPECT_TRUE(a.IsSameAs(b, DrawEffect::kIgnoreDpi));
    EffectShape plain;
    b.CopyFrom(plain);
    EXPECT_FALSE(b.HasEnabledEffects());
    EXPECT_EQ(b.GetDpi(), 96);
}

TEST(DrawEffect, EffectBoundsGrowByWhatTheEffectsReach)
{
    EffectShape shape;
    auto* glow = shape.GetLayerEffects(true)->Edit<CGlowEffect>(LayerEffect::kOuterGlow);
    glow->blur = 8;
    const CRect grown = shape.GetEffectBounds(shape.bounds);
    // The glow's reach in pixels at 96 DPI, 750 document units each.
    const Kernel::PixelRect px = shape.GetLayerEffects(false)->GetVisibleArea({0, 0, 48, 24});
    EXPECT_NEAR(grown.left, px.left * 750, 750);
    EXPECT_NEAR(grown.right, 36000 + (px.right - 48) * 750, 750);
    EXPECT_LT(grown.top, 0);
    EXPECT_GT(grown.bottom, 18000);
}

TEST(DrawEffect, ShadowsKeepTheirPageDirectionOnATurnedObject)
{
    // The object is turned a quarter clockwise on the page; its light comes
    // from the page's left, so the shadow falls to the page's right, which is
    // up in the object's own picture.
    EffectShape shape;
    shape.transform = O2DLtGeneral(O2DLtRotate(M_PI / 2));
    auto* s = shape.GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow);
    s->angle = M_PI;
    s->distance = 8;
    s->blur = 0;
    ASSERT_TRUE(shape.ComputeEffectBitmap(96));
    const auto& bmp = shape.GetEffectBitmap();
    ASSERT_TRUE(bmp);
    const int centre = bmp->GetWidth() / 2;
    EXPECT_GT(bmp->GetRow(2)[centre * 4 + 3], 0) << "the shadow reaches above the object";
    EXPECT_EQ(bmp->GetRow(bmp->GetHeight() - 1)[centre * 4 + 3], 0);
}

TEST(DrawEffect, AnObjectAboveTheSizeLimitIsNotRendered)
{
    // 110 inches square at 96 DPI: over 111 million pixels before any effect.
    EffectShape shape;
    shape.bounds = CRect(0, 0, 110 * 72000, 110 * 72000);
    shape.GetLayerEffects(true)->EditEffect(LayerEffect::kOuterGlow);
    EXPECT_TRUE(shape.ComputeEffectBitmap(96));
    EXPECT_EQ(shape.shapeDraws, 0) << "the object alone is not even rendered";
    EXPECT_FALSE(shape.GetEffectBitmap());
    EXPECT_FALSE(shape.IsEffectBitmapValid());
    EXPECT_FALSE(shape.HasEffectRenderFailed());
    EXPECT_FALSE(shape.IsDrawObjectOver());
    CAlphaBitmapRC rc(16, 16);
    EXPECT_EQ(shape.RenderEffects(rc), DrawEffect::kRendered);
    EXPECT_EQ(shape.shapeDraws, 1) << "drawing falls back to the plain shape";
}

namespace {

// The effect picture drawn at a whole number of device pixels per picture
// pixel from the device's origin, so each picture pixel is a square block.
class PlacedShape : public EffectShape {
public:
    double offset = 0; // document units
    CRect GetEffectDrawRect() override
    {
        const auto& b = GetEffectBitmap();
        const int32_t o = static_cast<int32_t>(offset);
        return CRect(o, o, o + b->GetWidth() * 750, o + b->GetHeight() * 750);
    }
};

} // namespace

TEST(DrawEffect, TheEffectPictureIsSmoothedAsTheUserChose)
{
    struct Case {
        const char* name;
        int setting; // -1: no settings registered
        bool smooth;
    };
    const Case cases[] = {{"no settings", -1, true}, {"on", 1, true}, {"off", 0, false}};
    for (const Case& c : cases) {
        ScopedAppSettings app;
        if (c.setting >= 0)
            app.settings.Set(L"Effect Smoothing", c.setting != 0);
        else
            SetAppSettingsSource(nullptr);

        PlacedShape shape;
        shape.GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 2;
        ASSERT_TRUE(shape.ComputeEffectBitmap(96));
        shape.paintShape = false;
        const int w = shape.GetEffectBitmap()->GetWidth(), h = shape.GetEffectBitmap()->GetHeight();

        // Four device pixels a picture pixel; the context's own settings are
        // the opposite of what the drawing takes, and come back after it.
        CAlphaBitmapRC rc(w * 4, h * 4);
        rc.SetViewTransform(O2DLtScale(4.0 / 750));
        rc.SetBitmapSmoothing(!c.smooth);
        EXPECT_EQ(shape.RenderEffects(rc), DrawEffect::kRendered);
        EXPECT_EQ(rc.GetBitmapSmoothing(), !c.smooth) << c.name;
        EXPECT_FALSE(rc.AllowFastBitmapBlend()) << c.name;
        EXPECT_FALSE(rc.IsForceWarpFill()) << c.name;

        int ramps = 0; // blocks whose pixels are not all one colour
        for (int by = 0; by < h; ++by)
            for (int bx = 0; bx < w; ++bx) {
                const uint32_t first = rc.GetPixel(bx * 4, by * 4);
                bool uniform = true;
                for (int i = 0; i < 16; ++i)
                    uniform = uniform && rc.GetPixel(bx * 4 + i % 4, by * 4 + i / 4) == first;
                ramps += !uniform;
            }
        if (c.smooth) {
            EXPECT_GT(ramps, w + h) << c.name;
        } else {
            EXPECT_EQ(ramps, 0) << c.name;
        }
    }
}

TEST(DrawEffect, TheEffectPictureIsCopiedOntoWholePixels)
{
    // Drawn at its own size a third of a pixel off the grid, the picture is
    // copied as it is, not resampled: the same pixels as when it sits on the grid.
    PlacedShape shape;
    shape.GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 2;
    ASSERT_TRUE(shape.ComputeEffectBitmap(96));
    shape.paintShape = false;
    const int w = shape.GetEffectBitmap()->GetWidth(), h = shape.GetEffectBitmap()->GetHeight();
    CAlphaBitmapRC onGrid(w, h), offGrid(w, h);
    onGrid.SetViewTransform(O2DLtScale(1.0 / 750));
    offGrid.SetViewTransform(O2DLtScale(1.0 / 750));
    shape.RenderEffects(onGrid);
    shape.offset = 250;
    shape.RenderEffects(offGrid);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(offGrid.GetPixel(x, y), onGrid.GetPixel(x, y)) << x << "," << y;
}
