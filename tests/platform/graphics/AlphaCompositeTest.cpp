#include "support/golden/GoldenImage.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyLinear.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

// Shapes of partial alpha drawn into a 32-bit picture, which is then drawn
// one to one over a striped background: the stripes show through as much as
// each shape lets them.
TEST(AlphaComposite, PictureWithPartialAlphaOverABackground)
{
    CLtBitmap picture;
    ASSERT_TRUE(picture.Create(64, 40, 32, CLtBitmap::kOrderBGR));
    {
        CAlphaBitmapRC shapes(picture);
        shapes.SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
        shapes.PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB(220, 0, 0)))));
        shapes.PushTransparency(CTransparencyFlat(128));
        shapes.Rectangle(2000, 2000, 30000, 38000); // half-opaque red
        shapes.PopTransparency();
        shapes.PopBrush();

        CTransparencyLinear fade;
        fade.Add(CColourIntPair(CMonoColour(255), 0));
        fade.Add(CColourIntPair(CMonoColour(0), CColourIntPair::kEnd));
        fade.SetControls({20000, 0}, {62000, 0});
        shapes.PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB(0, 0, 200))), &fade));
        shapes.Ellipse(20000, 4000, 62000, 36000); // blue fading out to the right
        shapes.PopBrush();

        shapes.PushPen(CGDIPen(CRGBColour(MakeRGB(0, 0, 0)), 2000));
        shapes.PushBrush(CGDIBrush(CRGBColour(MakeRGB(0, 160, 0)), 64));
        const O2DDblPoint triangle[] = {{8000, 34000}, {16000, 6000}, {24000, 34000}};
        const size_t count = 3;
        shapes.PolyPolygon(triangle, &count, 1); // quarter-opaque green, opaque outline
        shapes.PopBrush();
        shapes.PopPen();
        EXPECT_EQ(shapes.GetPixel(40, 1), 0u) << "untouched pixels stay transparent";
    }

    auto rc = vt::test::MakeWhiteRC(80, 56);
    vt::test::PaintStripes(*rc);
    rc->DrawBitmap(picture, 8000, 8000, 72000, 48000);
    EXPECT_EQ(rc->GetPixel(48, 9), 0xFFFADC00u) << "transparent pixels of the picture leave the background";
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "alpha_composite"));
}
