#include "objects/decoration/DecorationObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/VADBitmapResource.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

using Ratios = DecorationObject::Ratios;
constexpr float kThird = 1.f / 3;

// An opaque picture of w x h pixels in one colour.
CLtBitmap Picture(int w, int h, uint32_t argb = 0xFFCC2020)
{
    CLtBitmap b;
    EXPECT_TRUE(b.Create(w, h, 32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(b.GetRow(y))[x] = argb;
    return b;
}

Kernel::CPtr<VADBitmapResource> Art(int w, int h, int left, int right, int top, int bottom)
{
    Kernel::CPtr<VADBitmapResource> art(new VADBitmapResource);
    EXPECT_TRUE(art->CreateFromBitmap(Picture(w, h), left, right, top, bottom));
    return art;
}

struct Bag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
};

} // namespace

TEST(DecorationObject, BorderThicknessesFollowTheRuleThePositionAndTheDrawnEdges)
{
    struct Case {
        const char* what;
        uint32_t flags;
        uint32_t weight;
        Ratios ratios;
        double aspect;
        bool outward;
        CRect rect;
        CRect expected;
    };
    const Ratios thirds{kThird, kThird, kThird, kThird};
    const Ratios quarters{0.25f, 0.25f, 0.25f, 0.25f};
    const CRect box(0, 0, 100000, 50000);
    const Case cases[] = {
        {"default, square picture", 15, 18000, thirds, 1, true, box, {-18000, -18000, 118000, 68000}},
        {"centred on the edge", 15 | 0x400, 18000, thirds, 1, true, box, {-9000, -9000, 109000, 59000}},
        {"inside", 15 | 0x800, 18000, thirds, 1, true, box, box},
        {"position 3 counts as outside", 15 | 0xC00, 18000, thirds, 1, true, box, {-18000, -18000, 118000, 68000}},
        {"wide picture, thinnest edge is the weight", 15, 10000, {0.1f, 0.1f, 0.25f, 0.25f}, 3, true, box,
         {-12000, -10000, 112000, 60000}},
        {"top and bottom only", 12, 18000, thirds, 1, true, box, {0, -18000, 100000, 68000}},
        {"inward", 15, 18000, thirds, 1, false, box, {18000, 18000, 82000, 32000}},
        {"mirrored rectangle", 15, 1000, thirds, 1, true, {100, 0, 0, 100}, {1100, -1000, -1000, 1100}},
        {"proportional outward", 15 | 0x200, 0, quarters, 1, true, {0, 0, 1000, 2000}, {-500, -1000, 1500, 3000}},
        {"proportional inward", 15 | 0x200, 0, quarters, 1, false, {-500, -1000, 1500, 3000}, {0, 0, 1000, 2000}},
        {"proportional centred inward", 15 | 0x200 | 0x400, 0, quarters, 1, false, {-250, -500, 1250, 2500},
         {0, 0, 1000, 2000}},
        {"proportional, ratios that leave no middle", 15 | 0x200, 0, {0.5f, 0.5f, 0.6f, 0.6f}, 1, true, box, box},
        {"zero corner: no thickness", 15, 18000, {0, kThird, kThird, kThird}, 1, true, box, box},
        {"a damaged weight stays inside the coordinate range", 15, 0xFFFFFFFFu, thirds, 1, true, box,
         {-(1 << 30), -(1 << 30), 100000 + (1 << 30), 50000 + (1 << 30)}},
        {"and so does a tiny thinnest edge", 15, 18000, {1e-30f, kThird, kThird, kThird}, 1, true, box,
         {-18000, -(1 << 30), 100000 + (1 << 30), 50000 + (1 << 30)}},
    };
    for (const Case& c : cases) {
        CRect r = c.rect;
        DecorationObject::AdjustRectForBorder(r, c.outward, c.flags, c.weight, c.ratios, c.aspect);
        EXPECT_EQ(r, c.expected) << c.what;
    }
}

TEST(DecorationObject, KindsFromTheFlagsAndOnlyAMaskLeavesItsOwnersBoxAlone)
{
    struct Case {
        uint32_t flags;
        bool back, front, mask;
    };
    for (Case c : {Case{15, false, true, false}, Case{15 | 0x4000, true, false, false},
                   Case{15 | 0x10000, false, false, true}, Case{15 | 0x14000, false, false, true}}) {
        DecorationObject d;
        d.SetBorderFlags(c.flags);
        EXPECT_EQ(d.IsBackDecoration(), c.back) << c.flags;
        EXPECT_EQ(d.IsFrontDecoration(), c.front) << c.flags;
        EXPECT_EQ(d.IsMaskDecoration(), c.mask) << c.flags;
        CRect r(0, 0, 1000, 1000);
        d.AdjustOwnerRect(r, true);
        EXPECT_EQ(r == CRect(0, 0, 1000, 1000), c.mask) << c.flags;
    }
}

TEST(DecorationObject, TilesArePreparedFromTheCornerTilesOfTheArt)
{
    DecorationObject cut(Art(300, 100, 30, 30, 25, 25).get());
    ASSERT_TRUE(cut.AreTilesPrepared());
    EXPECT_EQ(cut.GetTileRatios(), (Ratios{0.1f, 0.1f, 0.25f, 0.25f}));
    // The owner of a 100000 x 50000 box grows by 12000 left and right, 10000 top and bottom.
    cut.SetWeight(10000);
    CRect owner(0, 0, 100000, 50000);
    cut.AdjustOwnerRect(owner, true);
    EXPECT_EQ(owner, CRect(-12000, -10000, 112000, 60000));

    // A picture not cut yet is cut in thirds by a copy; the given resource stays as it was.
    Kernel::CPtr<VADBitmapResource> whole(new VADBitmapResource);
    ASSERT_TRUE(static_cast<BitmapResource&>(*whole).CreateFromBitmap(Picture(90, 60)));
    DecorationObject thirds(whole.get());
    ASSERT_TRUE(thirds.AreTilesPrepared());
    EXPECT_NE(thirds.GetResource(), whole.get());
    EXPECT_EQ(thirds.GetResource()->GetTileCount(), 9);
    EXPECT_EQ(whole->GetTileCount(), 0);
    EXPECT_EQ(thirds.GetTileRatios(), (Ratios{kThird, kThird, kThird, kThird}));

    // Art whose corner tile is empty is dropped: there is nothing to draw with.
    DecorationObject broken(Art(30, 30, 0, 10, 10, 10).get());
    EXPECT_EQ(broken.GetResource(), nullptr);
    EXPECT_FALSE(broken.AreTilesPrepared());
    const Kernel::CPtr<BitmapResource> plain(new BitmapResource);
    EXPECT_FALSE(broken.AcceptResource(plain.get())) << "only border art";
}

TEST(DecorationObject, WeightFollowsATransformOnlyWhenItsFlagSaysSo)
{
    struct Case {
        uint32_t flags;
        O2DLtBase transform;
        uint32_t weight;
    };
    const Case cases[] = {
        {15 | 0x1000, O2DLtBase(2, 0, 0, 0, 3, 0), 36000},
        {15, O2DLtBase(2, 0, 0, 0, 3, 0), 18000},
        {15 | 0x1000, O2DLtBase(0.5, 0, 0, 0, 0.5, 0), 9000},
        {15 | 0x1000, O2DLtBase(0, 0, 0, 0, 3, 0), 18000}, // no extent: nothing changes
    };
    for (const Case& c : cases) {
        DecorationObject d;
        d.InitialiseInRect(CRect(0, 0, 72000, 72000));
        d.SetBorderFlags(c.flags);
        d.Transform(c.transform);
        EXPECT_EQ(d.GetWeight(), c.weight) << c.flags << " " << c.transform.GetM11();
    }
}

TEST(DecorationObject, BoxesAreTheRectangleGrownByTheBorder)
{
    DecorationObject d;
    d.InitialiseInRect(CRect(1000, 2000, 51000, 42000));
    EXPECT_EQ(d.GetBaseBBox(), CRect(0, 0, 50000, 40000));
    EXPECT_EQ(d.GetBBox(), CRect(-18000, -18000, 68000, 58000));
    EXPECT_EQ(d.GetLocalTransform().Applied(CPoint(0, 0)), CPoint(1000, 2000));
    d.Transform(O2DLtScale(2, 1));
    EXPECT_EQ(d.GetBaseBBox(), CRect(0, 0, 100000, 40000)) << "the scale goes into the object's scale";
}

TEST(DecorationObject, CopiesAndComparisons)
{
    Kernel::CPtr<VADBitmapResource> art = Art(30, 30, 10, 10, 10, 10);
    DecorationObject a(art.get());
    a.SetDisplayName(L"Ivy");
    a.InitialiseInRect(CRect(0, 0, 10000, 10000));
    std::unique_ptr<DrawObject> copy(a.Duplicate());
    auto& b = static_cast<DecorationObject&>(*copy);
    EXPECT_EQ(b.GetResource(), art.get()) << "the art is shared";
    EXPECT_TRUE(a.IsSameAs(b, 0));
    EXPECT_TRUE(a.IsSameDecoration(b));

    b.InitialiseInRect(CRect(0, 0, 10001, 10000)); // one unit off still looks the same
    EXPECT_TRUE(a.IsSameDecoration(b));
    b.InitialiseInRect(CRect(0, 0, 10002, 10000));
    EXPECT_FALSE(a.IsSameDecoration(b));

    // An equal copy of the art is the same for IsSameAs, not for the property page.
    DecorationObject c(Art(30, 30, 10, 10, 10, 10).get());
    c.SetDisplayName(L"Ivy");
    c.InitialiseInRect(CRect(0, 0, 10000, 10000));
    EXPECT_TRUE(*a.GetResource() == *c.GetResource());
    EXPECT_TRUE(a.IsSameAs(c, 0));
    EXPECT_FALSE(a.IsSameDecoration(c));
    c.SetWeight(9000);
    EXPECT_FALSE(a.IsSameAs(c, 0));
}

TEST(DecorationObject, NamedPropertiesRoundTrip)
{
    RegisterGraphicsClasses();
    DocResource::RegisterClasses();
    RegisterDecorationClasses();
    DecorationObject a(Art(300, 100, 30, 30, 25, 25).get());
    a.SetBorderFlags(12 | 0x4000 | 0x1000);
    a.SetWeight(9000);
    a.SetDisplayName(L"Rope");
    a.InitialiseInRect(CRect(0, 0, 20000, 20000));
    Bag bag;
    a.GetProperties(bag.node);
    DecorationObject b;
    b.SetProperties(bag.node);
    ASSERT_NE(b.GetResource(), nullptr);
    EXPECT_TRUE(*b.GetResource() == *a.GetResource());
    EXPECT_EQ(b.GetBorderFlags(), a.GetBorderFlags());
    EXPECT_EQ(b.GetWeight(), 9000u);
    EXPECT_EQ(b.GetTileRatios(), a.GetTileRatios());
    EXPECT_EQ(b.GetDisplayName(), L"Rope");
    EXPECT_TRUE(a.IsSameAs(b, 0));

    // Reading drops the art held before; damaged ratios are not taken.
    Bag damaged;
    damaged.node->AddAttribute(L"TileRatios", CVariant(L"0.2 nan 0.3 0.3"));
    b.SetProperties(damaged.node);
    EXPECT_EQ(b.GetResource(), nullptr);
    EXPECT_EQ(b.GetTileRatios(), (Ratios{0.2f, 0.1f, 0.25f, 0.25f}));
    EXPECT_EQ(b.GetWeight(), 9000u) << "a missing key leaves the weight unless defaults apply";
    Bag defaults;
    defaults.session->SetLoadDefaults(true);
    b.SetProperties(defaults.node);
    EXPECT_EQ(b.GetWeight(), 0u);
    EXPECT_EQ(b.GetBorderFlags(), 0u);
}

TEST(DecorationObject, DrawsItsArtRoundTheBoxOrAPictureBoxWithoutIt)
{
    DecorationObject d(Art(30, 30, 10, 10, 10, 10).get());
    d.SetWeight(10000);
    d.InitialiseInRect(CRect(10000, 10000, 50000, 50000)); // art from 0 to 60000
    CAlphaBitmapRC rc(60, 60);
    rc.SetViewTransform(O2DLtScale(0.001));
    rc.PushWorldTransform(d.GetLocalTransform());
    d.Render(rc);
    rc.PopWorldTransform();
    EXPECT_EQ(rc.GetPixel(5, 5) >> 24, 0xFFu) << "a corner";
    EXPECT_EQ(rc.GetPixel(30, 4) >> 24, 0xFFu) << "the top edge";
    EXPECT_EQ(rc.GetPixel(30, 30) >> 24, 0u) << "the owner's content shows through";

    for (int mode : {0, 2}) {
        DecorationObject bare;
        bare.InitialiseInRect(CRect(10000, 10000, 50000, 50000));
        CAlphaBitmapRC box(60, 60);
        box.SetViewTransform(O2DLtScale(0.001));
        box.SetDrawMode(mode);
        box.PushWorldTransform(bare.GetLocalTransform());
        bare.Render(box);
        box.PopWorldTransform();
        EXPECT_EQ(box.GetPixel(30, 30) != 0, mode == 0) << "picture box in draw mode " << mode;
    }
}

TEST(DecorationObject, MaskArtGoesStraightIntoABitmapRoundItsOwnersBox)
{
    DecorationObject d(Art(30, 30, 10, 10, 10, 10).get());
    d.SetBorderFlags(15 | 0x10000);
    d.SetWeight(10000);
    d.InitialiseInRect(CRect(0, 0, 40000, 40000));
    EXPECT_EQ(d.GetBBox(), CRect(0, 0, 40000, 40000)) << "a mask does not grow";
    CLtBitmap target;
    ASSERT_TRUE(target.Create(60, 60, 32));
    const O2DLtBase toPixels(0.001, 0, 10, 0, 0.001, 10);
    ASSERT_TRUE(d.RenderDecorationToBitmap(toPixels, target));
    EXPECT_NE(reinterpret_cast<const uint32_t*>(target.GetRow(5))[5] >> 24, 0u) << "outside the owner's box";
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(target.GetRow(30))[30] >> 24, 0u);
    DecorationObject bare;
    EXPECT_FALSE(bare.RenderDecorationToBitmap(toPixels, target));
}
