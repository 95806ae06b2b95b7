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
constexpr uint16_t kControlAfter = 0x20;
constexpr uint16_t kControlBefore = 0x30;
constexpr uint16_t kControlBoth = 0x40;
constexpr uint16_t kKindMask = 0x07;
constexpr uint16_t kSharp = 1;
constexpr uint16_t kSmooth = 2;
constexpr uint16_t kSymmetric = 3;
constexpr uint16_t kSmart = 4;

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

// The first segment that passes within `tolerance` of q: its starting point
// index and the parameter t of the nearest point on it.
template <class PointT>
bool HitTest(const PointT* pts, const uint16_t* types, size_t n, O2DDblPoint q, double tolerance, int& index,
             double& t) {
  auto dist2 = [](O2DDblPoint p, O2DDblPoint a, O2DDblPoint b, double& u) {
    const O2DDblPoint d = b - a;
    const double len2 = d.x * d.x + d.y * d.y;
    u = len2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.0, 1.0) : 0.0;
    const O2DDblPoint e = a + d * u - p;
    return e.x * e.x + e.y * e.y;
  };
  const double tol2 = tolerance * tolerance;
  bool hit = false;
  ForEach(pts, types, n, [&](size_t start, const O2DBezCurve& b, bool isLine) {
    if (hit) return;
    // Quick reject on the segment's control box.
    const double minx = std::min({b.p[0].x, b.p[1].x, b.p[2].x, b.p[3].x}) - tolerance;
    const double maxx = std::max({b.p[0].x, b.p[1].x, b.p[2].x, b.p[3].x}) + tolerance;
    const double miny = std::min({b.p[0].y, b.p[1].y, b.p[2].y, b.p[3].y}) - tolerance;
    const double maxy = std::max({b.p[0].y, b.p[1].y, b.p[2].y, b.p[3].y}) + tolerance;
    if (q.x < minx || q.x > maxx || q.y < miny || q.y > maxy) return;
    double bestT = 0, best = 0;
    if (isLine) {
      best = dist2(q, b.p[0], b.p[3], bestT);
    } else {
      const int steps = b.StepsFor(std::max(tolerance / 8, 1e-6));
      best = tol2 * 4 + 1;
      O2DDblPoint prev = b.p[0];
      for (int i = 1; i <= steps; ++i) {
        const O2DDblPoint cur = i == steps ? b.p[3] : b.Evaluate(double(i) / steps);
        double u;
        const double d2 = dist2(q, prev, cur, u);
        if (d2 < best) {
          best = d2;
          bestT = (i - 1 + u) / steps;
        }
        prev = cur;
      }
    }
    if (best <= tol2) {
      hit = true;
      index = static_cast<int>(start);
      t = bestT;
    }
  });
  return hit;
}

}  // namespace O2DSegments
