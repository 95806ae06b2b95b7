#include <gtest/gtest.h>

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/geometry/O2DEnvelopeStyle.h"
#include "platform/geometry/O2DMesh_Net.h"

namespace {

void ExpectNear(O2DDblPoint a, O2DDblPoint b, double eps = 1e-9) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

TEST(O2DMesh_Net, FlatMeshesMapPointsToThemselves) {
  O2DMesh_Net m;
  m.Create(3, 4);
  EXPECT_TRUE(m.IsFlat());
  for (double u : {0.0, 0.1, 0.5, 0.99, 1.0}) {
    for (double v : {0.0, 0.33, 0.7, 1.0}) ExpectNear(m.Map(u, v), {u, v});
  }
  const O2DDblRect box = m.GetBBox();
  EXPECT_DOUBLE_EQ(box.left, 0);
  EXPECT_DOUBLE_EQ(box.bottom, 1);
  EXPECT_EQ(m.ApplyTo(CRect(1000, 2000, 3000, 6000), CPoint(1500, 5000)), CPoint(1500, 5000));
}

TEST(O2DMesh_Net, MovedJunctionsWarpAndInsertionsKeepTheShape) {
  O2DMesh_Net m;
  m.Create(1, 1);
  // Pull the bottom right corner out: the middle moves a quarter of the way.
  m.GetNode(1, 1).Offset({1, 1});
  m.InvalidateBBox();
  EXPECT_FALSE(m.IsFlat());
  ExpectNear(m.Map(1, 1), {2, 2});
  ExpectNear(m.Map(0.5, 0.5), {0.75, 0.75});
  const O2DDblRect box = m.GetBBox();
  EXPECT_DOUBLE_EQ(box.right, 2);

  // Splitting a cell changes nothing of where points go.
  O2DMesh_Net split = m;
  ASSERT_EQ(split.InsertColumn(0, 0.25), 1);
  ASSERT_EQ(split.InsertRow(0, 0.6), 1);
  EXPECT_EQ(split.GetColumns(), 2);
  EXPECT_EQ(split.GetRows(), 2);
  EXPECT_DOUBLE_EQ(split.GetColumnSource(1), 0.25);
  for (double u : {0.1, 0.25, 0.4, 0.9}) {
    for (double v : {0.2, 0.6, 0.8}) ExpectNear(split.Map(u, v), m.Map(u, v), 1e-9);
  }
  EXPECT_EQ(split.InsertColumn(5, 0.5), -1);
  EXPECT_EQ(split.InsertRow(0, 1.0), -1);
}

TEST(O2DMesh_Net, RemovingAnInsertedLineGivesTheMeshItHadBack) {
  O2DMesh_Net m;
  m.Create(1, 1);
  m.GetNode(1, 1).Offset({1, 1});
  m.GetNode(0, 1).handle[O2DMesh_Node::kLeft] = {0.5, -0.4};
  m.InvalidateBBox();
  O2DMesh_Net split = m;
  ASSERT_EQ(split.InsertColumn(0, 0.3), 1);
  ASSERT_EQ(split.InsertRow(0, 0.7), 1);
  ASSERT_TRUE(split.RemoveColumn(1));
  ASSERT_TRUE(split.RemoveRow(1));
  EXPECT_EQ(split.GetColumns(), 1);
  EXPECT_EQ(split.GetRows(), 1);
  for (double u : {0.1, 0.3, 0.8}) {
    for (double v : {0.2, 0.7, 0.9}) ExpectNear(split.Map(u, v), m.Map(u, v), 1e-9);
  }
  // Outer lines and lines out of range stay.
  EXPECT_FALSE(split.RemoveColumn(0));
  EXPECT_FALSE(split.RemoveColumn(1));
  EXPECT_FALSE(split.RemoveRow(-1));
}

TEST(O2DMesh_Net, EnvelopeStyles) {
  O2DMesh_Net m;
  for (int style = 1; style <= O2DEnvelopeStyle::kCount; ++style) {
    ASSERT_TRUE(O2DEnvelopeStyle::Apply(m, style)) << style;
    EXPECT_FALSE(m.IsFlat()) << style;
  }
  ASSERT_TRUE(O2DEnvelopeStyle::Apply(m, O2DEnvelopeStyle::kBulge));
  // The top bows up and the bottom down by three quarters of the handle move.
  EXPECT_NEAR(m.Map(0.5, 0).y, -0.225, 1e-9);
  EXPECT_NEAR(m.Map(0.5, 1).y, 1.225, 1e-9);
  const O2DDblRect box = m.GetBBox();
  EXPECT_NEAR(box.top, -0.225, 1e-9);
  EXPECT_NEAR(box.bottom, 1.225, 1e-9);
  EXPECT_FALSE(O2DEnvelopeStyle::Apply(m, 0));
  EXPECT_FALSE(O2DEnvelopeStyle::Apply(m, O2DEnvelopeStyle::kCount + 1));
  EXPECT_NEAR(m.Map(0.5, 0).y, -0.225, 1e-9);  // unchanged by the refused style
}

TEST(O2DMesh_Net, ArchiveRoundTripAndDamage) {
  O2DMesh_Net m;
  O2DEnvelopeStyle::Apply(m, O2DEnvelopeStyle::kWave);
  m.InsertColumn(0, 0.5);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    m.Serialize(ar);
    ar.Close();
  }
  const std::string bytes = file.Detach();
  {
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    O2DMesh_Net back;
    back.Serialize(ar);
    EXPECT_TRUE(back == m);
  }
  // A row count far beyond the bytes is refused before anything is allocated.
  std::string huge = bytes;
  huge[4] = '\xFF';
  huge[5] = '\xFF';
  huge[6] = '\xFF';
  huge[7] = '\x7F';
  CMemFile in(huge);
  CArchive ar(&in, CArchive::load);
  O2DMesh_Net back;
  EXPECT_THROW(back.Serialize(ar), CArchiveException);
  EXPECT_EQ(back.GetRows(), 1);
}

TEST(O2DMesh_Net, PropertyForm) {
  O2DMesh_Net m;
  O2DEnvelopeStyle::Apply(m, O2DEnvelopeStyle::kFlag);
  m.InsertRow(0, 0.3);
  m.GetNode(1, 1).smoothness = 4;
  OCClassProperty node(L"Mesh");
  ASSERT_TRUE(m.GetProperties(&node));
  O2DMesh_Net back;
  ASSERT_TRUE(back.SetProperties(&node));
  EXPECT_TRUE(back == m);
  EXPECT_DOUBLE_EQ(back.GetBBox().top, m.GetBBox().top);

  // Line places out of order, or too few numbers, leave the mesh alone.
  OCClassProperty bad(L"Mesh");
  m.GetProperties(&bad);
  bad.AddAttribute(L"Vs", CVariant(L"0 0.5 0.4"));
  EXPECT_FALSE(back.SetProperties(&bad));
  bad.AddAttribute(L"Vs", CVariant(L"0 0.3"));
  EXPECT_FALSE(back.SetProperties(&bad));
  EXPECT_TRUE(back == m);
}
