#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <functional>
#include <memory>

#include "EffectTestPictures.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/raster/effects/BoxBlur.h"
#include "platform/raster/effects/CBevelEmbossEffect.h"
#include "platform/raster/effects/CBlurEffect.h"
#include "platform/raster/effects/CColourFillEffect.h"
#include "platform/raster/effects/CFeatherEffect.h"
#include "platform/raster/effects/CGlowEffect.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/COutlineEffect.h"
#include "platform/raster/effects/CReflectionEffect.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "platform/raster/effects/CThreeDEffect.h"

using namespace LayerEffect;
using OrvelGDI::CLtBitmap;

namespace {

constexpr uint32_t kBlue = 0x00C04020; // red low, as the test pictures take it

// Renders the ellipse with the effects the way an effect picture is built:
// a bitmap of the visible area cleared to white with alpha 0, drawn into
// through the area's top-left.
CLtBitmap RenderWith(CLayerEffects& fx, const CLtBitmap& source, Kernel::PixelRect* areaOut = nullptr)
{
    const Kernel::PixelRect area = fx.GetVisibleArea({0, 0, source.GetWidth(), source.GetHeight()});
    if (areaOut)
        *areaOut = area;
    CLtBitmap out;
    EXPECT_TRUE(out.Create(area.Width(), area.Height(), 32));
    out.Clear(0x00FFFFFF, 0);
    EXPECT_TRUE(fx.Open(source));
    EXPECT_TRUE(fx.PreProcess(source));
    EXPECT_TRUE(fx.Draw(out, area.left, area.top, 255, 0, false, nullptr));
    fx.Close();
    return out;
}

uint8_t AlphaAt(const Kernel::CBaseBitmap& b, int x, int y)
{
    return b.GetRow(y)[x * 4 + 3];
}

// The spread (highest minus lowest) of the green channel over a block of pixels.
int GreenSpread(const CLtBitmap& b, int x0, int x1, int y0, int y1)
{
    int lo = 255, hi = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            lo = std::min<int>(lo, b.GetRow(y)[x * 4 + 1]);
            hi = std::max<int>(hi, b.GetRow(y)[x * 4 + 1]);
        }
    return hi - lo;
}

// An opaque picture, red in its left half and blue in its right.
Kernel::CPtr<CLtBitmap> RedBluePicture()
{
    Kernel::CPtr<CLtBitmap> p(new CLtBitmap);
    p->Create(4, 2, 32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* px = p->GetRow(y) + x * 4;
            px[0] = x < 2 ? 0 : 255;
            px[2] = x < 2 ? 255 : 0;
            px[3] = 255;
        }
    p->SetPremultipliedFlag(true);
    return p;
}

struct KindCase {
    const char* name;
    int kind;
    bool outer; // reaches beyond the object
    std::function<void(CLayerEffects&)> setup;
};

} // namespace

TEST(LayerEffects, EachKindRendersItsGoldenPicture)
{
    const CLtBitmap source = EffectTest::Ellipse(32, 24, 2, kBlue);
    const std::vector<KindCase> cases = {
        {"drop_shadow", kDropShadow, true, [](CLayerEffects& fx) { fx.Edit<CShadowEffect>(kDropShadow)->blur = 4; }},
        {"inner_shadow", kInnerShadow, false, [](CLayerEffects& fx) { fx.EditEffect(kInnerShadow); }},
        {"outer_glow", kOuterGlow, true, [](CLayerEffects& fx) { fx.EditEffect(kOuterGlow); }},
        {"inner_glow", kInnerGlow, false, [](CLayerEffects& fx) { fx.EditEffect(kInnerGlow); }},
        {"bevel", kBevelEmboss, false, [](CLayerEffects& fx) { fx.EditEffect(kBevelEmboss); }},
        {"emboss", kBevelEmboss, true, [](CLayerEffects& fx) { fx.Edit<CBevelEmbossEffect>(kBevelEmboss)->style = CBevelEmbossEffect::kEmboss; }},
        {"pillow", kBevelEmboss, true, [](CLayerEffects& fx) { fx.Edit<CBevelEmbossEffect>(kBevelEmboss)->style = CBevelEmbossEffect::kPillow; }},
        {"three_d", kThreeD, false, [](CLayerEffects& fx) { fx.EditEffect(kThreeD); }},
        {"colour_fill", kColourFill, false, [](CLayerEffects& fx) { fx.Edit<CColourFillEffect>(kColourFill)->opacity = 128; }},
        {"feather", kFeather, false, [](CLayerEffects& fx) { fx.Edit<CFeatherEffect>(kFeather)->blur = 6; }},
        {"outline", kOutline, true, [](CLayerEffects& fx) { fx.Edit<COutlineEffect>(kOutline)->width = 3; }},
        {"reflection", kReflection, true, [](CLayerEffects& fx) { fx.Edit<CReflectionEffect>(kReflection)->distance = 2; }},
        {"blur", kBlur, true, [](CLayerEffects& fx) { fx.EditEffect(kBlur); }},
        {"zoom_blur", kBlur, true, [](CLayerEffects& fx) { fx.Edit<CBlurEffect>(kBlur)->type = CBlurEffect::kZoom; }},
        {"radial_blur", kBlur, true, [](CLayerEffects& fx) {
             auto* b = fx.Edit<CBlurEffect>(kBlur);
             b->type = CBlurEffect::kRadial;
             b->distance = 12;
             b->xPos = 0.25;
         }},
        {"motion_blur", kBlur, true, [](CLayerEffects& fx) {
             auto* b = fx.Edit<CBlurEffect>(kBlur);
             b->type = CBlurEffect::kMotion;
             b->angle = 0.5;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLayerEffects fx;
        c.setup(fx);
        ASSERT_TRUE(fx.IsAnyEnabled());
        Kernel::PixelRect area;
        const CLtBitmap out = RenderWith(fx, source, &area);
        const bool grew = area.left < 0 || area.top < 0 || area.right > 32 || area.bottom > 24;
        EXPECT_EQ(grew, c.outer);
        // Blur, emboss and pillow change the object and also reach beyond it.
        EXPECT_EQ(fx.HasInnerEffects(), !c.outer || c.kind == kBlur || c.kind == kBevelEmboss);
        if (!grew) {
            EXPECT_GT(EffectTest::MaxDifference(out, source), 20) << "the effect left the object unchanged";
        }
        for (int y = 0; y < out.GetHeight(); ++y)
            for (int x = 0; x < out.GetWidth(); ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_LE(out.GetRow(y)[x * 4 + ch], out.GetRow(y)[x * 4 + 3]) << "not premultiplied at " << x << "," << y;
        // Tolerance 4 per channel: PNG stores straight colour, so faint pixels round on the way back.
        EXPECT_EQ(EffectTest::CompareGolden(out, c.name, 4), "");
    }
}

TEST(LayerEffects, DisabledEffectsDrawThePlainObject)
{
    const CLtBitmap source = EffectTest::Ellipse(32, 24, 2, kBlue);
    CLayerEffects fx;
    fx.EditEffect(kDropShadow)->SetEnabled(false);
    fx.EditEffect(kOuterGlow)->SetEnabled(false);
    EXPECT_FALSE(fx.IsAnyEnabled());
    EXPECT_EQ(fx.GetVisibleArea({0, 0, 32, 24}), (Kernel::PixelRect{0, 0, 32, 24}));
    const CLtBitmap out = RenderWith(fx, source);
    EXPECT_TRUE(fx.IsObjectDrawn());
    EXPECT_EQ(EffectTest::MaxDifference(out, source), 0);
    EXPECT_EQ(EffectTest::CompareGolden(out, "disabled", 4), "");
}

TEST(LayerEffects, OuterEffectsAloneLeaveTheObjectToTheCaller)
{
    const CLtBitmap source = EffectTest::Ellipse(32, 24, 2, kBlue);
    CLayerEffects fx;
    fx.EditEffect(kDropShadow);
    fx.SetDrawNoObject(true);
    Kernel::PixelRect area;
    const CLtBitmap out = RenderWith(fx, source, &area);
    EXPECT_FALSE(fx.IsObjectDrawn());
    // The centre of the object shows only the shadow's colour (black), none of the blue.
    const uint8_t* centre = out.GetRow(12 - area.top) + (16 - area.left) * 4;
    EXPECT_EQ(centre[0], 0);
    fx.EditEffect(kBevelEmboss);
    RenderWith(fx, source);
    EXPECT_TRUE(fx.IsObjectDrawn()) << "an inner effect needs the object drawn";
}

TEST(LayerEffects, DropShadowFallsAwayFromTheLightAndFollowsRotation)
{
    const CLtBitmap source = EffectTest::Ellipse(20, 20, 1, kBlue);
    struct Case {
        double lightDegrees, rotationDegrees;
        // Sign of the shadow's offset in the object's own pixels; the object
        // turned a quarter anticlockwise sees the page's right as its down.
        int expectDx, expectDy;
    };
    const Case cases[] = {{135, 0, 1, 1}, {315, 0, -1, -1}, {180, 0, 1, 0}, {180, 90, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lightDegrees);
        CLayerEffects fx;
        auto* s = fx.Edit<CShadowEffect>(kDropShadow);
        s->angle = c.lightDegrees * M_PI / 180;
        s->distance = 10;
        s->blur = 0;
        fx.SetDrawNoObject(true);
        fx.SetRotation(c.rotationDegrees * M_PI / 180);
        Kernel::PixelRect area;
        const CLtBitmap out = RenderWith(fx, source, &area);
        // Centre of mass of the shadow, in source coordinates.
        double sx = 0, sy = 0, sum = 0;
        for (int y = 0; y < out.GetHeight(); ++y)
            for (int x = 0; x < out.GetWidth(); ++x) {
                const double a = AlphaAt(out, x, y);
                sx += a * (x + area.left + 0.5), sy += a * (y + area.top + 0.5), sum += a;
            }
        ASSERT_GT(sum, 0);
        const double dx = sx / sum - 10, dy = sy / sum - 10;
        auto sign = [](double v) { return std::fabs(v) < 1 ? 0 : (v > 0 ? 1 : -1); };
        EXPECT_EQ(sign(dx), c.expectDx);
        EXPECT_EQ(sign(dy), c.expectDy);
        EXPECT_NEAR(std::hypot(dx, dy), 10, 0.5);
    }
}

TEST(LayerEffects, VisibleAreaCoversEverythingDrawn)
{
    // Renders into a canvas far larger than the visible area: nothing may land outside it.
    const CLtBitmap source = EffectTest::Ellipse(24, 16, 0, kBlue);
    const std::vector<std::pair<const char*, std::function<void(CLayerEffects&)>>> cases = {
        {"shadow, glow, outline, reflection",
         [](CLayerEffects& fx) {
             auto* s = fx.Edit<CShadowEffect>(kDropShadow);
             s->scaleX = 1.5;
             s->shearX = 0.5;
             s->blur = 6;
             fx.Edit<CGlowEffect>(kOuterGlow)->blur = 10;
             fx.Edit<COutlineEffect>(kOutline)->width = 5;
             fx.Edit<CReflectionEffect>(kReflection)->blur = 3;
         }},
        // The largest zoom, centred off the object, and the largest spin.
        {"zoom blur",
         [](CLayerEffects& fx) {
             auto* b = fx.Edit<CBlurEffect>(kBlur);
             b->type = CBlurEffect::kZoom;
             b->distance = 400;
             b->xPos = -0.5;
             b->yPos = 1.2;
         }},
        {"radial blur",
         [](CLayerEffects& fx) {
             auto* b = fx.Edit<CBlurEffect>(kBlur);
             b->type = CBlurEffect::kRadial;
             b->distance = 400;
             b->xPos = 0.9;
         }},
    };
    for (const auto& [name, setup] : cases) {
        SCOPED_TRACE(name);
        CLayerEffects fx;
        setup(fx);
        fx.SetScale(1.5);
        const Kernel::PixelRect area = fx.GetVisibleArea({0, 0, 24, 16});
        CLtBitmap big;
        ASSERT_TRUE(big.Create(200, 200, 32));
        ASSERT_TRUE(fx.Open(source));
        ASSERT_TRUE(fx.Draw(big, -100, -100));
        int drawn = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const int px = x - 100, py = y - 100;
                drawn += AlphaAt(big, x, y) != 0;
                if (px < area.left || px >= area.right || py < area.top || py >= area.bottom) {
                    ASSERT_EQ(AlphaAt(big, x, y), 0) << "drawn outside the visible area at " << px << "," << py;
                }
            }
        EXPECT_GT(drawn, 24 * 16 / 2);
    }
}

TEST(LayerEffects, ArchiveAndPropertiesKeepEverySetting)
{
    CLayerEffects fx;
    auto* s = fx.Edit<CShadowEffect>(kInnerShadow);
    s->blur = 3.25;
    s->colour = 0x00123456;
    s->lock = CShadowEffect::kLockBottom;
    fx.Edit<CBlurEffect>(kBlur)->clipToObject = true;
    fx.EditEffect(kOutline)->SetEnabled(false);
    auto* td = fx.Edit<CThreeDEffect>(kThreeD);
    td->lights[2].colour = 0x00ABCDEF;
    td->lights[1].elevation = 0.25;
    td->transparency = true;
    td->reflectionPattern = RedBluePicture();
    auto* outline = fx.Edit<COutlineEffect>(kOutline);
    outline->fill = COutlineEffect::kConical;
    outline->gradient.angle = 0.5;
    outline->gradient.stops = {{0, 0x00102030, 40}, {0.25, 0x00FF0000, 255}, {1, 0x0000FF00, 128}};
    fx.SetScale(2.5);
    fx.SetScaleWithObject(false);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        fx.Serialize(ar);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    CLayerEffects loaded;
    loaded.EditEffect(kFeather); // replaced by what was stored
    loaded.Serialize(ar);
    EXPECT_TRUE(loaded.IsEqual(fx));

    OCClassProperty node(L"Effects");
    ASSERT_TRUE(fx.GetProperties(&node));
    CLayerEffects read;
    read.EditEffect(kReflection);
    ASSERT_TRUE(read.SetProperties(&node));
    EXPECT_TRUE(read.IsEqual(fx));
    EXPECT_EQ(read.Get<CShadowEffect>(kInnerShadow)->colour, 0x00123456u);
    EXPECT_EQ(read.Get<CThreeDEffect>(kThreeD)->lights[2].colour, 0x00ABCDEFu);
    EXPECT_DOUBLE_EQ(read.Get<CThreeDEffect>(kThreeD)->lights[1].elevation, 0.25);
    EXPECT_TRUE(read.Get<CThreeDEffect>(kThreeD)->transparency);
    ASSERT_TRUE(read.Get<CThreeDEffect>(kThreeD)->reflectionPattern);
    EXPECT_EQ(EffectTest::MaxDifference(*read.Get<CThreeDEffect>(kThreeD)->reflectionPattern, *RedBluePicture()), 0);
    EXPECT_TRUE(loaded.Get<CThreeDEffect>(kThreeD)->reflectionPattern);
    EXPECT_EQ(read.Get<COutlineEffect>(kOutline)->gradient, outline->gradient);
    EXPECT_EQ(loaded.Get<COutlineEffect>(kOutline)->gradient, outline->gradient);
    EXPECT_EQ(read.Get<COutlineEffect>(kOutline)->fill, COutlineEffect::kConical);
    // A different picture makes a different effect.
    CLayerEffects other(fx);
    other.Edit<CThreeDEffect>(kThreeD)->reflectionPattern = RedBluePicture();
    other.Edit<CThreeDEffect>(kThreeD)->reflectionPattern->GetRow(0)[0] = 9;
    EXPECT_FALSE(other.IsEqual(fx));
    EXPECT_EQ(read.GetEffect(kReflection), nullptr);
}

TEST(LayerEffects, CreatedByClassName)
{
    CLayerEffects::RegisterClasses();
    const CRuntimeClass* rc = CRuntimeClass::FromName("CLayerEffects");
    ASSERT_NE(rc, nullptr);
    std::unique_ptr<CObject> made(rc->CreateObject());
    ASSERT_NE(dynamic_cast<CLayerEffects*>(made.get()), nullptr);
    EXPECT_FALSE(static_cast<CLayerEffects*>(made.get())->IsAnyEnabled());
}

TEST(LayerEffects, ScalingAndComparison)
{
    CLayerEffects a;
    auto* s = a.Edit<CShadowEffect>(kDropShadow);
    s->blur = 4;
    s->distance = 6;
    s->angle = 1;
    CLayerEffects b(a);
    EXPECT_TRUE(a.IsEqual(b));
    b.ScaleBy(2);
    EXPECT_DOUBLE_EQ(b.Get<CShadowEffect>(kDropShadow)->blur, 8);
    EXPECT_DOUBLE_EQ(b.Get<CShadowEffect>(kDropShadow)->distance, 12);
    EXPECT_DOUBLE_EQ(b.Get<CShadowEffect>(kDropShadow)->angle, 1) << "angles are not lengths";
    // Through a scale, by its mean: 2 across and 8 down make 4.
    b.EditEffect(kDropShadow)->ScaleBy(O2DLtScale(2, 8));
    EXPECT_DOUBLE_EQ(b.Get<CShadowEffect>(kDropShadow)->blur, 32);
    b.EditEffect(kDropShadow)->ScaleBy(O2DLtScale(0.25));
    EXPECT_DOUBLE_EQ(b.Get<CShadowEffect>(kDropShadow)->blur, 8);
    EXPECT_FALSE(a.IsEqual(b));
    CLayerEffects c(a);
    c.SetScale(3);
    EXPECT_FALSE(a.IsEqual(c));
    EXPECT_TRUE(a.IsEqual(c, CLayerEffects::kIgnoreScale));

    CLayerEffects outer;
    a.EditEffect(kInnerGlow);
    outer.CopyOuterEffects(a);
    EXPECT_NE(outer.GetEffect(kDropShadow), nullptr);
    EXPECT_EQ(outer.GetEffect(kInnerGlow), nullptr);
    a.Clear();
    EXPECT_FALSE(a.IsAnyEnabled());
}

TEST(LayerEffects, DrawRefusesBadInput)
{
    CLayerEffects fx;
    fx.EditEffect(kOuterGlow);
    CLtBitmap target;
    ASSERT_TRUE(target.Create(10, 10, 32));
    EXPECT_FALSE(fx.Draw(target, 0, 0)) << "nothing opened";
    CLtBitmap empty;
    EXPECT_FALSE(fx.Open(empty));
    const CLtBitmap source = EffectTest::Ellipse(8, 8, 0, kBlue);
    ASSERT_TRUE(fx.Open(source));
    CLtBitmap grey;
    ASSERT_TRUE(grey.Create(10, 10, 8, CLtBitmap::kOrderGrey));
    EXPECT_FALSE(fx.Draw(grey, 0, 0));
}

TEST(BoxBlur, SpreadsNoFurtherThanItsExtent)
{
    for (double radius : {1.0, 3.0, 8.0, 20.0}) {
        SCOPED_TRACE(radius);
        const int e = BoxBlur::Extent(radius);
        ASSERT_GT(e, 0);
        const int w = 2 * e + 21;
        std::vector<uint8_t> line(size_t(w) * w, 0);
        const int c = w / 2;
        for (int y = c - 3; y <= c + 3; ++y)
            for (int x = c - 3; x <= c + 3; ++x)
                line[size_t(y) * w + x] = 255;
        long before = 0;
        for (auto v : line)
            before += v;
        BoxBlur::Blur(line.data(), w, w, w, 1, radius);
        long after = 0;
        for (auto v : line)
            after += v;
        EXPECT_NEAR(double(after), double(before), before * 0.05) << "a blur keeps the mass";
        // The far tail may round away to 0; nothing may reach past the extent.
        EXPECT_GT(line[size_t(c) * w + c + 3 + (e + 1) / 2], 0);
        EXPECT_EQ(line[size_t(c) * w + c + 3 + e + 1], 0);
    }
}

TEST(LayerEffects, AbsurdStoredSettingsStayBounded)
{
    // Settings as a damaged or hostile document might hold them.
    const double bad[] = {std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity()};
    const CLtBitmap source = EffectTest::Ellipse(16, 12, 1, kBlue);
    for (double v : bad) {
        SCOPED_TRACE(v);
        CLayerEffects fx;
        auto* s = fx.Edit<CShadowEffect>(kDropShadow);
        s->blur = s->distance = s->scaleX = s->shearX = s->angle = s->intensity = v;
        fx.Edit<CGlowEffect>(kInnerGlow)->blur = v;
        fx.Edit<CShadowEffect>(kInnerShadow)->distance = v;
        auto* r = fx.Edit<CReflectionEffect>(kReflection);
        r->distance = r->height = r->opacity = r->blur = v;
        auto* b = fx.Edit<CBlurEffect>(kBlur);
        b->type = std::isnan(v) ? CBlurEffect::kZoom : v > 0 ? CBlurEffect::kRadial : CBlurEffect::kMotion;
        b->distance = b->angle = b->xPos = v;
        fx.Edit<CBevelEmbossEffect>(kBevelEmboss)->depth = v;
        auto* o = fx.Edit<COutlineEffect>(kOutline);
        o->width = v;
        o->fill = COutlineEffect::kConical;
        o->gradient.angle = v;
        o->gradient.stops[1].position = v;
        auto* td = fx.Edit<CThreeDEffect>(kThreeD);
        td->blur = td->depth = td->soften = td->shininess = td->zDepth = v;
        td->bumpMap = td->patternMap3D = td->patternMap2D = td->reflectionMap = true;
        td->bump.wavelength = td->bump.scaleX = td->bump.bias = td->bump.clipping = v;
        td->pattern3D.wavelength = td->pattern3DSoften = td->pattern3DDisplacement = v;
        td->patternTiling2D.scale = td->patternTiling2D.curvatureX = td->patternDisplacement = v;
        td->patternTiling2D.pattern = td->reflectionPattern = RedBluePicture();
        td->reflectionScale = td->reflectionRotation = v;
        const Kernel::PixelRect area = fx.GetVisibleArea({0, 0, 16, 12});
        EXPECT_LE(area.Width(), (2 << 20) + 16);
        // Rendering into a small canvas completes whatever the settings.
        CLtBitmap out;
        ASSERT_TRUE(out.Create(48, 40, 32));
        ASSERT_TRUE(fx.Open(source));
        EXPECT_TRUE(fx.Draw(out, -16, -14));
    }
}

TEST(LayerEffects, ZoomBlurStreaksAlongRaysAndRadialBlurAroundTheCentre)
{
    // A small square right of the centre of a 41 × 41 picture: a zoom
    // smears it along the ray (sideways here), a spin along the circle (up and down).
    CLtBitmap source;
    ASSERT_TRUE(source.Create(41, 41, 32));
    source.Clear(0, 0);
    for (int y = 19; y <= 21; ++y)
        for (int x = 29; x <= 31; ++x)
            std::fill(source.GetRow(y) + x * 4, source.GetRow(y) + x * 4 + 4, uint8_t(255));
    source.SetPremultipliedFlag(true);
    struct Case {
        int type;
        bool alongX;
    };
    for (const Case c : {Case{CBlurEffect::kZoom, true}, Case{CBlurEffect::kRadial, false}}) {
        SCOPED_TRACE(c.type);
        CLayerEffects fx;
        auto* b = fx.Edit<CBlurEffect>(kBlur);
        b->type = c.type;
        b->distance = 20;
        b->clipToObject = false;
        Kernel::PixelRect area;
        const CLtBitmap out = RenderWith(fx, source, &area);
        auto alpha = [&](int x, int y) { return AlphaAt(out, x - area.left, y - area.top); };
        const int along = c.alongX ? alpha(35, 20) : alpha(30, 25);
        const int across = c.alongX ? alpha(30, 25) : alpha(35, 20);
        EXPECT_GT(along, 0);
        EXPECT_EQ(across, 0);
        EXPECT_LT(alpha(30, 20), 255) << "the square itself is spread out";
    }
}

TEST(LayerEffects, ThreeDLightsAndTransparency)
{
    const CLtBitmap source = EffectTest::Ellipse(40, 40, 2, 0x00FFFFFF);
    // Sums of the object's channels (blue, green, red, alpha) and the alpha
    // at its edge and centre after the effect.
    struct Result {
        double sum[4];
        int edgeAlpha, centreAlpha;
    };
    auto render = [&](const std::function<void(CThreeDEffect&)>& setup) {
        CLayerEffects fx;
        auto* td = fx.Edit<CThreeDEffect>(kThreeD);
        td->blur = 3;
        setup(*td);
        const CLtBitmap out = RenderWith(fx, source);
        Result r{{0, 0, 0, 0}, AlphaAt(out, 20, 3), AlphaAt(out, 20, 20)};
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40 * 4; ++x)
                r.sum[x % 4] += out.GetRow(y)[x];
        return std::pair(r, out);
    };
    // Full white ambient light and no point light leave the object as it is.
    const auto [flat, flatOut] = render([](CThreeDEffect& td) {
        td.ambient = 1;
        for (auto& l : td.lights)
            l.colour = 0;
    });
    EXPECT_EQ(EffectTest::MaxDifference(flatOut, source), 0);
    // So does switching the lighting off.
    EXPECT_EQ(EffectTest::MaxDifference(render([](CThreeDEffect& td) { td.lighting = false; }).second, source), 0);

    // A red light alone, without ambient light, lights only red.
    const auto [red, redOut] = render([](CThreeDEffect& td) {
        td.ambient = 0;
        td.lights[0].colour = 0x00FF0000;
    });
    EXPECT_GT(red.sum[2], 1000);
    EXPECT_EQ(red.sum[0] + red.sum[1], 0);

    // A second light from the other side adds light.
    const auto one = render([](CThreeDEffect&) {});
    const auto two = render([](CThreeDEffect& td) { td.lights[1].colour = 0x00FFFFFF; });
    EXPECT_GT(two.first.sum[1], one.first.sum[1] * 1.05);

    // Transparency fades the edge more than the flat top.
    const auto clear = render([](CThreeDEffect& td) {
        td.blur = 8;
        td.transparency = true;
        td.transparencyMin = 0;
        td.transparencyMax = 1;
    });
    EXPECT_EQ(clear.first.centreAlpha, 255);
    EXPECT_EQ(one.first.edgeAlpha, 255);
    EXPECT_LT(clear.first.edgeAlpha, 180);
    EXPECT_LT(clear.first.sum[3], one.first.sum[3]);
}

TEST(LayerEffects, ThreeDBumpMapRoughensTheSurfaceRepeatably)
{
    const CLtBitmap source = EffectTest::Ellipse(48, 48, 0, 0x00C0C0C0);
    auto render = [&](bool bumps, int function, int seed) {
        CLayerEffects fx;
        auto* td = fx.Edit<CThreeDEffect>(kThreeD);
        td->blur = 3;
        td->bumpMap = bumps;
        td->bump.function = function;
        td->bump.seed = seed;
        td->bump.wavelength = 6;
        td->bump.amplitude = 0.5;
        return RenderWith(fx, source);
    };
    // Over the flat middle of the object.
    auto spread = [](const CLtBitmap& b) { return GreenSpread(b, 16, 32, 16, 32); };
    EXPECT_LE(spread(render(false, 0, 0)), 1) << "without bumps the top is flat";
    for (int function : {CThreeDEffect::kNoise, CThreeDEffect::kTurbulence, CThreeDEffect::kRidges}) {
        SCOPED_TRACE(function);
        const CLtBitmap a = render(true, function, 7);
        EXPECT_GT(spread(a), 20);
        EXPECT_EQ(EffectTest::MaxDifference(a, render(true, function, 7)), 0);
        EXPECT_GT(EffectTest::MaxDifference(a, render(true, function, 8)), 10) << "the seed picks the pattern";
    }
}

TEST(LayerEffects, ThreeDReflectionMapFollowsTheSlopes)
{
    // Slopes facing left see the left (red) half of the picture, slopes facing right the blue half.
    const CLtBitmap source = EffectTest::Ellipse(40, 40, 0, 0x00FFFFFF);
    CLayerEffects fx;
    auto* td = fx.Edit<CThreeDEffect>(kThreeD);
    td->blur = 6;
    td->lighting = false;
    td->reflectionMap = true;
    td->reflectionOpacity = 255;
    td->reflectionPattern = RedBluePicture();
    const CLtBitmap out = RenderWith(fx, source);
    const uint8_t* left = out.GetRow(20) + 3 * 4;
    const uint8_t* right = out.GetRow(20) + 36 * 4;
    EXPECT_GT(left[2], left[0] + 100);
    EXPECT_GT(right[0], right[2] + 100);
    // Off, the picture plays no part.
    td->reflectionMap = false;
    EXPECT_EQ(EffectTest::MaxDifference(RenderWith(fx, source), source), 0);
}

TEST(LayerEffects, ThreeDTiledPicturesOnTheSurface)
{
    const CLtBitmap source = EffectTest::Ellipse(48, 48, 0, 0x00FFFFFF);
    // The pattern map tiles the 4-pixel-wide red and blue picture from the
    // object's left edge; flip-flop mirrors the odd tiles (x 20 to 23 is tile 5).
    struct Case {
        bool flipFlop;
        int x;
        bool red;
    };
    for (const Case c : {Case{false, 20, true}, Case{false, 22, false}, Case{true, 20, false}, Case{true, 22, true}}) {
        SCOPED_TRACE(c.flipFlop * 100 + c.x);
        CLayerEffects fx;
        auto* td = fx.Edit<CThreeDEffect>(kThreeD);
        td->lighting = false;
        td->patternMap2D = true;
        td->patternTiling2D.pattern = RedBluePicture();
        td->patternTiling2D.flipFlop = c.flipFlop;
        const CLtBitmap out = RenderWith(fx, source);
        const uint8_t* p = out.GetRow(24) + c.x * 4;
        EXPECT_EQ(p[2], c.red ? 255 : 0);
        EXPECT_EQ(p[0], c.red ? 0 : 255);
    }

    // The bump map's stripes of different lightness ridge the lit flat top.
    auto shadingSpread = [&](bool bumps) {
        CLayerEffects fx;
        auto* td = fx.Edit<CThreeDEffect>(kThreeD);
        td->bumpMap2D = bumps;
        td->bumpDepth2D = 1;
        td->bumpTiling2D.pattern = RedBluePicture();
        return GreenSpread(RenderWith(fx, source), 18, 30, 24, 25);
    };
    EXPECT_LE(shadingSpread(false), 1);
    EXPECT_GT(shadingSpread(true), 20);
}

TEST(LayerEffects, OutlineFillKinds)
{
    // A 6-pixel outline outside a 32 × 24 ellipse, filled black to white.
    const CLtBitmap source = EffectTest::Ellipse(32, 24, 0, kBlue);
    struct Case {
        const char* name;
        int fill;
        // Two outline pixels (source coordinates) and which one is lighter.
        int darkX, darkY, lightX, lightY;
    };
    const Case cases[] = {
        {"outline_linear", COutlineEffect::kLinear, -3, 12, 34, 12},
        {"outline_radial", COutlineEffect::kRadial, 16, -1, 16, -5},
        {"outline_conical", COutlineEffect::kConical, 34, 11, 34, 14},
        {"outline_square", COutlineEffect::kSquare, 16, -1, 16, -5},
        {"outline_contour", COutlineEffect::kContour, 16, -1, 16, -5},
        {"outline_pattern", COutlineEffect::kPattern, 18, -2, 16, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLayerEffects fx;
        auto* o = fx.Edit<COutlineEffect>(kOutline);
        o->width = 6;
        o->fill = c.fill;
        o->pattern = RedBluePicture();
        Kernel::PixelRect area;
        const CLtBitmap out = RenderWith(fx, source, &area);
        const uint8_t* dark = out.GetRow(c.darkY - area.top) + (c.darkX - area.left) * 4;
        const uint8_t* light = out.GetRow(c.lightY - area.top) + (c.lightX - area.left) * 4;
        ASSERT_EQ(dark[3], 255);
        ASSERT_EQ(light[3], 255);
        // Green: black to white in the gradient, 0 in the red and blue picture; red for the picture.
        const int ch = c.fill == COutlineEffect::kPattern ? 2 : 1;
        EXPECT_GT(light[ch], dark[ch] + 30);
        EXPECT_EQ(EffectTest::CompareGolden(out, c.name, 4), "");
    }
}

TEST(LayerEffects, ThreeDPatternMapColoursTheSurfaceThroughItsGradients)
{
    const CLtBitmap source = EffectTest::Ellipse(48, 48, 0, 0x00C0C0C0);
    auto render = [&](const std::function<void(CThreeDEffect&)>& setup) {
        CLayerEffects fx;
        auto* td = fx.Edit<CThreeDEffect>(kThreeD);
        td->lighting = false;
        td->patternMap3D = true;
        td->pattern3D.wavelength = 6;
        setup(*td);
        return RenderWith(fx, source);
    };
    auto greenSpread = [](const CLtBitmap& b) { return GreenSpread(b, 16, 32, 16, 32); };
    // Black to white through the noise: the grey top turns mottled.
    const CLtBitmap mottled = render([](CThreeDEffect&) {});
    EXPECT_GT(greenSpread(mottled), 40);
    // A fully transparent transparency gradient leaves the object alone.
    const CLtBitmap none = render([](CThreeDEffect& td) {
        for (auto& s : td.pattern3DTransparency.stops)
            s.alpha = 0;
    });
    EXPECT_EQ(EffectTest::MaxDifference(none, source), 0);
    // With depth the pattern also raises the lit surface.
    const auto lit = [&](double depth) {
        return render([depth](CThreeDEffect& td) {
            td.lighting = true;
            td.pattern3DOpacity = 0;
            td.pattern3DDepth = depth;
        });
    };
    EXPECT_LE(greenSpread(lit(0)), 1);
    EXPECT_GT(greenSpread(lit(2)), 20);
}

TEST(LayerEffects, DamagedGradientRecordIsRefused)
{
    // An outline record whose gradient claims two billion stops: loading
    // fails with an archive error instead of trying to make them.
    COutlineEffect outline;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        outline.Serialize(ar);
        ar.Close();
    }
    std::string bytes = file.Detach();
    // The record ends with the stop count, the stops (16 bytes each) and the pattern flag.
    const size_t countAt = bytes.size() - 1 - 16 * outline.gradient.stops.size() - 4;
    uint32_t stored = 0;
    std::memcpy(&stored, &bytes[countAt], 4);
    ASSERT_EQ(stored, outline.gradient.stops.size());
    const uint32_t huge = 0x7FFFFFFF;
    std::memcpy(&bytes[countAt], &huge, 4);
    CMemFile in(std::move(bytes));
    CArchive ar(&in, CArchive::load);
    COutlineEffect loaded;
    EXPECT_THROW(loaded.Serialize(ar), CArchiveException);
}
