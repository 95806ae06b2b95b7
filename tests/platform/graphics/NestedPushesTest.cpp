#include "support/golden/GoldenImage.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace OrvelGDI;

namespace {

constexpr int kWidth = 120, kHeight = 80;
// Nested drawing stays left of this column; the plain drawing after the pops is right of it.
constexpr int kPlainLeft = 80;

CGDIBrush Solid(COLORREF c)
{
    return CGDIBrush(CFillSolid(CRGBColour(c)));
}

// One level of state: a world transform, a pen, a brush, a feathered clip
// and a transparency, pushed in that order and popped in reverse.
struct Level {
    O2DLtBase transform;
    CGDIPen pen;
    CGDIBrush brush;
    O2DDblRect clip; // in the coordinates of this level's transform
    double feather;
    CTransparencyFlat transparency;
};

void Push(CAlphaBitmapRC& rc, const Level& l)
{
    rc.PushWorldTransform(l.transform);
    rc.PushPen(l.pen);
    rc.PushBrush(l.brush);
    rc.PushClipRect(l.clip.left, l.clip.top, l.clip.right, l.clip.bottom, l.feather);
    rc.PushTransparency(l.transparency);
}

void Pop(CAlphaBitmapRC& rc)
{
    rc.PopTransparency();
    rc.PopClipArea();
    rc.PopBrush();
    rc.PopPen();
    rc.PopWorldTransform();
}

// Drawn with whatever state is current: a square and a circle overlapping it.
void Shapes(CAlphaBitmapRC& rc)
{
    rc.Rectangle(4000, 4000, 24000, 24000);
    rc.Ellipse(14000, 14000, 34000, 34000);
}

// The drawing after all pops: the outermost pen and brush, no transform, no clip, opaque.
void Plain(CAlphaBitmapRC& rc)
{
    rc.Rectangle(84000, 6000, 114000, 36000);
    rc.Ellipse(86000, 44000, 116000, 74000);
}

} // namespace

// Three levels of pushes, a drawing at each on the way in and again on the way
// out, then a plain drawing that must look exactly as on a fresh context.
TEST(NestedPushes, EachPopRestoresTheLevelBelow)
{
    CLineStyleDashed dashed(1500, {300, 150});
    dashed.SetJoin(LineJoin::Round);
    const Level levels[] = {
        {O2DLtBase(1, 0, 2000, 0, 1, 2000), CGDIPen(CFillSolid(CRGBColour(MakeRGB(0, 0, 0))), nullptr,
                                                    CLineStyleSolid(2000)),
         Solid(MakeRGB(230, 30, 30)), {0, 0, 60000, 60000}, 6000, CTransparencyFlat(230)},
        {O2DLtBase(0.8, -0.3, 20000, 0.3, 0.8, 6000), CGDIPen(CFillSolid(CRGBColour(MakeRGB(0, 140, 0))), nullptr,
                                                              dashed),
         Solid(MakeRGB(30, 30, 230)), {0, 0, 40000, 40000}, 4000, CTransparencyFlat(150)},
        {O2DLtBase(0.5, 0, 10000, 0, 0.5, 10000), CGDIPen(CRGBColour(MakeRGB(120, 0, 120)), 3000),
         Solid(MakeRGB(250, 200, 0)), {5000, 5000, 40000, 40000}, 0, CTransparencyFlat(200)},
    };

    auto rc = vt::test::MakeWhiteRC(kWidth, kHeight);
    const CGDIPen plainPen(CRGBColour(MakeRGB(0, 0, 0)), 1000);
    const CGDIBrush plainBrush = Solid(MakeRGB(0, 120, 200));
    rc->PushPen(plainPen);
    rc->PushBrush(plainBrush);
    for (const Level& l : levels) {
        Push(*rc, l);
        Shapes(*rc);
    }
    for (size_t i = 0; i < std::size(levels); ++i) {
        Pop(*rc);
        // Back in the level below: a small square beside its shapes, in its state.
        if (i + 1 < std::size(levels))
            rc->Rectangle(26000, 0, 34000, 8000);
    }
    Plain(*rc);
    rc->PopBrush();
    rc->PopPen();
    EXPECT_EQ(rc->GetPushDepth(), 0u);
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "nested_pushes"));

    auto fresh = vt::test::MakeWhiteRC(kWidth, kHeight);
    fresh->PushPen(plainPen);
    fresh->PushBrush(plainBrush);
    Plain(*fresh);
    fresh->PopBrush();
    fresh->PopPen();
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = kPlainLeft; x < kWidth; ++x)
            differing += rc->GetPixel(x, y) != fresh->GetPixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels of the plain drawing that differ from the same drawing on a fresh context";
}
