#include "platform/geometry/O2DMapCurves.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DShapeMan.h"

namespace {

struct Clipped {
  std::vector<O2DPolyCurve> curves;
  std::vector<O2DPolyPolygon> polygons;
  O2DPolyPolygon result;
};

Clipped Clip(const O2DPolyCurve& a, const O2DPolyCurve& b, int op) {
  Clipped c;
  c.curves = {a, b};
  c.polygons.resize(2);
  a.ExpandAdaptive(c.polygons[0], 1);
  b.ExpandAdaptive(c.polygons[1], 1);
  EXPECT_EQ(O2DShapeMan::GpcPolygonClip(c.polygons[0], c.polygons[1], c.result, op), 1);
  return c;
}

}  // namespace

TEST(O2DMapCurves, BooleansKeepArcsAsCurves) {
  O2DPolyCurve a, b;
  a.AddEllipse(CRect(0, 0, 72000, 72000));
  b.AddRect(CRect(36000, -10000, 100000, 82000));
  for (int op : {O2DShapeMan::kUnion, O2DShapeMan::kDifference, O2DShapeMan::kIntersection}) {
    const Clipped c = Clip(a, b, op);
    O2DPolyCurve mapped;
    ASSERT_EQ(O2DMapCurves::MapExpandedCurves(c.curves, c.polygons, c.result, mapped, 4), 0);
    ASSERT_EQ(mapped.GetSize(), c.result.GetPolygonCount());
    // A few segments instead of hundreds of polygon edges.
    EXPECT_LE(mapped.GetAt(0).GetSegmentCount(), 8u) << op;
    EXPECT_TRUE(mapped.IsClosed());
    // The mapped curve follows the clipped polygon.
    O2DPolyPolygon flat;
    mapped.ExpandAdaptive(flat, 1);
    for (size_t i = 0; i < flat.GetTotalPointCount(); i += 7) {
      EXPECT_TRUE(O2DGeometry::IsPointNearRegion(c.result, flat.GetAllPoints()[i], 6)) << op;
    }
    const CRect want = c.result.GetBBox(), got = mapped.GetBBox();
    EXPECT_NEAR(got.left, want.left, 3);
    EXPECT_NEAR(got.right, want.right, 3);
    EXPECT_NEAR(got.top, want.top, 3);
    EXPECT_NEAR(got.bottom, want.bottom, 3);
  }
}

TEST(O2DMapCurves, MismatchedListsAreRefused) {
  O2DPolyCurve a;
  a.AddRect(CRect(0, 0, 10, 10));
  O2DPolyCurve mapped;
  mapped.AddRect(CRect(1, 1, 2, 2));
  EXPECT_NE(O2DMapCurves::MapExpandedCurves({a}, {}, O2DPolyPolygon(), mapped, 4), 0);
  EXPECT_TRUE(mapped.IsEmpty());
  EXPECT_NE(O2DMapCurves::MapExpandedCurves({a}, {O2DPolyPolygon()}, O2DPolyPolygon(), mapped, 4), 0);
}

TEST(O2DMapCurves, ManyScatteredSources) {
  // Thirty circles over a page: the sources spread over many cells of the search grid.
  std::mt19937 rng(5);
  std::uniform_int_distribution<int32_t> coord(0, 612000);
  O2DPolyCurve a, b;
  for (int i = 0; i < 30; ++i) {
    const int32_t x = coord(rng), y = coord(rng);
    (i % 2 ? b : a).AddEllipse(CRect(x, y, x + 72000, y + 72000));
  }
  const Clipped c = Clip(a, b, O2DShapeMan::kUnion);
  O2DPolyCurve mapped;
  ASSERT_EQ(O2DMapCurves::MapExpandedCurves(c.curves, c.polygons, c.result, mapped, 4), 0);
  ASSERT_EQ(mapped.GetSize(), c.result.GetPolygonCount());
  size_t segments = 0;
  for (const O2DCurve& curve : mapped) segments += curve.GetSegmentCount();
  // Arcs, not polygon edges: a few segments per circle at most.
  EXPECT_LE(segments, 30u * 8);
  O2DPolyPolygon flat;
  mapped.ExpandAdaptive(flat, 1);
  for (size_t i = 0; i < flat.GetTotalPointCount(); i += 11) {
    EXPECT_TRUE(O2DGeometry::IsPointNearRegion(c.result, flat.GetAllPoints()[i], 6));
  }
}
