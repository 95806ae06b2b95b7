#include <gtest/gtest.h>

#include <random>
#include <string>

#include "GeometryTestShapes.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/common/props/OCPropertyXml.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DQuickShape.h"
#include "platform/kernel/CVariant.h"

namespace {

template <class T>
std::string Store(T& value) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    value.Serialize(ar);
    ar.Close();
  }
  return file.Detach();
}

template <class T>
T Load(std::string bytes) {
  CMemFile file(std::move(bytes));
  CArchive ar(&file, CArchive::load);
  T value;
  value.Serialize(ar);
  return value;
}

O2DPolyCurve SampleCurve() {
  O2DPolyCurve pc;
  pc.AddRoundRect(CRect(0, 0, 72000, 36000), 3000, 2000);
  O2DCurve& open = pc.AddNew();
  open.StartCurve({-5, 7});
  open.AddCubic({10, 10}, {20, -20}, {30, 0}, O2DCurve::kSymmetric);
  pc.AddNew();  // an empty sub-curve survives too
  return pc;
}

}  // namespace

TEST(ArchiveForms, RoundTrips) {
  O2DPolyCurve pc = SampleCurve();
  EXPECT_TRUE(Load<O2DPolyCurve>(Store(pc)) == pc);

  O2DPolyPolyCurve ppc;
  ppc.Add(pc);
  ppc.AddRect(CRect(1, 2, 3, 4));
  EXPECT_TRUE(Load<O2DPolyPolyCurve>(Store(ppc)) == ppc);

  O2DPolyPolygon poly = Box(0, 0, 10, 10);
  poly.Append(Box(-5, -5, 0, 0, false));
  EXPECT_TRUE(Load<O2DPolyPolygon>(Store(poly)) == poly);

  O2DArrayPoint pts;
  pts.AppendRect(CRect(INT32_MIN, 0, INT32_MAX, 9));
  EXPECT_TRUE(Load<O2DArrayPoint>(Store(pts)) == pts);

  O2DLtGeneral g = O2DLtScale(0.1, 3) * O2DLtRotate(0.3) * O2DLtTranslate(1e6, -7.25);
  EXPECT_TRUE(Load<O2DLtGeneral>(Store(g)) == g);  // exact, not merely close
  O2DLtScale s(1.5, -2);
  EXPECT_TRUE(Load<O2DLtScale>(Store(s)) == s);
  O2DLtRotate r(OCAngle(1234), O2DDblPoint(10, 20));
  EXPECT_TRUE(Load<O2DLtRotate>(Store(r)) == r);
}

TEST(ArchiveForms, DamagedRecordsAreRefused) {
  O2DPolyCurve pc = SampleCurve();
  const std::string good = Store(pc);
  // Every cut short record fails cleanly rather than reading past the end.
  for (size_t len : {size_t(0), size_t(3), good.size() / 2, good.size() - 1}) {
    EXPECT_THROW(Load<O2DPolyCurve>(good.substr(0, len)), CArchiveException) << len;
  }
  // A record from a newer version is not guessed at.
  std::string newer = good;
  newer[0] = 9;
  EXPECT_THROW(Load<O2DPolyCurve>(newer), CArchiveException);
  // A huge count with few bytes behind it is refused before allocating.
  std::string huge = good.substr(0, 4) + std::string("\xFF\xFF\xFF\xFF\xFF\x0F", 6) + std::string(8, '\0');
  EXPECT_THROW(Load<O2DPolyCurve>(huge), CArchiveException);
}

TEST(PropertyForms, TransformsAsVariants) {
  const O2DLtGeneral g = O2DLtScale(0.1, 3) * O2DLtRotate(0.3) * O2DLtTranslate(1e6, -7.25);
  const CVariant v = g.ToVariant();
  O2DLtGeneral back;
  ASSERT_TRUE(back.FromVariant(v));
  EXPECT_TRUE(back == g);
  EXPECT_EQ(O2DLtGeneral(2, 0, 10, 0, 0.5, -3).ToVariant().ToString(), L"2 0 10 0 0.5 -3");

  O2DLtScale s;
  ASSERT_TRUE(s.FromVariant(CVariant(L"1.25 -4")));
  EXPECT_EQ(s.GetScaleX(), 1.25);
  EXPECT_EQ(s.GetScaleY(), -4);
  O2DLtTranslate t(3, 4);
  O2DLtTranslate t2;
  ASSERT_TRUE(t2.FromVariant(t.ToVariant()));
  EXPECT_TRUE(t2 == t);

  // Anything but the right count of finite numbers leaves the transform alone.
  for (const wchar_t* bad : {L"", L"1 2 3 4 5", L"1 2 3 4 5 6 7", L"1 2 3 4 5 x", L"1,5 0 0 0 1 0", L"nan 0 0 0 1 0",
                             L"inf 0 0 0 1 0"}) {
    O2DLtGeneral keep(1, 2, 3, 4, 5, 6);
    EXPECT_FALSE(keep.FromVariant(CVariant(bad))) << bad;
    EXPECT_TRUE(keep == O2DLtGeneral(1, 2, 3, 4, 5, 6));
  }
}

TEST(PropertyForms, CurvesAndTransformsInAPropertyBag) {
  O2DPolyCurve pc = SampleCurve();
  OCClassProperty node(L"ClipArea");
  ASSERT_TRUE(pc.GetProperties(&node));
  O2DPolyCurve back;
  back.AddRect(CRect(9, 9, 10, 10));
  ASSERT_TRUE(back.SetProperties(&node));
  EXPECT_TRUE(back == pc);
  // The same through the stored XML text.
  std::string xml;
  std::wstring error;
  ASSERT_TRUE(OCPropertyXml::Write(node, xml, {}, error));
  const auto reread = OCPropertyXml::Read(xml, nullptr, error);
  ASSERT_TRUE(reread) << OCToUtf8(error);
  O2DPolyCurve fromXml;
  ASSERT_TRUE(fromXml.SetProperties(reread.get()));
  EXPECT_TRUE(fromXml == pc);

  const O2DLtGeneral g = O2DLtRotate(0.5) * O2DLtTranslate(10, -20);
  OCClassProperty tnode(L"Transform");
  ASSERT_TRUE(g.GetProperties(&tnode));
  O2DLtGeneral gb;
  ASSERT_TRUE(gb.SetProperties(&tnode));
  EXPECT_TRUE(gb == g);
  O2DLtScale s(2, 3), sb;
  OCClassProperty snode(L"Scale");
  ASSERT_TRUE(s.GetProperties(&snode));
  ASSERT_TRUE(sb.SetProperties(&snode));
  EXPECT_TRUE(sb == s);
}

TEST(PropertyForms, DamagedNodesLeaveTheValueAlone) {
  O2DPolyCurve pc = SampleCurve();
  OCClassProperty node(L"ClipArea");
  ASSERT_TRUE(pc.GetProperties(&node));
  // Types that do not match the points.
  node.GetChildren(L"Curve")[1]->AddAttribute(L"Types", CVariant::FromBytes("\x11"));
  O2DPolyCurve keep;
  keep.AddRect(CRect(0, 0, 5, 5));
  const O2DPolyCurve before = keep;
  EXPECT_FALSE(keep.SetProperties(&node));
  EXPECT_TRUE(keep == before);

  OCClassProperty tnode(L"Transform");
  O2DLtGeneral(1, 2, 3, 4, 5, 6).GetProperties(&tnode);
  tnode.RemoveAttribute(L"m22");
  O2DLtGeneral t;
  EXPECT_FALSE(t.SetProperties(&tnode));
  EXPECT_TRUE(t.IsIdentity());
}

TEST(PropertyForms, PointListsAsVariants) {
  O2DArrayPoint pts;
  pts.AppendRect(CRect(-5, 0, 100, 7));
  O2DArrayPoint back;
  ASSERT_TRUE(back.FromVariant(pts.ToVariant()));
  EXPECT_TRUE(back == pts);
  EXPECT_TRUE(back.FromVariant(O2DArrayPoint().ToVariant()));
  EXPECT_TRUE(back.IsEmpty());
  // A value that is no point list is refused and the points stay.
  EXPECT_FALSE(pts.FromVariant(CVariant(int32_t(3))));
  EXPECT_EQ(pts.GetSize(), 4u);
}

TEST(ArchiveForms, DamagedBytesNeverBreakTheReader) {
  O2DPolyCurve pc = SampleCurve();
  O2DQuickShape shape;
  const std::string records[] = {Store(pc), Store(shape)};
  std::mt19937 rng(1234);
  for (const std::string& good : records) {
    for (int round = 0; round < 300; ++round) {
      std::string bad = good;
      const int flips = 1 + static_cast<int>(rng() % 4);
      for (int f = 0; f < flips; ++f) bad[rng() % bad.size()] = static_cast<char>(rng());
      // Either the damage is caught as an archive error, or what loads is
      // usable (the sanitizer build checks the memory use of both).
      EXPECT_NO_THROW({
        try {
          if (&good == &records[0]) {
            O2DPolyCurve loaded = Load<O2DPolyCurve>(bad);
            O2DPolyPolygon flat;
            loaded.ExpandAdaptive(flat, 250);
            (void)loaded.GetBBox();
          } else {
            O2DQuickShape loaded = Load<O2DQuickShape>(bad);
            O2DPolyCurve outline;
            loaded.GetOutline(outline, CRect(0, 0, 1000, 1000));
          }
        } catch (const CArchiveException&) {
        }
      });
    }
  }
}
