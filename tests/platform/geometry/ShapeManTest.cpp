#include "platform/geometry/O2DShapeMan.h"

#include <gtest/gtest.h>

#include "GeometryTestShapes.h"

#include <cmath>

#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"

namespace {


// Covered area under the even-odd rule (holes come out with the opposite sign).
double Area(const O2DPolyPolygon& p) {
  double sum = 0;
  for (size_t i = 0; i < p.GetPolygonCount(); ++i) sum += O2DGeometry::SignedArea(p.GetPoints(i), p.GetPointCount(i));
  return std::fabs(sum);
}

}  // namespace

TEST(O2DShapeMan, BooleanOperations) {
  const O2DPolyPolygon a = Box(0, 0, 100, 100), b = Box(50, 50, 150, 150);
  struct Case {
    int op;
    double area;
    CPoint in, out;
  };
  const Case cases[] = {
      {O2DShapeMan::kUnion, 17500, {125, 125}, {125, 25}},
      {O2DShapeMan::kIntersection, 2500, {75, 75}, {25, 25}},
      {O2DShapeMan::kDifference, 7500, {25, 25}, {75, 75}},
      {O2DShapeMan::kXor, 15000, {125, 125}, {75, 75}},
  };
  for (const auto& c : cases) {
    O2DPolyPolygon out;
    ASSERT_EQ(O2DShapeMan::GpcPolygonClip(a, b, out, c.op), 1) << c.op;
    EXPECT_DOUBLE_EQ(Area(out), c.area) << c.op;
    EXPECT_TRUE(out.IsPointInside(c.in, O2DGeometry::kAlternate)) << c.op;
    EXPECT_FALSE(out.IsPointInside(c.out, O2DGeometry::kAlternate)) << c.op;
  }
  O2DPolyPolygon out = Box(1, 1, 2, 2);
  EXPECT_EQ(O2DShapeMan::GpcPolygonClip(a, b, out, 7), 0);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(O2DShapeMan, CurveClipAndUnionOfOneSet) {
  O2DPolyCurve a, b, out;
  a.AddEllipse(CRect(0, 0, 72000, 72000));
  b.AddRect(CRect(36000, 0, 72000, 72000));
  ASSERT_EQ(O2DShapeMan::GpcPolycurveClip(a, b, out, O2DShapeMan::kIntersection), 1);
  ASSERT_EQ(out.GetSize(), 1u);
  EXPECT_TRUE(out.IsClosed());
  const CRect box = out.GetBBox();
  EXPECT_EQ(box.left, 36000);
  EXPECT_NEAR(box.right, 72000, 2);

  // Overlapping contours of one set merge into their outline.
  O2DPolyPolygon set = Box(0, 0, 100, 100);
  set.Append(Box(50, 50, 150, 150));
  O2DPolyPolygon merged;
  ASSERT_TRUE(O2DShapeMan::Union(set, merged));
  EXPECT_EQ(merged.GetPolygonCount(), 1u);
  EXPECT_DOUBLE_EQ(Area(merged), 17500);
}

TEST(O2DShapeMan, OffsetsAndStrokes) {
  O2DPolyPolygon grown, shrunk, stroke;
  ASSERT_TRUE(O2DShapeMan::OffsetPolygons(Box(0, 0, 1000, 1000), grown, 100));
  EXPECT_EQ(grown.GetBBox(), CRect(-100, -100, 1100, 1100));
  ASSERT_TRUE(O2DShapeMan::OffsetPolygons(Box(0, 0, 1000, 1000), shrunk, -100));
  EXPECT_EQ(shrunk.GetBBox(), CRect(100, 100, 900, 900));

  O2DPolyPolygon line;
  line.AddPoint({0, 0});
  line.AddPoint({1000, 0});
  ASSERT_TRUE(O2DShapeMan::StrokeOutline(line, false, 200, stroke));
  EXPECT_EQ(stroke.GetBBox(), CRect(0, -100, 1000, 100));
  ASSERT_TRUE(O2DShapeMan::StrokeOutline(line, false, 200, stroke, O2DShapeMan::kJoinMiter, O2DShapeMan::kCapSquare));
  EXPECT_EQ(stroke.GetBBox(), CRect(-100, -100, 1100, 100));
}

TEST(O2DShapeMan, ConcaveHullOfALassoThatCrossesItself) {
  // A figure-of-eight drawn round two squares, plus a loop inside the first.
  O2DPolyPolygon lasso;
  for (CPoint p : {CPoint(0, 0), CPoint(100, 0), CPoint(100, 100), CPoint(200, 100), CPoint(200, 200), CPoint(100, 200),
                   CPoint(100, 100), CPoint(0, 100), CPoint(20, 20), CPoint(80, 20), CPoint(80, 80), CPoint(20, 80)}) {
    lasso.AddPoint(p);
  }
  O2DPolyPolygon hull;
  ASSERT_TRUE(O2DShapeMan::CreateConcaveHull(lasso, hull));
  EXPECT_EQ(hull.GetBBox(), CRect(0, 0, 200, 200));
  for (CPoint in : {CPoint(50, 50), CPoint(50, 10), CPoint(150, 150)}) EXPECT_TRUE(hull.IsPointInside(in, O2DGeometry::kAlternate)) << in.x << "," << in.y;
  // Outside the path: beside the square, and in the pocket where the path crossed itself.
  EXPECT_FALSE(hull.IsPointInside({150, 50}, O2DGeometry::kAlternate));
  EXPECT_FALSE(hull.IsPointInside({5, 50}, O2DGeometry::kAlternate));

  O2DPolyPolygon line, none;
  line.AddPoint({0, 0});
  line.AddPoint({100, 100});
  EXPECT_FALSE(O2DShapeMan::CreateConcaveHull(line, none));
  EXPECT_TRUE(none.IsEmpty());
}
