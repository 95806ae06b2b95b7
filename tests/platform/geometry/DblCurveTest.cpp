#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyDblCurve.h"

TEST(O2DDblCurve, ProfilesAndConversion) {
  // A pressure profile over the unit square.
  O2DDblCurve c;
  c.StartCurve({0, 1});
  c.AddCubic({0.25, 0}, {0.75, 0}, {1, 1}, O2DCurve::kSmart);
  const O2DDblRect box = c.GetBBox();
  EXPECT_DOUBLE_EQ(box.left, 0);
  EXPECT_DOUBLE_EQ(box.right, 1);
  EXPECT_DOUBLE_EQ(box.top, 0.25);  // the lowest point of the dip, not its controls
  EXPECT_DOUBLE_EQ(box.bottom, 1);

  // To whole units through a scale: the integer curve keeps the type words.
  const O2DLtScale thousand(1000, 1000);
  const O2DCurve ic = c.GetAsCurve(&thousand);
  ASSERT_EQ(ic.GetPointCount(), 4u);
  EXPECT_EQ(ic.GetPoint(1), CPoint(250, 0));
  EXPECT_EQ(ic.GetPointType(3), c.GetPointType(3));
  EXPECT_TRUE(O2DDblCurve(ic).GetAsCurve() == ic);

  O2DPolyDblCurve pdc;
  pdc.Add(c);
  O2DDblCurve sq;
  sq.StartCurve({2, 2});
  sq.AddLine({3, 2});
  sq.AddLine({3, 3});
  sq.AddClose();
  pdc.Add(sq);
  const O2DLtTranslate move(10, 20);
  const O2DPolyCurve pc = pdc.GetAsPolyCurve(&move);
  ASSERT_EQ(pc.GetSize(), 2u);
  EXPECT_TRUE(pc.GetAt(1).IsClosed());
  EXPECT_EQ(pc.GetBBox(), CRect(10, 20, 13, 23));

  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    pdc.Serialize(ar);
    ar.Close();
  }
  CMemFile in(file.Detach());
  CArchive ar(&in, CArchive::load);
  O2DPolyDblCurve back;
  back.Serialize(ar);
  EXPECT_TRUE(back == pdc);
}

TEST(O2DDblCurve, EditingAProfile) {
  // The full-pressure profile: one cubic from (0, 1) to (1, 1) with both controls at (1, 1).
  O2DDblCurve c;
  c.StartCurve({0, 1}, O2DCurve::kSmart);
  c.AddCubic({1, 1}, {1, 1}, {1, 1}, O2DCurve::kSmart);
  int index = -1;
  double t = -1;
  ASSERT_TRUE(c.HitTest({0.5, 1.001}, 0.01, index, t));
  EXPECT_EQ(index, 0);
  const int node = c.AppendNode(static_cast<size_t>(index), t);
  ASSERT_EQ(node, 3);
  EXPECT_NEAR(c.GetPoint(3).y, 1, 1e-12);  // fractions stay fractions: nothing is rounded
  // Dragging the new point down and updating the smart controls keeps them level with the chord.
  c.SetPoint(3, {0.5, 0.2});
  EXPECT_EQ(c.ChangeOnCurveType(3, O2DCurve::kSmart), 3);
  c.UpdateSmartPoints();
  EXPECT_NEAR(c.GetPoint(2).y, 0.2, 1e-12);
  EXPECT_NEAR(c.GetPoint(4).y, 0.2, 1e-12);
  EXPECT_EQ(c.GetNextOnCurvePoint(3), 6);
  EXPECT_EQ(c.RemoveOnCurvePoint(3), 3);
  EXPECT_EQ(c.GetPointCount(), 4u);
}
