#include "support/golden/GoldenImage.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CPdfRC.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/ClipParameters.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace OrvelGDI;
using vt::test::MakeWhiteRC;
using vt::test::MatchesGolden;

namespace {

O2DPolyCurve Box(int left, int top, int right, int bottom)
{
    O2DPolyCurve box;
    O2DCurve& c = box.AddNew();
    c.StartCurve(CPoint(left, top));
    c.AddLine(CPoint(right, top));
    c.AddLine(CPoint(right, bottom));
    c.AddLine(CPoint(left, bottom));
    c.AddClose();
    return box;
}

// Fills everything red through the clip.
void FillThrough(CAlphaBitmapRC& rc, const O2DPolyCurve& curve, const ClipParameters& parameters)
{
    rc.PushClipCurveArea(curve, parameters);
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB(255, 0, 0)))));
    rc.Rectangle(0, 0, 1000000, 1000000);
    rc.PopBrush();
    rc.PopClipArea();
}

bool Red(CAlphaBitmapRC& rc, int x, int y)
{
    return rc.GetPixel(x, y) == 0xFFFF0000u;
}

bool White(CAlphaBitmapRC& rc, int x, int y)
{
    return rc.GetPixel(x, y) == 0xFFFFFFFFu;
}

} // namespace

TEST(ClipCurve, TheClipTakesInTheOuterPartOfTheLine)
{
    CLineStyleSolid centred(8000), outer(8000), inner(8000);
    outer.SetAlignment(0, 1);
    inner.SetAlignment(1, 0);
    CLineStyleDashed dashed(8000, {100, 300});
    const CLineStyleNone none;
    struct Case {
        const char* name;
        const CLineStyle* style;
        int reach; // pixels beyond the curve that the clip lets through
    };
    const Case cases[] = {
        {"centred", &centred, 4}, {"outer", &outer, 8},    {"inner", &inner, 0},
        {"dashed", &dashed, 4},   {"none", &none, 0},      {"no style", nullptr, 0},
    };
    for (const Case& c : cases) {
        auto rc = MakeWhiteRC(120, 80);
        FillThrough(*rc, Box(30000, 20000, 90000, 60000), ClipParameters(c.style, 0));
        EXPECT_EQ(rc->GetPushDepth(), 0u);
        EXPECT_TRUE(Red(*rc, 60, 40)) << c.name;
        // Along the left edge, one pixel inside the reach and one beyond it
        // (the dashes' gaps do not cut into the clip: row 40 lies in a gap).
        for (int y : {22, 40}) {
            if (c.reach > 0) {
                EXPECT_TRUE(Red(*rc, 30 - c.reach + 1, y)) << c.name << " row " << y;
            }
            EXPECT_TRUE(White(*rc, 30 - c.reach - 2, y)) << c.name << " row " << y;
        }
        // The corner grows with a mitred join, not a rounded one.
        if (c.reach > 0) {
            EXPECT_TRUE(Red(*rc, 30 - c.reach + 1, 20 - c.reach + 1)) << c.name;
        }
    }
}

TEST(ClipCurve, LineAndFeatherTogether)
{
    auto rc = MakeWhiteRC(120, 80);
    O2DPolyCurve ellipse;
    ellipse.AddEllipse(CRect(20000, 15000, 100000, 65000));
    CLineStyleSolid line(12000);
    line.SetJoin(LineJoin::Round);
    FillThrough(*rc, ellipse, ClipParameters(&line, 6000));
    // The soft edge is centred on the line's outer edge, six pixels out.
    const uint32_t edge = rc->GetPixel(14, 40);
    EXPECT_GT(edge & 0xFF, 0x50u);
    EXPECT_LT(edge & 0xFF, 0xB0u);
    EXPECT_TRUE(Red(*rc, 60, 40));
    EXPECT_TRUE(White(*rc, 2, 40));
    EXPECT_TRUE(MatchesGolden(*rc, "clipline"));

    // Popped in order with the other layers.
    rc->PushClipCurveArea(ellipse, ClipParameters(&line, 0));
    EXPECT_THROW(rc->PopTransparency(), std::logic_error);
    rc->PopClipArea();
    EXPECT_EQ(rc->GetPushDepth(), 0u);
}

TEST(ClipCurve, ParametersCopyTheirStyle)
{
    auto style = std::make_unique<CLineStyleSolid>(3000);
    ClipParameters a(style.get(), -5);
    style.reset();
    const ClipParameters b = a;
    EXPECT_EQ(b.GetFeather(), 0);
    ASSERT_NE(b.GetLineStyle(), nullptr);
    EXPECT_EQ(b.GetLineStyle()->GetWidth(), 3000);
    EXPECT_EQ(b.GetOuterExtent(), 1500);
    EXPECT_EQ(ClipParameters(2000).GetLineStyle(), nullptr);
}

TEST(ClipCurve, VectorDevicesKeepSharpLineClipsAsPaths)
{
    vt::test::TempDir dir;
    const auto path = dir.Path() / "clip.pdf";
    CLineStyleSolid centred(8000), inner(8000);
    inner.SetAlignment(1, 0);
    {
        CPdfRC pdf(path, 100, 100);
        pdf.SetViewTransform(O2DLtBase(72.0 / 72000, 0, 0, 0, 72.0 / 72000, 0)); // a unit is a thousandth of a point
        const O2DPolyCurve square = Box(20000, 20000, 60000, 60000);
        pdf.PushClipCurveArea(square, ClipParameters(&centred, 0));
        EXPECT_EQ(pdf.GetFrameClipRect(), CRect(16, 16, 64, 64)); // four points of line beyond the square
        pdf.PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB(255, 0, 0)))));
        pdf.Rectangle(0, 0, 100000, 100000);
        pdf.PopBrush();
        pdf.PopClipArea();
        pdf.PushClipCurveArea(square, ClipParameters(&inner, 0));
        EXPECT_EQ(pdf.GetFrameClipRect(), CRect(20, 20, 60, 60));
        pdf.PopClipArea();
        EXPECT_EQ(pdf.GetPushDepth(), 0u);
        EXPECT_TRUE(pdf.Close());
    }
    // No pixel mask went into the page: the clip is a path.
    const std::string bytes = vt::test::ReadFileBytes(path);
    EXPECT_EQ(bytes.find("/SMask"), std::string::npos);
    EXPECT_EQ(bytes.find("/Image"), std::string::npos);
}
