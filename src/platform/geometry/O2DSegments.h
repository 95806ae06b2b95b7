#pragma once
// Reading the segments of a curve held as points with type words; shared by
// the integer and the double-precision curves.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/geometry/O2DBezCurve.h"

namespace O2DSegments {

constexpr uint16_t kRoleMask = 0x70;
constexpr uint16_t kNode = 0x10;

// Calls seg(startIndex, bezier, isLine) for every segment in order: from a
// node to the next node, straight without controls between, quadratic
// (raised to a cubic) with one, cubic with two. Damaged runs are read
// safely: controls with no node after them as lines, extra controls passed over.
template <class PointT, class F>
void ForEach(const PointT* pts, const uint16_t* types, size_t n, F&& seg) {
  size_t i = 0;
  while (i + 1 < n) {
    size_t j = i + 1;
    while (j < n && (types[j] & kRoleMask) != kNode) ++j;
    const O2DDblPoint p0 = pts[i];
    if (j == n) {
      for (size_t k = i + 1; k < n; ++k) {
        const O2DDblPoint a = pts[k - 1], b = pts[k];
        seg(k - 1, O2DBezCurve(a, a, b, b), true);
      }
      return;
    }
    const O2DDblPoint p3 = pts[j];
    const size_t controls = j - i - 1;
    if (controls == 0) {
      seg(i, O2DBezCurve(p0, p0, p3, p3), true);
    } else if (controls == 1) {
      const O2DDblPoint q = pts[i + 1];
      seg(i, O2DBezCurve(p0, p0 + (q - p0) * (2.0 / 3), p3 + (q - p3) * (2.0 / 3), p3), false);
    } else {
      seg(i, O2DBezCurve(p0, pts[i + 1], pts[j - 1], p3), false);
    }
    i = j;
  }
}

// The tight box of the curve itself; false for no points.
template <class PointT>
bool Bounds(const PointT* pts, const uint16_t* types, size_t n, double& x0, double& y0, double& x1, double& y1) {
  if (n == 0) return false;
  const O2DDblPoint first = pts[0];
  x0 = x1 = first.x;
  y0 = y1 = first.y;
  auto take = [&](O2DDblPoint p) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  };
  ForEach(pts, types, n, [&](size_t, const O2DBezCurve& b, bool isLine) {
    take(b.p[3]);
    if (isLine) return;
    double ts[4];
    const int k = b.Extrema(ts);
    for (int e = 0; e < k; ++e) take(b.Evaluate(ts[e]));
  });
  return true;
}

}  // namespace O2DSegments
