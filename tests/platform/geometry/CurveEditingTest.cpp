#include <gtest/gtest.h>

#include <cmath>

#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DCurveMetrics.h"

namespace {

O2DCurve TwoCubics() {
  O2DCurve c;
  c.StartCurve({0, 0});
  c.AddCubic({0, 30000}, {30000, 30000}, {30000, 0});
  c.AddCubic({30000, -30000}, {60000, -30000}, {60000, 0});
  return c;
}

O2DCurve Polyline() {
  O2DCurve c;
  c.StartCurve({0, 0});
  c.AddLine({10000, 0});
  c.AddLine({10000, 10000});
  return c;
}

// Largest distance between the two curves, sampled along the first.
double Gap(const O2DCurve& a, const O2DCurve& b) {
  O2DCurveMetrics ma, mb;
  ma.Set(a);
  mb.Set(b);
  double worst = 0;
  for (int i = 0; i <= 100; ++i) {
    O2DDblPoint p, nearest;
    double d;
    ma.GetDataAtDistance(&p, nullptr, ma.GetLength() * i / 100, false);
    mb.GetDistanceAtPoint(&d, p, &nearest);
    worst = std::max(worst, (nearest - p).Length());
  }
  return worst;
}

}  // namespace

TEST(O2DCurveEditing, SplittingKeepsTheShape) {
  O2DCurve c = TwoCubics();
  const O2DCurve before = c;
  const int node = c.AppendNode(0, 0.5);
  EXPECT_EQ(node, 3);
  EXPECT_EQ(c.GetPointCount(), before.GetPointCount() + 3);
  EXPECT_TRUE(c.IsNode(3));
  EXPECT_EQ(c.GetPoint(3), CPoint(15000, 22500));
  EXPECT_EQ(c.GetNextOnCurvePoint(0), 3);
  EXPECT_LE(Gap(before, c), 2);

  O2DCurve l = Polyline();
  EXPECT_EQ(l.AppendNode(1, 0.25), 2);
  EXPECT_EQ(l.GetPoint(2), CPoint(10000, 2500));
  EXPECT_EQ(l.AppendNode(3, 0.5), -1);  // the last node starts no segment
}

TEST(O2DCurveEditing, NodeKinds) {
  // A sharp corner between straight segments gets controls on them.
  O2DCurve l = Polyline();
  const O2DCurve before = l;
  const int node = l.ChangeOnCurveType(1, O2DCurve::kSharp);
  EXPECT_EQ(node, 3);
  EXPECT_EQ(l.GetPointCount(), 7u);
  EXPECT_EQ(l.GetPointMoveType(3), O2DCurve::kSharp);
  EXPECT_LE(Gap(before, l), 1);

  // Smooth puts the two controls on one line through the node; symmetric also evens them.
  O2DCurve s = l;
  ASSERT_EQ(s.ChangeOnCurveType(3, O2DCurve::kSmooth), 3);
  const O2DDblPoint n = s.GetPoint(3), in = s.GetPoint(2), out = s.GetPoint(4);
  const O2DDblPoint a = in - n, b = out - n;
  EXPECT_NEAR(a.x * b.y - a.y * b.x, 0, 2 * (a.Length() + b.Length()));
  EXPECT_LT(a.x * b.x + a.y * b.y, 0);
  ASSERT_EQ(s.ChangeOnCurveType(3, O2DCurve::kSymmetric), 3);
  EXPECT_NEAR((O2DDblPoint(s.GetPoint(2)) - n).Length(), (O2DDblPoint(s.GetPoint(4)) - n).Length(), 1.5);

  // Smart controls follow the neighbouring nodes: parallel to the chord between them.
  O2DCurve m = l;
  ASSERT_EQ(m.ChangeOnCurveType(3, O2DCurve::kSmart), 3);
  EXPECT_EQ(m.GetPointMoveType(3), O2DCurve::kSmart);
  const O2DDblPoint d = O2DDblPoint(m.GetPoint(4)) - O2DDblPoint(m.GetPoint(2));
  EXPECT_NEAR(d.x, d.y, 2);  // the chord from (0,0) to (10000,10000)
  m.SetPoint(6, {20000, 10000});
  m.UpdateSmartPoints(true);
  const O2DDblPoint d2 = O2DDblPoint(m.GetPoint(4)) - O2DDblPoint(m.GetPoint(2));
  EXPECT_NEAR(d2.x, 2 * d2.y, 2);

  EXPECT_EQ(m.ChangeOnCurveType(2, O2DCurve::kSharp), -1);  // a control, not a node
}

TEST(O2DCurveEditing, RemovingNodes) {
  struct Case {
    size_t node;
    size_t pointsLeft;
    int selectNext;
  };
  // TwoCubics: nodes at 0, 3 and 6.
  const Case cases[] = {{3, 4, 3}, {0, 4, 0}, {6, 4, 3}};
  for (const auto& c : cases) {
    O2DCurve curve = TwoCubics();
    EXPECT_EQ(curve.RemoveOnCurvePoint(c.node), c.selectNext) << c.node;
    EXPECT_EQ(curve.GetPointCount(), c.pointsLeft) << c.node;
    EXPECT_TRUE(curve.IsNode(0));
    EXPECT_TRUE(curve.IsNode(curve.GetPointCount() - 1));
    EXPECT_EQ(curve.GetSegmentCount(), 1u);
  }
  // The middle node goes and the outer controls make one segment of the two.
  O2DCurve joined = TwoCubics();
  joined.RemoveOnCurvePoint(3);
  EXPECT_EQ(joined.GetPoint(1), CPoint(0, 30000));
  EXPECT_EQ(joined.GetPoint(2), CPoint(60000, -30000));

  O2DCurve l = Polyline();
  EXPECT_EQ(l.RemoveOnCurvePoint(1), 1);
  EXPECT_EQ(l.GetPointCount(), 2u);
  EXPECT_EQ(l.RemoveOnCurvePoint(1), 0);
  EXPECT_EQ(l.RemoveOnCurvePoint(0), -1);
  EXPECT_TRUE(l.IsEmpty());
}

TEST(O2DCurveEditing, DamagedTypeWordsAreReadSafely) {
  // Controls with no node after them, and three controls in a row.
  O2DCurve c;
  c.SetData({{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}, {50, 50}},
            {O2DCurve::kNode, O2DCurve::kControlAfter, O2DCurve::kControlAfter, O2DCurve::kControlBefore,
             O2DCurve::kNode, O2DCurve::kControlAfter},
            false);
  EXPECT_EQ(c.GetSegmentCount(), 2u);
  const CRect box = c.GetBBox();
  EXPECT_EQ(box.right, 50);
  int index;
  double t;
  EXPECT_TRUE(c.HitTest({45, 25}, 5, index, t));
  EXPECT_EQ(index, 4);
}

TEST(O2DCurveEditing, MovingPointsKeepsNodeKinds) {
  // A node moves with its own controls.
  O2DCurve c = TwoCubics();
  c.SetPoint(3, {31000, 2000});
  EXPECT_EQ(c.GetPoint(2), CPoint(31000, 32000));
  EXPECT_EQ(c.GetPoint(4), CPoint(31000, -28000));
  EXPECT_EQ(c.GetPoint(1), CPoint(0, 30000));  // another node's control stays

  // A smooth node keeps its controls in line, each with its own length.
  O2DCurve s = TwoCubics();
  ASSERT_EQ(s.ChangeOnCurveType(3, O2DCurve::kSmooth), 3);
  const double before = (O2DDblPoint(s.GetPoint(2)) - O2DDblPoint(s.GetPoint(3))).Length();
  s.SetPoint(4, {40000, 0});  // straight out to the right of the node at (30000, 0)
  EXPECT_NEAR(s.GetPoint(2).y, 0, 1);
  EXPECT_LT(s.GetPoint(2).x, 30000);
  EXPECT_NEAR((O2DDblPoint(s.GetPoint(2)) - O2DDblPoint(s.GetPoint(3))).Length(), before, 1);
  // A symmetric node mirrors it.
  ASSERT_EQ(s.ChangeOnCurveType(3, O2DCurve::kSymmetric), 3);
  s.SetPoint(4, {33000, 4000});
  EXPECT_EQ(s.GetPoint(2), CPoint(27000, -4000));

  // On a closed curve the closing node moves with the first.
  O2DCurve sq;
  sq.SetRect(CRect(0, 0, 100, 100));
  sq.SetPoint(0, {-10, -10});
  EXPECT_EQ(sq.GetLastPoint(), CPoint(-10, -10));
}
