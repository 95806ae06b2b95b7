#include <gtest/gtest.h>

#include "GeometryTestShapes.h"

#include <algorithm>

#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DScanlinePolygonFill.h"

TEST(Region, FillRulesOnOverlapsAndHoles) {
  // Two overlapping squares running the same way: the overlap is inside by
  // the winding rule and outside by the even-odd rule.
  O2DPolyPolygon same = Box(0, 0, 100, 100);
  same.Append(Box(50, 50, 150, 150));
  // A square with a hole running the other way: the hole is outside by both.
  O2DPolyPolygon hole = Box(0, 0, 100, 100);
  hole.Append(Box(25, 25, 75, 75, false));
  struct Case {
    const O2DPolyPolygon* region;
    CPoint p;
    bool evenOdd, winding;
  };
  const Case cases[] = {
      {&same, {75, 75}, false, true},   {&same, {25, 25}, true, true},   {&same, {125, 125}, true, true},
      {&same, {200, 0}, false, false},  {&hole, {50, 50}, false, false}, {&hole, {10, 50}, true, true},
      {&hole, {100, 50}, true, true},  // on an edge
      {&hole, {0, 0}, true, true},     // on a corner
  };
  for (const auto& c : cases) {
    EXPECT_EQ(O2DGeometry::IsPointInRegion(*c.region, c.p, O2DGeometry::kAlternate), c.evenOdd) << c.p.x;
    EXPECT_EQ(O2DGeometry::IsPointInRegion(*c.region, c.p, O2DGeometry::kWinding), c.winding) << c.p.x;
  }
}

TEST(Region, ExactNearTheLimitsOfTheCoordinateRange) {
  // A thin sliver across the whole range: products of coordinates overflow 64 bits.
  const CPoint tri[] = {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX - 2}, {INT32_MAX, INT32_MAX}};
  EXPECT_TRUE(O2DGeometry::IsPointInPolygon(tri, 3, {INT32_MAX - 1, INT32_MAX - 2}, O2DGeometry::kAlternate));
  EXPECT_FALSE(O2DGeometry::IsPointInPolygon(tri, 3, {INT32_MAX - 1, INT32_MAX - 4}, O2DGeometry::kAlternate));
  O2DArrayPoint big;
  big.AppendRect(CRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX));
  EXPECT_TRUE(big.IsPointInside({0, 0}));
}

TEST(Region, NearRegionHonoursToleranceAndOpenness) {
  const CPoint line[] = {{0, 0}, {1000, 0}, {1000, 1000}};
  struct Case {
    CPoint p;
    bool closed;
    bool near;
  };
  const Case cases[] = {
      {{500, 100}, false, true},   {{500, 101}, false, false}, {{1100, 500}, false, true},
      {{400, 500}, false, false},  // only the closing edge passes near it
      {{300, 500}, true, false},   {{450, 500}, true, true},   {{-100, 0}, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(O2DGeometry::IsPointNearPolyline(line, 3, c.p, 100, c.closed), c.near) << c.p.x << "," << c.p.y;
  }
}

TEST(Region, DirectionsAndDepths) {
  O2DPolyPolygon p = Box(0, 0, 100, 100);
  p.Append(Box(25, 25, 75, 75, false));
  p.Append(Box(200, 200, 300, 300, false));
  std::vector<int> dirs, depths;
  p.GetDirectionsAndDepths(dirs, depths);
  EXPECT_EQ(dirs, (std::vector<int>{1, -1, -1}));
  EXPECT_EQ(depths, (std::vector<int>{0, 1, 0}));
}

TEST(Region, MeasuresAndAngles) {
  EXPECT_DOUBLE_EQ(O2DGeometry::CalcDist(CPoint(0, 0), CPoint(3000, 4000)), 5000);
  EXPECT_DOUBLE_EQ(O2DGeometry::CalcDistLinePt({0, 0}, {10, 0}, {50, 7}), 7);  // the line is infinite
  EXPECT_DOUBLE_EQ(O2DGeometry::CalcDistSegmentPt({0, 0}, {10, 0}, {13, 4}), 5);
  EXPECT_DOUBLE_EQ(O2DGeometry::CalcAngle({0, 0}, {1, 0}, {0, 1}), 9000);  // hundredths, clockwise on screen
  EXPECT_DOUBLE_EQ(O2DGeometry::CalcAngle({0, 0}, {0, 1}, {1, 0}), 27000);
}

TEST(Region, CleanDropsRepeatsAndStraightRuns) {
  struct Case {
    std::vector<CPoint> in;
    int mode;
    std::vector<CPoint> out;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {{{0, 0}, {0, 0}, {5, 5}, {5, 5}, {5, 5}, {9, 0}}, -1, {{0, 0}, {5, 5}, {9, 0}}, {0, 2, 5}},
      // Points on a straight run go with mode 1; a spike back along the run stays.
      {{{0, 0}, {10, 0}, {20, 0}, {30, 5}, {40, 0}}, 1, {{0, 0}, {20, 0}, {30, 5}, {40, 0}}, {0, 2, 3, 4}},
      {{{0, 0}, {20, 0}, {10, 0}}, 1, {{0, 0}, {20, 0}, {10, 0}}, {0, 1, 2}},
      {{{0, 0}, {10, 0}, {20, 0}}, -1, {{0, 0}, {10, 0}, {20, 0}}, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    std::vector<CPoint> buf = c.in;
    std::vector<int> kept;
    const int n = O2DGeometry::Clean(buf.data(), buf.data(), static_cast<int>(buf.size()), c.mode, 1000, &kept);
    buf.resize(static_cast<size_t>(n));
    EXPECT_EQ(buf, c.out);
    EXPECT_EQ(kept, c.kept);
  }
}

TEST(O2DArrayPoint, SortFindAndClean) {
  O2DArrayPoint a;
  for (CPoint p : {CPoint(5, 1), CPoint(1, 9), CPoint(5, 0), CPoint(1, 9)}) a.Add(p);
  a.Sort(0);
  a.Clean(-1, 0);
  ASSERT_EQ(a.GetSize(), 3u);
  EXPECT_EQ(a[0], CPoint(1, 9));
  EXPECT_EQ(a[1], CPoint(5, 0));
  EXPECT_EQ(a.Find({5, 1}), 2);
  EXPECT_EQ(a.Find({7, 7}), -1);
  EXPECT_EQ(a.GetBBox(), CRect(1, 0, 5, 9));
}

TEST(Region, BlockFillCoversTheInsideOnly) {
  // A band: a 40 x 40 square with a 20 x 20 hole in its middle.
  O2DPolyPolygon band = Box(0, 0, 40, 40);
  band.Append(Box(10, 10, 30, 30, false));
  std::vector<CRect> blocks;
  O2DScanlinePolygonFill::BlockFillPolygon(band, 3, 1, blocks);
  ASSERT_FALSE(blocks.empty());
  for (const CRect& b : blocks) {
    EXPECT_EQ(b.Width(), 3);
    // Every block lies in the band, none in the hole.
    const CPoint mid = b.CenterPoint();
    EXPECT_TRUE(band.IsPointInside(mid, O2DGeometry::kAlternate)) << mid.x << "," << mid.y;
    EXPECT_FALSE(CRect(10, 10, 30, 30).Intersects(b)) << b.left << "," << b.top;
  }
  // Rows of ten blocks at pitch 4 across the top part.
  EXPECT_EQ(blocks[0], CRect(0, 0, 3, 3));
  EXPECT_EQ(blocks[9], CRect(36, 0, 39, 3));
  O2DScanlinePolygonFill::BlockFillPolygon(band, 0, 1, blocks);
  EXPECT_TRUE(blocks.empty());
}
