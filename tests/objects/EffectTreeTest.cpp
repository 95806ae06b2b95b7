// A small tree of draw objects with transforms, some carrying layer effects:
// bounds, hit tests and drawing against a golden picture, and effects that
// are all switched off drawing exactly like no effects at all.
#include "DrawTestObjects.h"

#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/raster/effects/CGlowEffect.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "support/golden/GoldenImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

using namespace OrvelGDI;

namespace {

// A box that lets its layer effects draw first, as drawing classes do.
class EffectBox : public Box {
public:
    using Box::Box;
    int Render(CRenderContext& rc) override
    {
        if (DrawEffect::RenderEffects(rc) != kRendered)
            DrawShape(rc);
        return 0;
    }
    // The effect picture is made from the shape, fill included.
    void DrawShape(CRenderContext& rc) override { DrawBoundsOutline(rc); }
};

struct EffectTree {
    std::unique_ptr<Group> root = std::make_unique<Group>();
    EffectBox* shadowed = nullptr; // drop shadow towards the page's lower right
    EffectBox* turned = nullptr;   // turned half a radian, outer glow
};

// 1 pixel = 1000 units on a 64 × 64 picture.
EffectTree MakeTree(bool withEffects)
{
    EffectTree t;
    auto* group = new Group;
    group->SetTransform(O2DLtGeneral(1, 0, 4000, 0, 1, 4000));
    auto* plain = new Box(14000, 10000);
    t.shadowed = new EffectBox(16000, 16000);
    t.shadowed->SetTransform(O2DLtGeneral(1, 0, 26000, 0, 1, 2000));
    t.shadowed->SetBrushFill(CFillSolid(CRGBColour(0x3060C0)));
    t.turned = new EffectBox(20000, 10000);
    t.turned->SetBrushFill(CFillSolid(CRGBColour(0x20A040)));
    const double c = std::cos(0.5), s = std::sin(0.5);
    t.turned->SetTransform(O2DLtGeneral(c, -s, 12000, s, c, 28000));
    if (withEffects) {
        auto* shadow = t.shadowed->GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow);
        shadow->angle = 3 * M_PI / 4; // light from the upper left (y grows downwards)
        shadow->distance = 6;
        shadow->blur = 2;
        t.turned->GetLayerEffects(true)->Edit<CGlowEffect>(LayerEffect::kOuterGlow);
    }
    group->AppendChild(plain);
    group->AppendChild(t.shadowed);
    group->AppendChild(t.turned);
    t.root->AppendChild(group);
    return t;
}

std::unique_ptr<CAlphaBitmapRC> Draw(EffectTree& t)
{
    for (EffectBox* b : {t.shadowed, t.turned}) {
        b->InvalidateBounds();
        b->ComputeEffectBitmap(96); // the idle update
    }
    auto rc = std::make_unique<CAlphaBitmapRC>(64, 64);
    rc->SetViewTransform(O2DLtScale(1.0 / 1000));
    t.root->Render(*rc);
    return rc;
}

// Channels may differ by this much (antialiasing and blur rounding across pixman builds).
constexpr int kTolerance = 3;

bool SamePixels(CAlphaBitmapRC& a, CAlphaBitmapRC& b)
{
    for (int y = 0; y < a.GetHeight(); ++y)
        if (std::memcmp(a.GetBits() + y * a.GetStride(), b.GetBits() + y * b.GetStride(), a.GetWidth() * 4) != 0)
            return false;
    return true;
}

} // namespace

TEST(EffectTree, BoundsHitsAndDrawingMatchGolden)
{
    RegisterDrawTestClasses();
    EffectTree t = MakeTree(true);
    auto rc = Draw(t);
    ASSERT_TRUE(t.shadowed->IsEffectBitmapValid());
    ASSERT_TRUE(t.turned->IsEffectBitmapValid());

    // The shadow widens the drawn bounds towards the lower right only; the
    // glow reaches out on every side.
    const CRect box = t.shadowed->GetBBox(true);
    const CRect seen = t.shadowed->GetVisibleBBox(true);
    EXPECT_EQ(box, CRect(0, 0, 16000, 16000));
    EXPECT_GT(seen.right, box.right + 3000);
    EXPECT_GT(seen.bottom, box.bottom + 3000);
    EXPECT_GE(seen.left, box.left - 1500); // no more than the blur
    EXPECT_GE(seen.top, box.top - 1500);
    const CRect glowBox = t.turned->GetBBox(true), glowSeen = t.turned->GetVisibleBBox(true);
    EXPECT_TRUE(glowSeen.left < glowBox.left && glowSeen.top < glowBox.top && glowSeen.right > glowBox.right &&
                glowSeen.bottom > glowBox.bottom);

    // Hits in the object's own coordinates.
    const struct {
        int32_t x, y;
        bool hit;
    } hits[] = {{8000, 8000, true}, {15500, 500, true}, {-3000, 8000, false}, {8000, -2000, false}};
    for (const auto& h : hits)
        EXPECT_EQ(t.shadowed->HitTest(h.x, h.y, 0, false), h.hit) << h.x << "," << h.y;

    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "objects", "effect_small_tree", kTolerance));
}

TEST(EffectTree, EffectsSwitchedOffDrawLikeNoEffects)
{
    RegisterDrawTestClasses();
    EffectTree plain = MakeTree(false);
    auto expected = Draw(plain);

    EffectTree off = MakeTree(true);
    for (EffectBox* b : {off.shadowed, off.turned})
        for (int kind : {int(LayerEffect::kDropShadow), int(LayerEffect::kOuterGlow)})
            if (CLayerEffect* e = b->GetLayerEffects(false)->GetEffect(kind))
                e->SetEnabled(false);
    auto drawn = Draw(off);
    for (EffectBox* b : {off.shadowed, off.turned}) {
        EXPECT_FALSE(b->HasEnabledEffects());
        EXPECT_FALSE(b->GetEffectBitmap());
        EXPECT_EQ(b->GetVisibleBBox(true), b->GetBBox(true));
    }
    EXPECT_TRUE(SamePixels(*drawn, *expected));
}
