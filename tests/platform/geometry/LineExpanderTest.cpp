#include "platform/geometry/O2DLineExpander.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/geometry/O2DShapeMan.h"

namespace {

std::vector<CPoint> Rounded(const std::vector<O2DDblPoint>& pts) {
  std::vector<CPoint> out;
  for (const auto& p : pts) out.push_back(p.Round());
  return out;
}

}  // namespace

TEST(O2DLineExpander, OffsetsOpenAndClosedPolylines) {
  O2DLineExpander ex;
  std::vector<O2DDblPoint> out;
  // An L turning right on screen (clockwise): +x, then +y.
  const CPoint l[] = {{0, 0}, {1000, 0}, {1000, 1000}};
  ex.GenerateOffsetPolyline(l, 3, false, 100, out);  // inside the turn
  EXPECT_EQ(Rounded(out), (std::vector<CPoint>{{0, 100}, {900, 100}, {900, 1000}}));
  ex.GenerateOffsetPolyline(l, 3, false, -100, out);  // outside: mitred corner
  EXPECT_EQ(Rounded(out), (std::vector<CPoint>{{0, -100}, {1100, -100}, {1100, 1000}}));
  ex.SetJoinStyle(O2DShapeMan::kJoinBevel);
  ex.GenerateOffsetPolyline(l, 3, false, -100, out);
  EXPECT_EQ(Rounded(out), (std::vector<CPoint>{{0, -100}, {1000, -100}, {1100, 0}, {1100, 1000}}));

  // A clockwise square offset inwards, its closing point given twice.
  ex.SetJoinStyle(O2DShapeMan::kJoinMiter);
  const CPoint sq[] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
  ex.GenerateOffsetPolyline(sq, 5, true, 100, out);
  EXPECT_EQ(Rounded(out), (std::vector<CPoint>{{100, 100}, {900, 100}, {900, 900}, {100, 900}}));
}

TEST(O2DLineExpander, SharpTurnsRespectTheMiterLimit) {
  O2DLineExpander ex;
  std::vector<O2DDblPoint> out;
  // A hairpin: the outer miter would be very long.
  const CPoint hairpin[] = {{0, 0}, {1000, 0}, {0, 50}};
  ex.SetMiterLimit(2);
  ex.GenerateOffsetPolyline(hairpin, 3, false, -100, out);
  EXPECT_EQ(out.size(), 4u);  // bevelled: two points at the turn
  for (const auto& p : out) EXPECT_LT(p.x, 1200);
  ex.SetJoinStyle(O2DShapeMan::kJoinRound);
  ex.GenerateOffsetPolyline(hairpin, 3, false, -100, out);
  ASSERT_GT(out.size(), 4u);
  // Between the two ends, a round join keeps the offset from the turning point.
  for (size_t i = 1; i + 1 < out.size(); ++i) EXPECT_NEAR((out[i] - O2DDblPoint(1000, 0)).Length(), 100, 1e-6);

  const CPoint one[] = {{5, 5}, {5, 5}};
  ex.GenerateOffsetPolyline(one, 2, false, 10, out);
  EXPECT_TRUE(out.empty());
}
