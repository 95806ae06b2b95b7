#include "support/golden/GoldenImage.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CClipNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderSessions.h"
#include "platform/graphics/CVectorRC.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace OrvelGDI;
using vt::test::MakeWhiteRC;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kSurfaceGreen = 0xFF00C000u;

O2DPolyPolygon Square(int left, int top, int right, int bottom)
{
    O2DPolyPolygon square;
    for (const CPoint p : {CPoint(left, top), CPoint(right, top), CPoint(right, bottom), CPoint(left, bottom)})
        square.AddPoint(p);
    square.AddClose();
    return square;
}

} // namespace

TEST(SurfaceDrawing, PenWidthIsInDevicePixelsAtEveryZoom)
{
    for (double zoom : {1.0, 4.0}) {
        auto rc = MakeWhiteRC(60, 60);
        CTransformSession scale(*rc, O2DLtBase(zoom, 0, 0, 0, zoom, 0));
        // The same square on the device, 10 to 50 pixels, at both zooms.
        const int in = static_cast<int>(10000 / zoom), out = static_cast<int>(50000 / zoom);
        {
            CSurfacePenSession pen(*rc, CSurfacePen(CSurfacePen::kSolid, 1, MakeRGB(0, 192, 0)));
            CSurfaceBrushSession brush(*rc, CSurfaceBrush());
            rc->SurfacePolyPolyline(Square(in, in, out, out));
        }
        EXPECT_EQ(rc->GetPushDepth(), 1u) << zoom;
        const int edge = 10, far = 50;
        // One crisp pixel wide along every side; the inside is not filled.
        EXPECT_EQ(rc->GetPixel(edge, 30), kSurfaceGreen) << zoom;
        EXPECT_EQ(rc->GetPixel(edge - 1, 30), kWhite) << zoom;
        EXPECT_EQ(rc->GetPixel(edge + 1, 30), kWhite) << zoom;
        EXPECT_EQ(rc->GetPixel(far, 30), kSurfaceGreen) << zoom;
        EXPECT_EQ(rc->GetPixel(30, edge), kSurfaceGreen) << zoom;
        EXPECT_EQ(rc->GetPixel(30, 30), kWhite) << zoom;
    }
}

TEST(SurfaceDrawing, BrushFillsAndNothingDrawsWithoutPenOrBrush)
{
    auto rc = MakeWhiteRC(60, 60);
    rc->SurfacePolyPolyline(Square(10000, 10000, 50000, 50000));
    EXPECT_EQ(rc->GetPixel(10, 30), kWhite);
    rc->PushSurfaceBrush(CSurfaceBrush(MakeRGB(0, 0, 255)));
    rc->SurfacePolyPolyline(Square(10000, 10000, 50000, 50000));
    rc->PopSurfaceBrush();
    EXPECT_EQ(rc->GetPixel(30, 30), 0xFF0000FFu);
    EXPECT_THROW(rc->PopSurfaceBrush(), std::logic_error);
    EXPECT_THROW(rc->PopSurfacePen(), std::logic_error);

    // A recording context has no device: surface marks are not part of its record.
    CVectorRC recorder;
    EXPECT_FALSE(recorder.IsDeviceDCAttached());
    EXPECT_TRUE(rc->IsDeviceDCAttached());
    CSurfacePenSession pen(recorder, CSurfacePen(CSurfacePen::kSolid, 1, 0));
    recorder.SurfacePolyPolyline(Square(0, 0, 1000, 1000));
    EXPECT_TRUE(recorder.GetRecords().empty());
}

TEST(SurfaceDrawing, OpenSubCurvesFillOnlyWhenTheContextFillsThem)
{
    // An open L (whose fill, closed, would be a triangle) beside a closed square.
    O2DPolyCurve curves;
    O2DCurve& l = curves.AddNew();
    l.StartCurve(CPoint(5000, 5000));
    l.AddLine(CPoint(5000, 45000));
    l.AddLine(CPoint(45000, 45000));
    O2DCurve& square = curves.AddNew();
    square.StartCurve(CPoint(50000, 5000));
    square.AddLine(CPoint(55000, 5000));
    square.AddLine(CPoint(55000, 10000));
    square.AddLine(CPoint(50000, 10000));
    square.AddClose();
    for (bool fillOpen : {true, false}) {
        auto rc = MakeWhiteRC(60, 60);
        EXPECT_TRUE(rc->SetFillUnclosedCurves(fillOpen)); // filling them is where every context starts
        CBrushSession brush(*rc, CGDIBrush(CFillSolid(CRGBColour(MakeRGB(255, 0, 0)))));
        CPenSession pen(*rc, CGDIPen(CRGBColour(0), 2000));
        rc->PolyCurve(curves);
        EXPECT_EQ(rc->GetPixel(12, 35) == 0xFFFF0000u, fillOpen) << fillOpen; // inside the L's triangle
        EXPECT_EQ(rc->GetPixel(5, 25), 0xFF000000u) << fillOpen;             // the L's stroke
        EXPECT_EQ(rc->GetPixel(52, 7), 0xFFFF0000u) << fillOpen;             // the square is filled
        EXPECT_EQ(rc->SetFillUnclosedCurves(true), fillOpen);
    }
}

TEST(SurfaceDrawing, FrameClipRectFollowsTheClipAndTheDevice)
{
    auto rc = MakeWhiteRC(60, 40);
    EXPECT_EQ(rc->GetFrameClipRect(), CRect(0, 0, 60, 40));
    rc->PushClipRect(10500, 5000, 30000, 100000);
    EXPECT_EQ(rc->GetFrameClipRect(), CRect(10, 5, 30, 40)); // whole pixels around the clip, within the device
    rc->PopClipArea();
    // A recording context has no bounds of its own: nothing clips it.
    CVectorRC recorder;
    EXPECT_EQ(recorder.GetFrameClipRect(), CClipNone::GetRect());
}
