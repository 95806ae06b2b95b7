#include <gtest/gtest.h>

#include "GeometryTestShapes.h"

#include <cmath>
#include <numbers>

#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DBOPolyIntersection.h"
#include "platform/geometry/O2DCurveMetrics.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyCurveMetrics.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DStraightLine.h"
#include "platform/geometry/O2DVector.h"

namespace {
constexpr double kPi = std::numbers::pi;

}  // namespace

TEST(O2DCurveMetrics, LengthsPointsAndTangents) {
  O2DCurve circle;
  circle.SetEllipse(CRect(-72000, -72000, 72000, 72000));
  O2DCurveMetrics m;
  m.Set(circle);
  EXPECT_TRUE(m.IsClosed());
  // The cubic circle is within a few parts in ten thousand of the true one.
  EXPECT_NEAR(m.GetLength(), 2 * kPi * 72000, 2 * kPi * 72000 * 3e-4);
  EXPECT_EQ(m.GetSegmentCount(), 4u);

  O2DCurve l;
  l.StartCurve({0, 0});
  l.AddLine({3000, 0});
  l.AddLine({3000, 4000});
  m.Set(l);
  EXPECT_DOUBLE_EQ(m.GetLength(), 7000);
  EXPECT_DOUBLE_EQ(m.GetLength(1), 4000);
  struct Case {
    double distance;
    bool placed;
    O2DDblPoint point;
    double angle;
  };
  const Case cases[] = {
      {0, true, {0, 0}, 0},          {1500, true, {1500, 0}, 0},     {3000, true, {3000, 0}, kPi / 2},  // at a node: the way onwards
      {5000, true, {3000, 2000}, kPi / 2}, {7000, true, {3000, 4000}, kPi / 2}, {7001, false, {}, 0},
      {-1, false, {}, 0},
  };
  for (const auto& c : cases) {
    O2DDblPoint p;
    double a = -1;
    ASSERT_EQ(m.GetDataAtDistance(&p, &a, c.distance, true), c.placed) << c.distance;
    if (!c.placed) continue;
    EXPECT_NEAR(p.x, c.point.x, 1e-9);
    EXPECT_NEAR(p.y, c.point.y, 1e-9);
    EXPECT_NEAR(a, c.angle, 1e-12);
  }
  // Either output may be absent.
  EXPECT_TRUE(m.GetDataAtDistance(nullptr, nullptr, 10, true));

  double d = 0;
  O2DDblPoint nearest;
  ASSERT_TRUE(m.GetDistanceAtPoint(&d, {3500, 1000}, &nearest));
  EXPECT_DOUBLE_EQ(d, 4000);
  EXPECT_DOUBLE_EQ(nearest.x, 3000);
  EXPECT_FALSE(m.GetDistanceAtPoint(nullptr, {0, 0}));

  // Measured backwards, distances run from the other end.
  O2DCurveMetrics back;
  back.Set(l, true);
  O2DDblPoint p;
  ASSERT_TRUE(back.GetDataAtDistance(&p, nullptr, 1000, true));
  EXPECT_DOUBLE_EQ(p.y, 3000);
}

TEST(O2DCurveMetrics, ClosedCurvesWrapRound) {
  O2DCurve sq;
  sq.SetRect(CRect(0, 0, 1000, 1000));
  O2DCurveMetrics m;
  m.Set(sq);
  O2DDblPoint p;
  ASSERT_TRUE(m.GetDataAtDistance(&p, nullptr, 4500, true));
  EXPECT_DOUBLE_EQ(p.x, 500);
  EXPECT_DOUBLE_EQ(p.y, 0);
  ASSERT_TRUE(m.GetDataAtDistance(&p, nullptr, -500, true));
  EXPECT_DOUBLE_EQ(p.y, 500);
  EXPECT_FALSE(m.GetDataAtDistance(&p, nullptr, 4500, false));
  const auto copy = m.Clone();
  EXPECT_DOUBLE_EQ(copy->GetLength(), 4000);

  O2DPolyCurve pc;
  pc.AddRect(CRect(0, 0, 1000, 1000));
  pc.AddRect(CRect(5000, 0, 6000, 1000));
  O2DPolyCurveMetrics pm;
  pm.Set(pc);
  EXPECT_DOUBLE_EQ(pm.GetLength(), 8000);
  double d;
  int sub;
  ASSERT_TRUE(pm.GetDistanceAtPoint({5100, -50}, d, sub));
  EXPECT_EQ(sub, 1);
  EXPECT_DOUBLE_EQ(d, 100);
}

TEST(O2DBOPolyIntersection, RelationsOfTwoRegions) {
  struct Case {
    O2DPolyPolygon a, b;
    bool meet;
    int crossings, containsB, containsA;
  };
  const Case cases[] = {
      {Box(0, 0, 100, 100), Box(50, 50, 150, 150), true, 2, 0, 0},
      {Box(0, 0, 100, 100), Box(25, 25, 75, 75), false, 0, 1, 0},
      {Box(25, 25, 75, 75), Box(0, 0, 100, 100), false, 0, 0, 1},
      {Box(0, 0, 10, 10), Box(20, 20, 30, 30), false, 0, 0, 0},
      // Sharing an edge counts as meeting; so does every pair of edges touching at a corner.
      {Box(0, 0, 10, 10), Box(10, 0, 20, 10), true, 7, 0, 0},
  };
  for (const auto& c : cases) {
    int crossings = -1, cb = -1, ca = -1;
    EXPECT_EQ(O2DBOPolyIntersection::DoesIntersect(c.a, c.b, &crossings, &cb, &ca), c.meet);
    EXPECT_EQ(crossings, c.crossings);
    EXPECT_EQ(cb, c.containsB);
    EXPECT_EQ(ca, c.containsA);
  }
  EXPECT_FALSE(O2DBOPolyIntersection::DoesIntersect(O2DPolyPolygon(), Box(0, 0, 1, 1)));
}

TEST(O2DStraightLine, SegmentsLinesAndRectangles) {
  O2DStraightLine seg;
  seg.SetFinite(0, 0, 100, 0);
  EXPECT_TRUE(seg.IsPointOnLine({50, 3}, 3));
  EXPECT_FALSE(seg.IsPointOnLine({150, 0}, 3));  // beyond the end of the segment
  EXPECT_DOUBLE_EQ(seg.GetParametricValue({25, 40}), 0.25);
  EXPECT_DOUBLE_EQ(seg.ClosestPointOnLine({-20, 5}).x, 0);
  O2DStraightLine inf;
  inf.SetInfinite({0, 0}, {100, 0});
  EXPECT_TRUE(inf.IsPointOnLine({150, 0}, 3));
  inf.SetInfinite({0, 0}, {0, -10});
  EXPECT_DOUBLE_EQ(inf.GetAngle(), -kPi / 2);

  struct Case {
    O2DDblRect r;
    bool meets;
  };
  const Case cases[] = {{{40, -10, 60, 10}, true}, {{40, 1, 60, 10}, false}, {{100, 0, 120, 10}, true},
                        {{101, -5, 120, 5}, false}, {{-50, -50, 200, 50}, true}};
  for (const auto& c : cases) EXPECT_EQ(seg.Intersect(c.r), c.meets) << c.r.left << "," << c.r.top;

  O2DDblPoint at;
  O2DStraightLine cross(O2DDblPoint(50, -50), O2DDblPoint(50, 50));
  ASSERT_TRUE(seg.Intersect(cross, &at));
  EXPECT_DOUBLE_EQ(at.x, 50);
  EXPECT_FALSE(seg.Intersect(O2DStraightLine({0, 5}, {100, 5})));  // parallel
  EXPECT_FALSE(seg.Intersect(O2DStraightLine({150, -5}, {150, 5})));
}

TEST(O2DVector, PolarProjectionAndPerpendicular) {
  const O2DVector v = O2DVector::FromPolar(kPi / 2, 1000);
  EXPECT_EQ(v.AsCPoint(), CPoint(0, 1000));
  EXPECT_EQ(v.ACPerpendicular().AsCPoint(), CPoint(1000, 0));
  EXPECT_EQ(O2DVector(1, kPi / 2, 1000).AsCPoint(), CPoint(0, -1000));  // the other convention
  EXPECT_DOUBLE_EQ(O2DVector(0, -1).ClockwiseAngle(), 1.5 * kPi);
  const O2DDblPoint p = O2DVector({0, 0}, {3, 4}).Project({10, 10}, 10);
  EXPECT_DOUBLE_EQ(p.x, 16);
  EXPECT_DOUBLE_EQ(p.y, 18);
}
