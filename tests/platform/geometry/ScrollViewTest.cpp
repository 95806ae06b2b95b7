#include "platform/geometry/O2DScrollView32.h"

#include <gtest/gtest.h>

namespace {

// A view of a letter-size page with a pasteboard, 960 x 720 pixels.
struct View : O2DScrollView32 {
  int changes = 0;
  View() {
    SetPaperRect(CRect(-72000, -72000, 684000, 864000));
    UpdateZoomRange(1, 5000, 100);
    OnSize(960, 720);
  }
  void OnViewChanged() override { ++changes; }
};

}  // namespace

TEST(O2DScrollView32, ZoomAndConversions) {
  View v;
  v.SetZoom(100, 100);
  EXPECT_DOUBLE_EQ(v.GetZoom(100), 100);
  // At 100 % an inch of paper is 96 pixels.
  EXPECT_EQ(v.PaperToClient(CSize(72000, 36000)), CSize(96, 48));
  EXPECT_EQ(v.ClientToPaper(CSize(96, 96)), CSize(72000, 72000));
  // A pixel is 750 units: client points survive the round trip, paper points
  // come back within half a pixel.
  const CPoint c(123, 456), p(100000, 200000);
  EXPECT_EQ(v.PaperToClient(v.ClientToPaper(c)), c);
  EXPECT_NEAR(v.ClientToPaper(v.PaperToClient(p)).x, p.x, 375);
  EXPECT_EQ(v.GetPaperToClient().Applied(p), v.PaperToClient(p));

  // Zooming about a point keeps the paper under it in place.
  const CPoint at(200, 300);
  const CPoint under = v.ClientToPaper(at);
  v.SetZoomAbout(250, 100, at);
  EXPECT_DOUBLE_EQ(v.GetZoom(100), 250);
  EXPECT_EQ(v.ClientToPaper(at), under);
  // Limits hold.
  v.SetZoom(90000, 100);
  EXPECT_DOUBLE_EQ(v.GetZoom(100), 5000);
  v.SetZoom(0.1, 100);
  EXPECT_DOUBLE_EQ(v.GetZoom(100), 1);
}

TEST(O2DScrollView32, ZoomToRectAndFitting) {
  View v;
  const CRect page(0, 0, 612000, 792000);
  v.SetZoomToRect(page, true);
  // The page's height decides: 720 pixels for 11 inches.
  EXPECT_NEAR(v.GetZoom(100), 720.0 / (11 * 96) * 100, 1e-9);
  const CRect vis = v.GetVisibleRect();
  EXPECT_NEAR(vis.top, 0, 2);
  EXPECT_NEAR(vis.bottom, 792000, 2);
  EXPECT_NEAR((vis.left + vis.right) / 2, 306000, 2);
  // A fitting view fits again when resized; zooming by hand ends that.
  v.OnSize(480, 360);
  EXPECT_NEAR(v.GetZoom(100), 360.0 / (11 * 96) * 100, 1e-9);
  EXPECT_TRUE(v.IsZoomToFit());
  v.SetZoom(100, 100);
  EXPECT_FALSE(v.IsZoomToFit());
  double zx, zy;
  v.GetZoomForRect(CRect(0, 0, 72000, 72000), zx, zy);
  EXPECT_DOUBLE_EQ(zx, 5);
  EXPECT_DOUBLE_EQ(zy, 3.75);
  EXPECT_GT(v.changes, 0);
}

TEST(O2DScrollView32, ScrollingStaysOverThePaper) {
  View v;
  v.SetZoom(400, 100);
  v.SetScrollPosition({-10000000, -10000000});
  EXPECT_DOUBLE_EQ(v.GetScrollPosition().x, -72000);
  v.SetScrollPosition({10000000, 10000000});
  const CRect vis = v.GetVisibleRect();
  EXPECT_EQ(vis.right, 684000);
  EXPECT_EQ(vis.bottom, 864000);
  v.SetScrollCenter({306000, 396000});
  EXPECT_EQ(v.ClientToPaper(CPoint(480, 360)), CPoint(306000, 396000));
  EXPECT_TRUE(v.IsBarShown(0));
  // A paper smaller than the client is centred and needs no bars.
  v.SetZoom(10, 100);
  EXPECT_FALSE(v.IsBarShown(1));
  const CRect small = v.GetVisibleRect();
  EXPECT_NEAR((small.left + small.right) / 2, 306000, 2);
  v.SetBarVisible(1, O2DScrollView32::kBarAlways);
  EXPECT_TRUE(v.IsBarShown(1));
}
