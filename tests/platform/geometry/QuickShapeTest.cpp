#include <gtest/gtest.h>

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/geometry/O2DOutline.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DQuickShape.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "platform/geometry/O2DRegisterClasses.h"

namespace {

O2DQuickShapesLibrary& Lib() { return O2DQuickShapesLibrary::Instance(); }

}  // namespace

TEST(O2DQuickShape, EveryTypeBuildsAnOutlineInsideItsBox) {
  const CRect box(1000, 2000, 73000, 38000);
  CRect grown = box;
  grown.InflateRect(2, 2);
  // Shapes drawn as lines rather than areas.
  const std::vector<int> open = {14, 16};
  for (int type : Lib().GetTypes()) {
    const auto shape = Lib().CreateQuickShape(type);
    ASSERT_TRUE(shape) << type;
    EXPECT_EQ(Lib().GetIndex(*shape), type);
    for (int i = 0; i < shape->GetParamCount(); ++i) {
      const O2DQuickShapeParam p = shape->GetParam(i);
      EXPECT_TRUE(p.minimum <= p.value && p.value <= p.maximum) << type << " param " << i;
    }
    O2DPolyCurve pc;
    shape->GetOutline(pc, box);
    ASSERT_TRUE(pc.HasPoints()) << type;
    const CRect b = pc.GetBBox();
    EXPECT_TRUE(b.left >= grown.left && b.top >= grown.top && b.right <= grown.right && b.bottom <= grown.bottom)
        << type << ": " << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    const bool isOpen = std::find(open.begin(), open.end(), type) != open.end();
    EXPECT_EQ(pc.GetAt(0).IsClosed(), !isOpen) << type;

    O2DOutline outline;
    shape->GetOutline(outline, box);
    ASSERT_FALSE(outline.IsEmpty()) << type;
    EXPECT_EQ(outline.IsClosed(0), !isOpen) << type;
  }
  EXPECT_FALSE(Lib().CreateQuickShape(32));
  EXPECT_FALSE(Lib().CreateQuickShape(-1));
}

TEST(O2DQuickShape, AdjustmentsChangeTheOutline) {
  const CRect box(0, 0, 10000, 10000);
  auto rect = Lib().CreateQuickShape(0);
  O2DPolyCurve plain, rounded, expected;
  rect->GetOutline(plain, box);
  expected.AddRect(box);
  EXPECT_TRUE(plain == expected);
  O2DQuickShapeParam p = rect->GetParam(0);
  p.value = 100;  // a tenth of the shorter side
  rect->SetParam(0, p);
  rect->GetOutline(rounded, box);
  EXPECT_EQ(rounded.GetAt(0).GetFirstPoint(), CPoint(1000, 0));
  EXPECT_EQ(rounded.GetBBox(), box);

  // Values outside the range are pinned; unit values convert both ways.
  auto star = Lib().CreateQuickShape(2);
  O2DQuickShapeParam points = star->GetParam(0);
  points.value = 1000;
  star->SetParam(0, points);
  EXPECT_EQ(star->GetParam(0).value, 50);
  star->SetUnitValue(0, OCUnit(7, OCUnit::UnitId(12)));
  EXPECT_EQ(star->GetParam(0).value, 7);
  O2DPolyCurve sevenPoints;
  star->GetOutline(sevenPoints, box);
  EXPECT_EQ(sevenPoints.GetAt(0).GetPointCount(), 15u);  // 14 corners and the closing point
  star->SetUnitValue(1, OCUnit(25, OCUnit::UnitId(26)));
  EXPECT_EQ(star->GetParam(1).value, 250);
  EXPECT_DOUBLE_EQ(star->GetUnitValue(1).GetValue(), 25);
  star->ResetParams();
  EXPECT_EQ(star->GetParam(0).value, 5);
  EXPECT_EQ(star->GetParam(9).maximum, 0);  // out of range: an empty record
}

TEST(O2DQuickShape, GeometryLockKeepsCornerSizes) {
  auto rect = Lib().CreateQuickShape(0);
  ASSERT_TRUE(rect->CanLockRadii());
  O2DQuickShapeParam p = rect->GetParam(0);
  p.value = 100;
  rect->SetParam(0, p);
  rect->SetLockRadii(true, CRect(0, 0, 10000, 10000));
  EXPECT_TRUE(rect->IsParamLinked(0));
  O2DPolyCurve big;
  rect->GetOutline(big, CRect(0, 0, 20000, 40000));
  EXPECT_EQ(big.GetAt(0).GetFirstPoint(), CPoint(1000, 0));  // still 1000 units, not a tenth of 20000
  rect->SetLockRadii(false, CRect());
  rect->GetOutline(big, CRect(0, 0, 20000, 40000));
  EXPECT_EQ(big.GetAt(0).GetFirstPoint(), CPoint(2000, 0));
  EXPECT_FALSE(Lib().CreateQuickShape(1)->CanLockRadii());
}

TEST(O2DQuickShape, StoredFormsRoundTrip) {
  auto shape = Lib().CreateQuickShape(19);
  O2DQuickShapeParam p = shape->GetParam(0);
  p.value = 900;
  shape->SetParam(0, p);

  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    shape->Serialize(ar);
    ar.Close();
  }
  O2DQuickShape loaded;
  {
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_TRUE(loaded == *shape);

  auto locked = Lib().CreateQuickShape(30);
  locked->SetLockRadii(true, CRect(0, 0, 500, 700));
  OCClassProperty node(L"Qs");
  ASSERT_TRUE(locked->GetProperties(&node));
  O2DQuickShape back;
  ASSERT_TRUE(back.SetProperties(&node));
  EXPECT_TRUE(back == *locked);
  EXPECT_EQ(back.GetName(), std::wstring(L"Sliced Rectangle"));

  // A type the library does not have is refused and changes nothing.
  OCClassProperty bad(L"Qs");
  bad.AddAttribute(L"Type", CVariant(int32_t(32)));
  EXPECT_FALSE(back.SetProperties(&bad));
  EXPECT_EQ(back.GetType(), 30);
}

TEST(O2DQuickShape, StoredAsAnObjectInAPropertyBag) {
  // How a page object keeps its shape: as an object the bag re-creates by class name.
  O2DRegisterClasses();
  auto star = Lib().CreateQuickShape(2);
  star->SetUnitValue(0, OCUnit(9, OCUnit::UnitId(12)));
  OCClassProperty node(L"Qs");
  ASSERT_TRUE(node.WriteObject(star->GetRuntimeClassName(), star.get()));
  IPropHandler* handler = nullptr;
  int error = -1;
  ASSERT_TRUE(node.ReadObject(handler, nullptr, error)) << error;
  std::unique_ptr<IPropHandler> owned(handler);
  const auto* back = dynamic_cast<O2DQuickShape*>(handler);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(*back == *star);
}

TEST(O2DQuickShape, ConnectionPointsLieOnTheOutline) {
  const CRect box(0, 0, 10000, 8000);
  std::vector<CPoint> pts;
  Lib().CreateQuickShape(0)->GetConnectionPoints(box, pts);
  EXPECT_EQ(pts, (std::vector<CPoint>{{5000, 0}, {10000, 4000}, {5000, 8000}, {0, 4000}}));
  // A triangle with its apex at the left: the top port comes down onto the sloping side.
  auto tri = Lib().CreateQuickShape(24);
  O2DQuickShapeParam apex = tri->GetParam(0);
  apex.value = 0;
  tri->SetParam(0, apex);
  tri->GetConnectionPoints(box, pts);
  EXPECT_EQ(pts[0], CPoint(5000, 4000));
  EXPECT_EQ(pts[2], CPoint(5000, 8000));
  EXPECT_EQ(pts[3], CPoint(0, 4000));
  EXPECT_EQ(pts[1], CPoint(5000, 4000));
}
