#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CScreenRC.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace OrvelGDI;

TEST(ScreenRC, ScrollingMovesPixelsAndInvalidatesWhatItUncovers)
{
    CScreenRC rc(40, 30);
    rc.Clear(0xFFFFFF);
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB(255, 0, 0)))));
    rc.Rectangle(0, 0, 10, 10); // one device pixel per unit: the default view
    rc.PopBrush();
    EXPECT_EQ(rc.GetPixel(5, 5), 0xFF0000u);
    rc.AddInvalidRegion(CRect(30, 20, 50, 50)); // clipped to the device
    rc.AddInvalidRegion(CRect(5, 5, 5, 9));     // empty: ignored
    ASSERT_EQ(rc.GetInvalidRegions(), (std::vector<CRect>{CRect(30, 20, 40, 30)}));

    rc.Scroll(-3, 4);
    // The red square now covers x 0..6, y 4..13; the uncovered strips keep stale pixels until redrawn.
    EXPECT_EQ(rc.GetPixel(2, 13), 0xFF0000u);
    EXPECT_EQ(rc.GetPixel(2, 14), 0xFFFFFFu);
    EXPECT_EQ(rc.GetPixel(7, 9), 0xFFFFFFu);
    EXPECT_EQ(rc.GetInvalidRegions(),
              (std::vector<CRect>{CRect(27, 24, 37, 30), CRect(37, 0, 40, 30), CRect(0, 0, 40, 4)}));

    rc.RemoveInvalidRegions();
    rc.Scroll(100, 0);
    EXPECT_EQ(rc.GetInvalidRegions(), (std::vector<CRect>{CRect(0, 0, 40, 30)}));
    EXPECT_THROW(CScreenRC(0, 10), std::invalid_argument);
}

TEST(ScreenRC, VisibilityAndRasterTransform)
{
    CScreenRC rc(100, 50);
    rc.SetViewTransform(O2DLtBase(0.01, 0, 0, 0, 0.01, 0));
    rc.PushWorldTransform(O2DLtTranslate(1000, 0));
    const O2DLtGeneral raster = rc.GetRasterTransform();
    O2DDblPoint p{500, 200};
    rc.LPtoDP(p);
    EXPECT_NEAR(raster.GetM11() * 500 + raster.GetM12() * 200 + raster.GetM13(), p.x, 1e-9);
    EXPECT_NEAR(raster.GetM21() * 500 + raster.GetM22() * 200 + raster.GetM23(), p.y, 1e-9);

    EXPECT_TRUE(rc.HasRasterDpi());
    EXPECT_NEAR(rc.GetRasterDpi(), 720, 1e-9) << "100 units a pixel: 720 pixels an inch";
    EXPECT_TRUE(rc.RectVisible({0, 0, 100, 100}));
    EXPECT_FALSE(rc.RectVisible({9500, 0, 12000, 100})) << "beyond the right edge";
    EXPECT_TRUE(rc.RectVisible({12000, 100, 8000, 0})) << "given backwards, it still overlaps";
    rc.PushClipRect(0, 0, 1000, 1000);
    EXPECT_FALSE(rc.RectVisible({2000, 2000, 3000, 3000})) << "outside the clip";
    EXPECT_TRUE(rc.RectVisible({500, 500, 3000, 3000}));
    rc.PopClipArea();
    rc.PopWorldTransform();
}
