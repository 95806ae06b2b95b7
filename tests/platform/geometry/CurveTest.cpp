#include <gtest/gtest.h>

#include <cmath>

#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"

namespace {

// Largest distance from the exact curve (sampled densely) to the polyline.
double MaxDeviation(const O2DCurve& c, const O2DArrayPoint& poly) {
  double worst = 0;
  c.ForEachSegment([&](size_t, const O2DBezCurve& b, bool) {
    for (int i = 0; i <= 200; ++i) {
      const O2DDblPoint p = b.Evaluate(i / 200.0);
      double best = 1e300;
      for (size_t k = 0; k + 1 < poly.GetSize(); ++k) {
        best = std::min(best, O2DGeometry::CalcDistSegmentPt(poly[k], poly[k + 1], p.Round()));
      }
      worst = std::max(worst, best);
    }
  });
  return worst;
}

O2DCurve Wave() {
  O2DCurve c;
  c.StartCurve({0, 0});
  c.AddCubic({0, 300000}, {300000, -300000}, {300000, 0});
  c.AddLine({600000, 0});
  return c;
}

}  // namespace

TEST(O2DCurve, TypeWordsAndSegments) {
  O2DCurve c = Wave();
  ASSERT_EQ(c.GetPointCount(), 5u);
  EXPECT_EQ(c.GetPointType(1) & O2DCurve::kRoleMask, O2DCurve::kControlAfter);
  EXPECT_EQ(c.GetPointType(2) & O2DCurve::kRoleMask, O2DCurve::kControlBefore);
  EXPECT_EQ(c.GetSegmentCount(), 2u);
  EXPECT_EQ(c.GetPointMoveType(0), O2DCurve::kSharp);
  EXPECT_EQ(c.GetPointMoveType(4), 0);  // straight on both sides
  EXPECT_FALSE(c.IsClosed());
  c.AddClose();
  EXPECT_TRUE(c.IsClosed());
  EXPECT_EQ(c.GetLastPoint(), c.GetFirstPoint());

  // Reversing swaps which node a control belongs to, and twice restores.
  O2DCurve r = Wave();
  r.Reverse();
  EXPECT_EQ(r.GetFirstPoint(), CPoint(600000, 0));
  EXPECT_EQ(r.GetPointType(2) & O2DCurve::kRoleMask, O2DCurve::kControlAfter);
  r.Reverse();
  EXPECT_TRUE(r == Wave());
}

TEST(O2DCurve, BoundingBoxIsTightAroundTheCurve) {
  const CRect box = Wave().GetBBox();
  // The control points reach +-300000, the curve itself only about 0.289 of that.
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 600000);
  EXPECT_NEAR(box.bottom, 86603, 2);
  EXPECT_NEAR(box.top, -86603, 2);
  EXPECT_EQ(O2DCurve().GetBBox(), CRect());
}

TEST(O2DCurve, EllipsesAndRoundedRectangles) {
  O2DCurve e;
  e.SetEllipse(CRect(0, 0, 72000, 36000));
  EXPECT_TRUE(e.IsClosed());
  EXPECT_EQ(e.GetFirstPoint(), e.GetLastPoint());
  const CRect eb = e.GetBBox();
  EXPECT_NEAR(eb.left, 0, 1);
  EXPECT_NEAR(eb.right, 72000, 1);
  EXPECT_NEAR(eb.bottom, 36000, 1);

  // An arc appended to a line joins it, starting at the given angle.
  O2DCurve arc;
  arc.StartCurve({0, 0});
  arc.AppendEllipse(3500, 3500, OCAngle(18000), OCAngle(-18000), 3500, 0, false);
  EXPECT_EQ(arc.GetPointCount(), 7u);  // the start, then two quarter arcs
  EXPECT_EQ(arc.GetLastPoint(), CPoint(7000, 0));
  EXPECT_NEAR(arc.GetBBox().bottom, 3500, 1);  // through 90 degrees: below the line

  O2DCurve rr;
  rr.SetRoundRect(CRect(0, 0, 10000, 6000), 1000, 1000);
  EXPECT_EQ(rr.GetBBox(), CRect(0, 0, 10000, 6000));
  // Radii larger than half the side are limited to it.
  rr.SetRoundRect(CRect(0, 0, 10000, 6000), 9000, 9000);
  EXPECT_EQ(rr.GetBBox(), CRect(0, 0, 10000, 6000));
}

TEST(O2DCurve, FlatteningStaysWithinTolerance) {
  O2DCurve circle;
  circle.SetEllipse(CRect(-720000, -720000, 720000, 720000));
  O2DCurve wave = Wave();
  for (const O2DCurve* c : {&circle, &wave}) {
    for (double tol : {1.0, 250.0, 2000.0}) {
      O2DArrayPoint pts;
      c->ExpandAdaptive(pts, tol);
      // Rounding to whole units adds at most one unit.
      EXPECT_LE(MaxDeviation(*c, pts), tol + 1) << tol;
      EXPECT_EQ(pts[0], c->GetFirstPoint());
      EXPECT_EQ(pts[pts.GetSize() - 1], c->GetLastPoint());
    }
  }
  // A coarser tolerance gives fewer points.
  O2DArrayPoint fine, coarse;
  circle.ExpandAdaptive(fine, 1);
  circle.ExpandAdaptive(coarse, 250);
  EXPECT_GT(fine.GetSize(), coarse.GetSize());
  // Straight segments are kept as they are.
  O2DCurve box;
  box.SetRect(CRect(0, 0, 5, 5));
  O2DPolyPolygon poly;
  box.ExpandAdaptive(poly, 250);
  ASSERT_EQ(poly.GetPolygonCount(), 1u);
  EXPECT_EQ(poly.GetPointCount(0), 5u);
}

TEST(O2DCurve, HitTestFindsTheSegmentAndParameter) {
  const O2DCurve c = Wave();
  int index = -1;
  double t = -1;
  ASSERT_TRUE(c.HitTest({450000, 100}, 200, index, t));
  EXPECT_EQ(index, 3);
  EXPECT_NEAR(t, 0.5, 1e-3);
  const O2DDblPoint mid = O2DBezCurve({0, 0}, {0, 300000}, {300000, -300000}, {300000, 0}).Evaluate(0.3);
  ASSERT_TRUE(c.HitTest(mid.Round(), 50, index, t));
  EXPECT_EQ(index, 0);
  EXPECT_NEAR(t, 0.3, 1e-3);
  EXPECT_FALSE(c.HitTest({150000, 300000}, 200, index, t));
}

TEST(O2DCurve, AddCurveSeams) {
  O2DCurve a;
  a.StartCurve({0, 0});
  a.AddLine({100, 0});
  O2DCurve b;
  b.StartCurve({105, 0});
  b.AddLine({200, 0});
  O2DCurve joined = a;
  joined.AddCurve(b, 0);
  EXPECT_EQ(joined.GetPointCount(), 4u);  // a straight segment bridges the gap
  O2DCurve merged = a;
  merged.AddCurve(b, 1);
  EXPECT_EQ(merged.GetPointCount(), 3u);
  EXPECT_EQ(merged.GetPoint(1), CPoint(100, 0));
}

TEST(O2DPolyCurve, BoundsClosednessTransformAndEquality) {
  O2DPolyCurve pc;
  EXPECT_FALSE(pc.IsClosed());
  EXPECT_FALSE(pc.HasPoints());
  pc.AddRect(CRect(0, 0, 100, 100));
  pc.AddNew();  // an empty sub-curve counts for nothing
  EXPECT_TRUE(pc.HasPoints());
  EXPECT_TRUE(pc.IsClosed());
  pc.AddRect(CRect(200, -50, 300, 10));
  EXPECT_EQ(pc.GetBBox(), CRect(0, -50, 300, 100));
  O2DPolyCurve moved = pc;
  moved.Transform(O2DLtTranslate(10, 10));
  EXPECT_FALSE(moved == pc);
  EXPECT_EQ(moved.GetBBox(), CRect(10, -40, 310, 110));
  moved.Transform(O2DLtTranslate(-10, -10));
  EXPECT_TRUE(moved == pc);

  O2DCurve open;
  open.StartCurve({0, 0});
  open.AddLine({1, 1});
  pc.Add(open);
  EXPECT_FALSE(pc.IsClosed());

  O2DPolyPolyCurve ppc, other;
  EXPECT_TRUE(ppc.IsEmpty());
  EXPECT_EQ(ppc.GetBBox(), CRect());
  other.AddRect(CRect(5, 5, 10, 10));
  ppc.AppendPilfer(other);
  EXPECT_EQ(other.GetSize(), 0u);
  EXPECT_EQ(ppc.GetBBox(), CRect(5, 5, 10, 10));
  const O2DLtScale twice(2);
  EXPECT_EQ(ppc.GetBBox(&twice), CRect(10, 10, 20, 20));
}
