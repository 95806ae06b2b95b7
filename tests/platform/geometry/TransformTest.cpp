#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtShearX.h"

namespace {
constexpr double kTransformPi = std::numbers::pi;
}

TEST(Transform, CompositionAppliesLeftOperandFirst) {
  const O2DLtTranslate move(100, 0);
  const O2DLtScale twice(2, 2);
  EXPECT_EQ((move * twice).Applied(CPoint(1, 1)), CPoint(202, 2));
  EXPECT_EQ((twice * move).Applied(CPoint(1, 1)), CPoint(102, 2));
  O2DLtGeneral g = move;
  g.Combine(twice);
  EXPECT_TRUE(g == move * twice);
  O2DLtGeneral h = move;
  h.PreCombine(twice);
  EXPECT_TRUE(h == twice * move);
}

TEST(Transform, InverseUndoes) {
  const O2DLtGeneral t = O2DLtScale(3, -0.5) * O2DLtRotate(0.7) * O2DLtTranslate(12345, -6789);
  const O2DLtGeneral round = t * t.GetInverse();
  EXPECT_TRUE(round.IsNearlyEqual(O2DLtGeneral(), 1e-12));
  EXPECT_EQ(t.GetInverse().Applied(t.Applied(CPoint(72000, -36000))), CPoint(72000, -36000));
  EXPECT_TRUE((O2DLtRotate(1.1) * O2DLtRotate(1.1).GetInverse()).IsNearlyEqual(O2DLtGeneral(), 1e-12));
  // A singular transform has no inverse and answers the identity.
  const O2DLtScale flat(0, 1);
  EXPECT_FALSE(flat.IsInvertible());
  EXPECT_TRUE(flat.GetInverseAsGeneral().IsIdentity());
}

TEST(Transform, RectangleOntoRectangle) {
  struct Case {
    CRect from, to;
    CPoint in, out;
  };
  const Case cases[] = {
      {{0, 0, 100, 50}, {1000, 2000, 1200, 2150}, {50, 25}, {1100, 2075}},
      {{0, 0, 100, 50}, {1000, 2000, 1200, 2150}, {100, 50}, {1200, 2150}},
      // A flipped target mirrors.
      {{0, 0, 100, 100}, {100, 0, 0, 100}, {0, 0}, {100, 0}},
      // A source without width keeps scale 1 along x instead of dividing by zero.
      {{10, 0, 10, 100}, {50, 0, 60, 200}, {10, 50}, {50, 100}},
  };
  for (const auto& c : cases) {
    const O2DLtGeneral t(c.from, c.to);
    EXPECT_EQ(t.Applied(c.in), c.out);
  }
}

TEST(Transform, ApplyToRectangleGivesNormalisedBoxOfCorners) {
  CRect r(0, 0, 100, 50);
  O2DLtRotate(OCAngle(9000)).ApplyTo(r);
  EXPECT_EQ(r, CRect(-50, 0, 0, 100));
  CRect m(0, 0, 100, 50);
  O2DLtScale(-1, 1).ApplyTo(m);
  EXPECT_EQ(m, CRect(-100, 0, 0, 50));
}

TEST(Transform, RotationAngles) {
  struct Case {
    int32_t hundredths;
    int32_t deg;
  };
  // Answers lie in (-18000, 18000].
  const Case cases[] = {{0, 0}, {4500, 4500}, {-9000, -9000}, {18000, 18000}, {-18000, 18000}, {27000, -9000},
                        {1, 1}};
  for (const auto& c : cases) EXPECT_EQ(O2DLtRotate(OCAngle(c.hundredths)).GetDeg(), c.deg) << c.hundredths;
  // Positive angles turn +x towards +y.
  EXPECT_EQ(O2DLtRotate(OCAngle(9000)).Applied(CPoint(1000, 0)), CPoint(0, 1000));
  // About a centre, the centre stays put.
  EXPECT_EQ(O2DLtRotate(OCAngle(3000), O2DDblPoint(500, 700)).Applied(CPoint(500, 700)), CPoint(500, 700));
}

TEST(Transform, PolarDecomposition) {
  struct Case {
    O2DLtGeneral t;
    double sx, sy;
    int32_t deg;
  };
  const Case cases[] = {
      {O2DLtScale(2, 3) * O2DLtRotate(kTransformPi / 6), 2, 3, 3000},
      {O2DLtScale(-1, 1) * O2DLtRotate(kTransformPi / 2), -1, 1, 9000},
      {O2DLtScale(0.5, 0.5), 0.5, 0.5, 0},
      {O2DLtGeneral(O2DLtScale(4, 1) * O2DLtRotate(-kTransformPi / 4) * O2DLtTranslate(10, 20)), 4, 1, -4500},
  };
  for (const auto& c : cases) {
    O2DLtScale s;
    O2DLtRotate r;
    O2DLtTranslate tr;
    c.t.PolarDecompose(s, r, &tr);
    EXPECT_NEAR(s.GetScaleX(), c.sx, 1e-9);
    EXPECT_NEAR(s.GetScaleY(), c.sy, 1e-9);
    EXPECT_EQ(r.GetDeg(), c.deg);
    // The parts put back together give the transform again.
    EXPECT_TRUE((s * r * tr).IsNearlyEqual(c.t, 1e-9));
  }
}

TEST(Transform, DecomposeGeometricallyRebuildsShearedTransforms) {
  const O2DLtGeneral t = O2DLtScale(2, 5) * O2DLtShearX(0.25) * O2DLtRotate(1.0) * O2DLtTranslate(-3, 4);
  O2DLtTranslate tr;
  O2DLtScale s;
  O2DLtRotate r;
  double shear = 0;
  t.DecomposeGeometrically(tr, s, r, shear);
  EXPECT_NEAR(shear, 0.25, 1e-12);
  EXPECT_NEAR(r.GetAngle(), 1.0, 1e-12);
  EXPECT_TRUE((s * O2DLtShearX(shear) * r * tr).IsNearlyEqual(t, 1e-12));

  O2DLtScale ds;
  EXPECT_TRUE(O2DLtGeneral(O2DLtScale(3, 4) * O2DLtTranslate(5, 6)).Decompose(tr, ds));
  EXPECT_EQ(ds.GetScaleX(), 3);
  EXPECT_EQ(tr.GetY(), 6);
  EXPECT_FALSE(O2DLtGeneral(O2DLtRotate(0.1)).Decompose(tr, ds));
}

TEST(Transform, FarPointsSaturateInsteadOfWrapping) {
  EXPECT_EQ(O2DLtScale(1000, -1000).Applied(CPoint(INT32_MAX / 2, INT32_MAX / 2)), CPoint(INT32_MAX, INT32_MIN));
  // The same for whole moves of point arrays, which take a faster path.
  CPoint pts[] = {{INT32_MAX - 5, INT32_MIN + 5}, {0, 0}};
  O2DLtTranslate(100, -100).ApplyTo(pts, 2);
  EXPECT_EQ(pts[0], CPoint(INT32_MAX, INT32_MIN));
  EXPECT_EQ(pts[1], CPoint(100, -100));
}
