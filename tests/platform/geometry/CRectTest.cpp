#include "platform/geometry/CRect.h"

#include <gtest/gtest.h>

TEST(CRect, RightAndBottomAreExclusive) {
  const CRect r(0, 0, 10, 20);
  EXPECT_TRUE(r.PtInRect({0, 0}));
  EXPECT_TRUE(r.PtInRect({9, 19}));
  EXPECT_FALSE(r.PtInRect({10, 5}));
  EXPECT_FALSE(r.PtInRect({5, 20}));
  EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
  EXPECT_TRUE(CRect(5, 5, 2, 9).IsRectEmpty());
}

TEST(CRect, IntersectAndUnion) {
  struct Case {
    CRect a, b;
    bool overlaps;
    CRect inter, uni;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, true, {5, 5, 10, 10}, {0, 0, 15, 15}},
      // Touching edges share no area.
      {{0, 0, 10, 10}, {10, 0, 20, 10}, false, {}, {0, 0, 20, 10}},
      // An empty rectangle takes no part in a union, wherever it lies.
      {{0, 0, 10, 10}, {100, 100, 100, 200}, false, {}, {0, 0, 10, 10}},
      {{-50, -50, -50, -50}, {1, 2, 3, 4}, false, {}, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    CRect i, u;
    EXPECT_EQ(i.IntersectRect(c.a, c.b), c.overlaps);
    EXPECT_EQ(i, c.inter);
    EXPECT_EQ(c.a.Intersects(c.b), c.overlaps);
    u.UnionRect(c.a, c.b);
    EXPECT_EQ(u, c.uni);
  }
  CRect both;
  EXPECT_FALSE(both.UnionRect(CRect(3, 3, 3, 3), CRect(9, 9, 1, 1)));
  EXPECT_TRUE(both.IsRectNull());
}

TEST(CRect, NormaliseInflateOffsetCentre) {
  CRect r(10, 20, 0, 5);
  r.NormalizeRect();
  EXPECT_EQ(r, CRect(0, 5, 10, 20));
  r.InflateRect(2, 3);
  EXPECT_EQ(r, CRect(-2, 2, 12, 23));
  r.OffsetRect(2, -2);
  EXPECT_EQ(r, CRect(0, 0, 14, 21));
  // The centre of a rectangle spanning almost the whole range does not overflow.
  EXPECT_EQ(CRect(INT32_MAX - 10, INT32_MAX - 10, INT32_MAX, INT32_MAX).CenterPoint(),
            CPoint(INT32_MAX - 5, INT32_MAX - 5));
}

TEST(CRect, KeepAspectRatio) {
  struct Case {
    CRect r;
    int32_t sw, sh;
    bool centre;
    CRect out;
  };
  const Case cases[] = {
      {{0, 0, 100, 100}, 200, 100, true, {0, 25, 100, 75}},
      {{0, 0, 100, 100}, 200, 100, false, {0, 0, 100, 50}},
      {{10, 10, 110, 60}, 1, 1, true, {35, 10, 85, 60}},
      {{0, 0, 100, 100}, 0, 50, true, {0, 0, 100, 100}},  // no source area: unchanged
      // Large sizes do not overflow.
      {{0, 0, 2000000000, 1000000000}, 1000000000, 1000000000, false, {0, 0, 1000000000, 1000000000}},
  };
  for (const auto& c : cases) {
    CRect r = c.r;
    r.KeepAspectRatio(c.sw, c.sh, c.centre);
    EXPECT_EQ(r, c.out);
  }
}
