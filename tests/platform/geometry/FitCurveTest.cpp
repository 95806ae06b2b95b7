#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DGeometry.h"

namespace {

std::vector<CPoint> CirclePoints(int n, double r) {
  std::vector<CPoint> pts;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    pts.push_back(O2DDblPoint(r * std::cos(a), r * std::sin(a)).Round());
  }
  return pts;
}

}  // namespace

TEST(FitCurve, SmoothPointsAreFittedWithinTolerance) {
  for (bool closed : {false, true}) {
    const std::vector<CPoint> pts = CirclePoints(200, 72000);
    O2DCurve c;
    ASSERT_TRUE(O2DGeometry::FitCurve(c, pts.data(), static_cast<int>(pts.size()), closed, 250));
    EXPECT_EQ(c.IsClosed(), closed);
    EXPECT_EQ(c.GetFirstPoint(), pts.front());
    EXPECT_EQ(c.GetLastPoint(), closed ? pts.front() : pts.back());
    // Far fewer segments than points, and every input point near the curve.
    EXPECT_LT(c.GetSegmentCount(), 20u);
    int index;
    double t;
    for (const CPoint& p : pts) EXPECT_TRUE(c.HitTest(p, 250 + 2, index, t)) << p.x << "," << p.y;
  }
}

TEST(FitCurve, CornersStaySharp) {
  // The outline of a square, densely sampled: with a corner angle the corners are nodes.
  std::vector<CPoint> pts;
  for (int i = 0; i < 10; ++i) pts.push_back({i * 1000, 0});
  for (int i = 0; i < 10; ++i) pts.push_back({10000, i * 1000});
  for (int i = 0; i < 10; ++i) pts.push_back({10000 - i * 1000, 10000});
  for (int i = 0; i < 10; ++i) pts.push_back({0, 10000 - i * 1000});
  O2DCurve c;
  ASSERT_TRUE(O2DGeometry::FitCurve(c, pts.data(), static_cast<int>(pts.size()), true, 100, false, 45));
  EXPECT_EQ(c.GetBBox(), CRect(0, 0, 10000, 10000));
  for (CPoint corner : {CPoint(10000, 0), CPoint(10000, 10000), CPoint(0, 10000)}) {
    bool found = false;
    for (size_t i = 0; i < c.GetPointCount(); ++i) found |= c.IsNode(i) && c.GetPoint(i) == corner;
    EXPECT_TRUE(found) << corner.x << "," << corner.y;
  }
}

TEST(FitCurve, DegenerateInput) {
  O2DCurve c;
  c.SetRect(CRect(0, 0, 1, 1));
  const CPoint same[] = {{5, 5}, {5, 5}, {5, 5}};
  EXPECT_FALSE(O2DGeometry::FitCurve(c, same, 3, false, 250));
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_FALSE(O2DGeometry::FitCurve(c, nullptr, 0, false, 250));
  // Two points make one straight-looking segment between them.
  const CPoint two[] = {{0, 0}, {3000, 0}};
  ASSERT_TRUE(O2DGeometry::FitCurve(c, two, 2, false, 250));
  EXPECT_EQ(c.GetSegmentCount(), 1u);
  EXPECT_EQ(c.GetBBox(), CRect(0, 0, 3000, 0));
  // Keeping every point puts a node on each.
  const std::vector<CPoint> pts = CirclePoints(12, 10000);
  ASSERT_TRUE(O2DGeometry::FitCurve(c, pts.data(), 12, true, 250, true));
  EXPECT_EQ(c.GetSegmentCount(), 12u);
}
