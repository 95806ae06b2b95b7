#include "DrawTestObjects.h"

#include "attributes/Border.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"

#include <gtest/gtest.h>

#include <numbers>
#include <thread>

using namespace OrvelGDI;

TEST(DrawObject, FreshObjectDefaults)
{
    Box b;
    EXPECT_EQ(b.GetLabel(), L"Unnamed");
    EXPECT_TRUE(b.GetObjectID().empty());
    EXPECT_TRUE(b.GetScaleToFitMax());
    EXPECT_FALSE(b.GetNoScale() || b.GetStretchToFit() || b.GetScaleToFitMin());
    EXPECT_EQ(b.GetFrameAlignment(), 4);
    EXPECT_EQ(b.GetOutlineApply(), 15u);
    EXPECT_EQ(b.GetPolyFillMode(), 1);
    EXPECT_EQ(b.GetScaleOptionX(), ScaleOption::Grid);
    EXPECT_EQ(b.GetAttachOptionY(), AttachOption::Start);
    EXPECT_DOUBLE_EQ(b.GetLineStyle()->GetWidth(), 750);
    EXPECT_TRUE(b.GetPenFill()->IsNone());
    EXPECT_TRUE(b.GetBrushFill()->IsNone());
    EXPECT_EQ(b.Accept(nullptr), 2);
    // Fit flags: one true clears the others; false touches only itself.
    b.SetStretchToFit(true);
    EXPECT_FALSE(b.GetScaleToFitMax());
    b.SetStretchToFit(false);
    EXPECT_FALSE(b.GetNoScale() || b.GetStretchToFit() || b.GetScaleToFitMin() || b.GetScaleToFitMax());
}

TEST(DrawObject, PenFillAndLineStyleStayInStep)
{
    Box b;
    b.SetPenFill(CFillSolid(CRGBColour(0xFF)));
    b.SetLineStyle(CLineStyleSolid(3000));
    b.SetPenFill(CFillNone());
    EXPECT_TRUE(b.GetLineStyle()->IsNone());
    EXPECT_DOUBLE_EQ(b.GetRememberedLineStyle()->GetWidth(), 3000);
    b.SetPenFill(CFillSolid(CRGBColour(0xFF00)));
    EXPECT_DOUBLE_EQ(b.GetLineStyle()->GetWidth(), 3000) << "the remembered line comes back";
    // The same style twice does nothing the second time.
    b.GetBBox();
    b.SetLineStyle(CLineStyleSolid(3000));
    EXPECT_TRUE(b.AreBoxesValid());
}

TEST(DrawObject, BoundsOfAGroupFollowItsChildrenThroughTheirTransforms)
{
    Group g;
    EXPECT_TRUE(g.GetBBox().IsRectNull());
    EXPECT_TRUE(g.GetPathBBox().IsRectNull());
    auto* a = new Box(1000, 2000);
    a->SetTransform(O2DLtGeneral(1, 0, 500, 0, 1, 500));
    auto* b = new Box(1000, 1000);
    b->SetTransform(O2DLtGeneral(0, -1, 0, 1, 0, 0)); // a quarter turn
    g.AppendChild(a);
    g.AppendChild(b);
    g.Invalidate();
    EXPECT_EQ(g.GetBBox(), CRect(-1000, 0, 1500, 2500));
    EXPECT_EQ(a->GetSpreadBounds(), CRect(500, 500, 1500, 2500));
    // A change below invalidates the ancestors.
    a->SetSize(CSize(3000, 2000));
    a->Invalidate();
    EXPECT_FALSE(g.AreBoxesValid());
    EXPECT_EQ(g.GetBBox().right, 3500);
}

TEST(DrawObject, TransformSplitsIntoScaleAndRemainder)
{
    Box b(1000, 1000);
    b.Transform(O2DLtGeneral(2, 0, 100, 0, 3, 200));
    EXPECT_EQ(b.GetObjectSize(), CSize(2000, 3000));
    EXPECT_TRUE(b.GetTransform().IsTranslation());
    EXPECT_EQ(b.GetSpreadBounds(), CRect(100, 200, 2100, 3200));
    // The attributes follow the scale: a scalable border by its larger factor.
    Box framed(1000, 1000);
    Border border;
    border.SetWidth(500);
    border.SetScalable(true);
    framed.SetBorder(&border);
    framed.Transform(O2DLtGeneral(2, 0, 0, 0, 3, 0));
    ASSERT_NE(framed.GetBorder(), nullptr);
    EXPECT_EQ(framed.GetBorder()->GetWidth(), 1500);
    // Refused: a mirror on an object that cannot flip, and a collapse to a line.
    Box rigid(1000, 1000);
    rigid.canFlip = false;
    rigid.Transform(O2DLtGeneral(-1, 0, 0, 0, 1, 0));
    EXPECT_TRUE(rigid.GetTransform().IsIdentity());
    rigid.Transform(O2DLtGeneral(0, 0, 0, 0, 1, 0));
    EXPECT_TRUE(rigid.GetTransform().IsIdentity());
    EXPECT_EQ(rigid.GetObjectSize(), CSize(1000, 1000));
}

TEST(DrawObject, TransformMovesEveryLinkOfTheSubtreeOnce)
{
    const struct {
        O2DLtGeneral t;
        CPoint group, child; // where links at (500, 500) and (1000, 1000) end
    } cases[] = {
        {O2DLtGeneral(1, 0, 300, 0, 1, -200), {800, 300}, {1300, 800}},
        {O2DLtGeneral(2, 0, 100, 0, 2, 0), {1100, 1000}, {2100, 2000}},
        {O2DLtGeneral(-1, 0, 0, 0, 3, 0), {-500, 1500}, {-1000, 3000}},
    };
    for (const auto& c : cases) {
        Group g;
        auto* a = new Box(1000, 1000);
        auto* b = new Box(1000, 1000);
        g.AppendChild(a);
        g.AppendChild(b);
        g.AddLink(std::make_unique<Link>(&g, 0, b, 0, CPoint(500, 500)));
        a->AddLink(std::make_unique<Link>(a, 0, b, 0, CPoint(1000, 1000)));
        g.Transform(c.t);
        EXPECT_EQ(g.GetLink(0)->GetPosition(), c.group) << c.t.GetM11();
        EXPECT_EQ(a->GetLink(0)->GetPosition(), c.child) << c.t.GetM11() << " (the scale pushed into the children moves no link)";
    }
}

TEST(DrawObject, RotateSideFlags)
{
    constexpr double q = std::numbers::pi / 2;
    struct Case {
        double angle;
        uint8_t in, out;
    } cases[] = {
        {0, 0x3F, 0x3F},     {q, 1, 8},           {q, 2, 4},        {q, 0x10, 0x20}, {3 * q, 1, 4},
        {3 * q, 0x20, 0x10}, {2 * q, 1 | 4, 2 | 8}, {q / 2, 0x0F, 0}, {5 * q, 1, 8},  {-q, 1, 4},
        {1e300, 1, 0},       {401 * q, 1, 8},     {2 * q, 0x10 | 8, 0x10 | 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawObject::RotateSideFlags(c.angle, c.in), c.out) << c.angle << " " << int(c.in);
    // A half turn is two quarter turns, and undoes itself.
    for (unsigned f = 0; f < 0x40; ++f) {
        const auto flags = static_cast<uint8_t>(f);
        const uint8_t half = DrawObject::RotateSideFlags(2 * q, flags);
        EXPECT_EQ(half, DrawObject::RotateSideFlags(q, DrawObject::RotateSideFlags(q, flags))) << f;
        EXPECT_EQ(DrawObject::RotateSideFlags(2 * q, half), flags) << f;
    }
}

TEST(DrawObject, RotationCentre)
{
    Box b(2000, 1000);
    EXPECT_EQ(b.GetRotationCentre(), CPoint(1000, 500));
    b.TransformRotationCentre(O2DLtScale(2, 2));
    EXPECT_EQ(b.GetRotationCentre(), CPoint(1000, 500)) << "an unset centre does not move";
    b.SetRotationCentre(CPoint(100, 100));
    b.TransformRotationCentre(O2DLtScale(2, 3));
    EXPECT_EQ(b.GetRotationCentre(), CPoint(200, 300));
}

TEST(DrawObject, HitTests)
{
    Box b(1000, 1000);
    EXPECT_FALSE(b.HitTest(1000, 500, 0, false)) << "the right edge lies outside";
    EXPECT_TRUE(b.HitTest(1000, 500, 1, false));
    int rel = -1;
    EXPECT_FALSE(b.HitTestRect(CRect(-10, -10, 2000, 2000), &rel));
    EXPECT_EQ(rel, DrawObject::REL_OBJECT_INSIDE);
    EXPECT_TRUE(b.HitTestRect(CRect(100, 100, 200, 200), &rel));
    EXPECT_EQ(rel, DrawObject::REL_RECT_INSIDE);
    EXPECT_FALSE(b.HitTestRect(CRect(5000, 5000, 6000, 6000), &rel));
    EXPECT_EQ(rel, DrawObject::REL_NONE);
    EXPECT_FALSE(b.HitTestRect(CRect(500, 500, 2000, 2000), &rel));
    EXPECT_EQ(rel, DrawObject::REL_OVERLAP);

    int kind = 0;
    CPoint at;
    ASSERT_TRUE(b.FindSnapPoint(CPoint(990, 5), 200, kind, at));
    EXPECT_EQ(kind, DrawObject::SNAP_CORNER);
    EXPECT_EQ(at, CPoint(1000, 0));
    ASSERT_TRUE(b.FindSnapPoint(CPoint(480, 10), 200, kind, at));
    EXPECT_EQ(kind, DrawObject::SNAP_SIDE_MIDDLE);
    EXPECT_EQ(at, CPoint(500, 0));
    // A side middle within reach does not beat a closer corner.
    Box small(300, 300);
    ASSERT_TRUE(small.FindSnapPoint(CPoint(290, 5), 500, kind, at));
    EXPECT_EQ(kind, DrawObject::SNAP_CORNER);
    EXPECT_FALSE(b.FindSnapPoint(CPoint(5000, 5000), 10, kind, at));
}

TEST(DrawObject, HitBitmapSizeAndCache)
{
    Box wide(20000000, 1000000);
    auto* bmp = wide.GetHitBitmap();
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->GetWidth(), 10000);
    EXPECT_EQ(bmp->GetHeight(), 500);
    Box flat(5000, 0);
    ASSERT_NE(flat.GetHitBitmap(), nullptr);
    EXPECT_EQ(flat.GetHitBitmap()->GetHeight(), 1);
    EXPECT_EQ(DrawObject::GetHitCacheOwner(), &flat);
    // Off a box without height is off the object, however far.
    EXPECT_FALSE(flat.HitTest(2500, 90000, 0, true));
    EXPECT_FALSE(flat.HitTestAlpha(2500, -90000, 0, true));
    EXPECT_FALSE(flat.HitTestAlpha(2500, -90000, 0, false));
    // The base draws its whole box, so the alpha test hits inside.
    Box b(4000, 4000);
    EXPECT_TRUE(b.HitTest(2000, 2000, 0, true));
    EXPECT_FALSE(b.HitTest(5000, 2000, 0, true));
    b.Invalidate();
    EXPECT_EQ(DrawObject::GetHitCacheOwner(), nullptr) << "invalidating the owner drops the cache";
}

TEST(DrawObject, ShapeOutlineFollowsTheSidesApplied)
{
    struct Sink : IShapeOutlineSink {
        std::string log;
        void AddPolyCurve(const O2DPolyCurve&) override { log += "C"; }
        void AddRect(const CRect&) override { log += "R"; }
        void AddPolyline(const std::vector<CPoint>& p) override
        {
            log += "P" + std::to_string(p.front().x) + "," + std::to_string(p.front().y) + ">" +
                   std::to_string(p.back().x) + "," + std::to_string(p.back().y);
        }
        void AddLine(CPoint a, CPoint) override { log += "L" + std::to_string(a.x) + "," + std::to_string(a.y); }
    };
    struct Case {
        uint32_t apply;
        const char* log;
    } cases[] = {{15, "R"}, {5, "L10,0L0,5"}, {14, "P0,0>0,5"}, {3, "P0,5>10,0"}, {0, ""}};
    for (const Case& c : cases) {
        Box b(10, 5);
        b.SetOutlineApply(c.apply);
        Sink sink;
        b.GetShapeOutline(sink);
        EXPECT_EQ(sink.log, c.log) << c.apply;
    }
}

TEST(DrawObject, EffectUpdatesRunOneObjectPerCallDeepestFirst)
{
    Group g;
    auto* a = new Box(10, 10);
    auto* b = new Box(10, 10);
    g.AppendChild(a);
    g.AppendChild(b);
    a->ScheduleEffectUpdate(0, false);
    b->ScheduleEffectUpdate(0, false);
    EXPECT_EQ(g.RunDueEffectUpdate(96, false), a);
    EXPECT_EQ(g.RunDueEffectUpdate(96, false), b);
    EXPECT_EQ(g.RunDueEffectUpdate(96, false), &g);
    EXPECT_EQ(g.RunDueEffectUpdate(96, false), &g) << "done objects are skipped; the root runs again";
    // A delay holds the update back unless forced; forcing runs every stale object.
    a->ScheduleEffectUpdate(60000, false);
    EXPECT_EQ(g.RunDueEffectUpdate(96, false), nullptr);
    const int before = a->effectRuns;
    EXPECT_EQ(g.RunDueEffectUpdate(96, true), &g);
    EXPECT_EQ(a->effectRuns, before + 1);
    EXPECT_TRUE(a->IsEffectDone() && g.IsEffectDone());
}

TEST(DrawObject, PortsFollowTheGeometry)
{
    struct Ported : Box {
        Ported() : Box(2000, 1000) {}
        void ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports) override { ListSideMiddlePorts(ports); }
    };
    Ported p;
    p.GetBBox();
    ASSERT_EQ(p.GetPortCount(), 4);
    EXPECT_EQ(p.GetPort(0)->GetPosition(), CPoint(1000, 0));
    EXPECT_EQ(p.GetPort(3)->GetPosition(), CPoint(2000, 500));
    p.SetSize(CSize(4000, 1000));
    p.Invalidate();
    p.GetBBox();
    EXPECT_EQ(p.GetPort(3)->GetPosition(), CPoint(4000, 500)) << "rebuilt with the boxes";
}

TEST(DrawObject, DecorationMovesThroughSpreadCoordinates)
{
    Box owner(1000, 1000);
    owner.SetTransform(O2DLtGeneral(1, 0, 5000, 0, 1, 0));
    Box decoration(100, 100);
    owner.SetDecoration(&decoration);
    ASSERT_NE(owner.GetDecoration(), nullptr);
    EXPECT_NE(owner.GetDecoration(), &decoration) << "a copy is kept";
    owner.SetDecoration(owner.GetDecoration());
    ASSERT_NE(owner.GetDecoration(), nullptr) << "setting its own decoration changes nothing";
    auto taken = owner.TakeDecoration();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(owner.GetDecoration(), nullptr);
    EXPECT_EQ(taken->GetSpreadBounds(), CRect(5000, 0, 5100, 100));
    owner.PutDecoration(std::move(taken));
    ASSERT_NE(owner.GetDecoration(), nullptr);
    EXPECT_EQ(owner.GetDecoration()->GetSpreadBounds(), CRect(0, 0, 100, 100));
}

TEST(DrawObject, ThumbnailIsCentredAndAtMostNinetySixDotsPerInch)
{
    Box twoInches(144000, 72000);
    twoInches.SetBrushFill(CFillSolid(CRGBColour(0xFF0000)));
    auto thumb = twoInches.RenderThumbnail(200, 100);
    ASSERT_NE(thumb, nullptr);
    // 144000 units at one pixel per 750 are 192 pixels wide and 96 high,
    // but 95 rows are all that fit: the box is 190 x 95, centred.
    EXPECT_EQ(thumb->GetPixel(100, 50) >> 24, 0xFFu);
    EXPECT_EQ(thumb->GetPixel(3, 50) >> 24, 0u);
    EXPECT_EQ(thumb->GetPixel(100, 1) >> 24, 0u);
    Box empty(0, 0);
    EXPECT_EQ(empty.RenderThumbnail(200, 100), nullptr);
}

TEST(DrawObject, SubtreeNoticesReachEveryDrawObjectDepthFirst)
{
    static std::string order;
    struct Named : Box {
        explicit Named(char n) : name(n) {}
        void OnRemoved() override { order += name; }
        char name;
    };
    order.clear();
    Named root('r');
    auto* a = new Named('a');
    root.AppendChild(a);
    a->AppendChild(new Named('b'));
    root.AppendChild(new Named('c'));
    root.NotifyRemoved();
    EXPECT_EQ(order, "rabc");
}

TEST(DrawObject, GroupsAboveAndResourcesBelow)
{
    struct Refreshed : Box {
        DrawObject* RefreshResources(bool flag) override
        {
            ++refreshed;
            return DrawObject::RefreshResources(flag);
        }
        int refreshed = 0;
    };
    Box root;
    auto* outer = new Group;
    auto* inner = new Group;
    auto* first = new Refreshed;
    auto* second = new Refreshed;
    root.AppendChild(outer);
    outer->AppendChild(inner);
    inner->AppendChild(first);
    inner->AppendChild(new Tree); // not a draw object
    inner->AppendChild(second);
    EXPECT_EQ(first->GetParentGroup(), inner);
    EXPECT_EQ(first->GetOutermostGroupBelow(&root), outer);
    EXPECT_EQ(first->GetOutermostGroupBelow(outer), inner);
    EXPECT_EQ(outer->GetParentGroup(), nullptr);
    EXPECT_EQ(root.RefreshResources(false), &root);
    EXPECT_EQ(first->refreshed + second->refreshed, 2);
}

TEST(DrawObject, LayerEffectsWidenTheVisibleBoxAndFollowChanges)
{
    Box b(36000, 18000);
    EXPECT_EQ(b.GetVisibleBBox(true), b.GetBBox(true));
    b.GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 4;
    b.Invalidate();
    const CRect visible = b.GetVisibleBBox(true);
    const CRect box = b.GetBBox(true);
    EXPECT_TRUE(visible.left <= box.left && visible.right >= box.right && visible.bottom > box.bottom);
    EXPECT_TRUE(b.HasLayerEffects());
    // The memory manager's request drops the picture and schedules a rebuild.
    b.Dispose();
    EXPECT_FALSE(b.IsEffectDone());
    EXPECT_FALSE(b.HoldsMemory());
}

namespace {

// A disc filling its box: corners of the box lie outside the drawn shape.
class Disc : public Box {
public:
    Disc(int32_t w, int32_t h) : Box(w, h) {}
    void DrawShape(CRenderContext& rc) override
    {
        const CRect r = GetBBox();
        rc.PushBrush(CGDIBrush(CRGBColour(0)));
        rc.Ellipse(r.left, r.top, r.right, r.bottom);
        rc.PopBrush();
    }
};

// Keeps its box the wrong way round (right before left) and draws the left
// half of it only.
struct HalfBox : Box {
    HalfBox(int32_t w, int32_t h) : Box(w, h) {}
    void RecalcBounds() override
    {
        const CRect r(GetObjectSize().cx, 0, 0, GetObjectSize().cy);
        SetPathBBox(r);
        SetBoxes(r, r, r);
    }
    void DrawShape(CRenderContext& rc) override
    {
        const CRect r = GetBBox(true);
        rc.PushBrush(CGDIBrush(CRGBColour(0)));
        rc.Rectangle(r.left, r.top, r.CenterPoint().x, r.bottom);
        rc.PopBrush();
    }
};

O2DPolyPolygon Square(int32_t l, int32_t t, int32_t r, int32_t b)
{
    O2DPolyPolygon p;
    const CPoint c[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    p.AddPolygon(c, 4);
    return p;
}

} // namespace

TEST(DrawObject, AlphaOutlineFollowsTheDrawnShape)
{
    Disc disc(100000, 100000); // 100 x 100 pixels in the hit bitmap
    O2DPolyPolygon outline;
    disc.GetAlphaOutline(outline);
    ASSERT_EQ(outline.GetPolygonCount(), 1u);
    const CRect traced = outline.GetBBox();
    EXPECT_NEAR(traced.Width(), 100, 2);
    EXPECT_NEAR(traced.Height(), 100, 2);
    // A corner of the box misses the disc even in the lenient test; its centre hits.
    EXPECT_TRUE(disc.HitTestAlpha(50000, 50000, 0, true));
    EXPECT_FALSE(disc.HitTestAlpha(2000, 2000, 0, false));
    EXPECT_TRUE(disc.HitTest(2000, 2000, 0, false)) << "the box test takes the corner";

    // Enclosure on the spread: the disc moved by its transform.
    disc.SetTransform(O2DLtGeneral(1, 0, 200000, 0, 1, 0));
    EXPECT_TRUE(disc.IsEnclosedBy(Square(190000, -10000, 310000, 110000)));
    EXPECT_FALSE(disc.IsEnclosedBy(Square(-10000, -10000, 110000, 110000)));
    EXPECT_FALSE(disc.IsEnclosedBy(Square(250000, -10000, 310000, 110000))) << "cut by the region's edge";
}

TEST(DrawObject, BetweenThePiecesOfAnOutlineTheChildrenAreAskedWithTheTolerance)
{
    // A group drawn as its two children, 10 pixels apart: two traced pieces.
    struct Pair : Group {
        void DrawShape(CRenderContext& rc) override { Render(rc); }
    } pair;
    auto* right = new Box(10000, 10000);
    right->SetTransform(O2DLtGeneral(1, 0, 20000, 0, 1, 0));
    pair.AppendChild(new Box(10000, 10000));
    pair.AppendChild(right);
    O2DPolyPolygon outline;
    pair.GetAlphaOutline(outline);
    ASSERT_EQ(outline.GetPolygonCount(), 2u);
    const struct {
        int32_t x, tolerance;
        bool strict, hit;
    } cases[] = {
        {5000, 0, true, true},      // on the left child
        {12500, 0, false, false},   // in the gap, 2500 off the left child
        {12500, 3000, false, true},
        {12500, 3000, true, false}, // the strict test reads the pixel only
        {17500, 3000, false, true}, // 2500 before the right child
        {15000, 3000, false, false}, // the middle of the gap
    };
    for (const auto& c : cases)
        EXPECT_EQ(pair.HitTestAlpha(c.x, 5000, c.tolerance, c.strict), c.hit) << c.x << " " << c.tolerance;
}

TEST(DrawObject, AlphaHitTestsReadTheBitmapTheWayItWasDrawn)
{
    // A box kept the wrong way round is drawn into the hit bitmap
    // normalised; both alpha tests must read it the same way.
    HalfBox mirrored(40000, 20000);
    ASSERT_GT(mirrored.GetBBox().left, mirrored.GetBBox().right);
    const struct {
        int32_t x;
        bool hit;
    } cases[] = {{5000, true}, {15000, true}, {25000, false}, {35000, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(mirrored.HitTest(c.x, 10000, 0, true), c.hit) << c.x;
        EXPECT_EQ(mirrored.HitTestAlpha(c.x, 10000, 0, true), c.hit) << c.x;
    }
}

TEST(DrawObject, AlternatingObjectsRebuildTheSharedHitBitmap)
{
    Disc a(20000, 20000), b(30000, 10000);
    EXPECT_EQ(a.GetHitBitmap()->GetWidth(), 20);
    EXPECT_EQ(b.GetHitBitmap()->GetWidth(), 30);
    EXPECT_EQ(DrawObject::GetHitCacheOwner(), &b);
    EXPECT_EQ(a.GetHitBitmap()->GetWidth(), 20);
    EXPECT_EQ(DrawObject::GetHitCacheOwner(), &a);
}

TEST(DrawObject, HitBitmapOfABoxAcrossTheWholeCoordinateRange)
{
    struct Huge : Box {
        void RecalcBounds() override
        {
            const CRect r(-2000000000, -1000, 2000000000, 1000);
            SetPathBBox(r);
            SetBoxes(r, r, r);
        }
    } huge;
    auto* bmp = huge.GetHitBitmap();
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->GetWidth(), 10000);
}

TEST(DrawObject, ReplacementTakesPlaceLineEffectsAndIds)
{
    Box source(20000, 10000);
    const double c = std::cos(0.3), s = std::sin(0.3);
    source.SetTransform(O2DLtGeneral(c, -s, 5000, s, c, 7000));
    source.SetPenFill(CFillSolid(CRGBColour(0xFF)));
    source.SetLineStyle(CLineStyleSolid(2500));
    O2DPolyCurve clip;
    clip.AddRect(CRect(0, 0, 100, 100));
    source.SetClipArea(clip, true);
    source.SetObjectID(L"pic_4");
    source.SetAnchorName(L"here");
    source.GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 3;
    Border border(L"Rope", 4000);
    border.SetScalable(true);
    source.SetBorder(&border);

    Box target(500, 800); // another natural size
    EXPECT_EQ(source.TransferPlacementTo(&target), &target);
    EXPECT_EQ(source.TransferPlacementTo(nullptr), nullptr);
    const CRect want = source.GetSpreadBounds(), got = target.GetSpreadBounds();
    EXPECT_NEAR(got.left, want.left, 2);
    EXPECT_NEAR(got.right, want.right, 2);
    EXPECT_NEAR(got.bottom, want.bottom, 2);
    EXPECT_NEAR(target.GetLocalTransform().GetRotation().GetAngle(), 0.3, 1e-6);
    EXPECT_DOUBLE_EQ(target.GetLineStyle()->GetWidth(), 2500) << "the line keeps its width";
    EXPECT_DOUBLE_EQ(source.GetLineStyle()->GetWidth(), 2500);
    ASSERT_NE(target.GetBorder(), nullptr);
    EXPECT_EQ(target.GetBorder()->GetWidth(), 4000) << "a scalable border keeps its width too";
    EXPECT_EQ(source.GetBorder()->GetWidth(), 4000);
    EXPECT_EQ(source.GetClipArea(), clip) << "the replaced object keeps its clip";
    EXPECT_TRUE(target.GetClipArea().IsEmpty()) << "this target takes no clip";
    EXPECT_TRUE(target.HasEnabledEffects());
    EXPECT_EQ(target.GetObjectID(), L"pic_4");
    EXPECT_EQ(target.GetAnchorName(), L"here");
}

TEST(DrawObject, ScheduledUpdateBuildsTheEffectPicture)
{
    struct Plain : DrawObject {
        std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Plain>(*this); }
        void RecalcBounds() override { SetBoxes({0, 0, 36000, 18000}, {0, 0, 36000, 18000}, {}); }
    } p;
    EXPECT_EQ(p.RunDueEffectUpdate(96, true), nullptr) << "nothing to build without effects";
    p.GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 2;
    p.ScheduleEffectUpdate(0, false);
    EXPECT_FALSE(p.IsEffectBitmapValid());
    p.UpdateEffects();
    EXPECT_TRUE(p.IsEffectDone());
    EXPECT_TRUE(p.IsEffectBitmapValid());
    EXPECT_TRUE(p.HoldsMemory());
    p.Invalidate();
    EXPECT_FALSE(p.IsEffectBitmapValid()) << "a change drops the picture";
}
