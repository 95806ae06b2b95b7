#include "platform/geometry/O2DBOPolyIntersection.h"

#include <algorithm>
#include <vector>

#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DPolyPolygon.h"

namespace {

using i128 = __int128;

int Orient(CPoint a, CPoint b, CPoint c) {
  const i128 v = i128(int64_t(b.x) - a.x) * (int64_t(c.y) - a.y) - i128(int64_t(b.y) - a.y) * (int64_t(c.x) - a.x);
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

bool OnSegment(CPoint a, CPoint b, CPoint p) {
  return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
         p.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(CPoint a, CPoint b, CPoint c, CPoint d) {
  const int o1 = Orient(a, b, c), o2 = Orient(a, b, d), o3 = Orient(c, d, a), o4 = Orient(c, d, b);
  if (o1 != o2 && o3 != o4) return true;
  return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) || (o3 == 0 && OnSegment(c, d, a)) ||
         (o4 == 0 && OnSegment(c, d, b));
}

struct Edge {
  CPoint a, b;
  int32_t minX, maxX, minY, maxY;
};

std::vector<Edge> Edges(const O2DPolyPolygon& p) {
  std::vector<Edge> edges;
  edges.reserve(p.GetTotalPointCount());
  for (size_t i = 0; i < p.GetPolygonCount(); ++i) {
    const CPoint* pts = p.GetPoints(i);
    const size_t n = p.GetPointCount(i);
    for (size_t k = 0; k < n; ++k) {
      const CPoint a = pts[k], b = pts[k + 1 == n ? 0 : k + 1];
      if (n > 1 && k + 1 == n && a == b) continue;
      edges.push_back({a, b, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)});
    }
  }
  // Sorted by left end, so each edge of the other set only meets a run.
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.minX < r.minX; });
  return edges;
}

}  // namespace

bool O2DBOPolyIntersection::DoesIntersect(const O2DPolyPolygon& a, const O2DPolyPolygon& b, int* crossings,
                                          int* containsB, int* containsA) {
  if (crossings) *crossings = 0;
  if (containsB) *containsB = 0;
  if (containsA) *containsA = 0;
  if (a.IsEmpty() || b.IsEmpty()) return false;
  const CRect ba = a.GetBBox(), bb = b.GetBBox();
  int count = 0;
  const bool boxesMeet = ba.left <= bb.right && bb.left <= ba.right && ba.top <= bb.bottom && bb.top <= ba.bottom;
  if (boxesMeet) {
    const std::vector<Edge> ea = Edges(a), eb = Edges(b);
    for (const Edge& e : ea) {
      for (const Edge& f : eb) {
        if (f.minX > e.maxX) break;
        if (f.maxX < e.minX || f.maxY < e.minY || f.minY > e.maxY) continue;
        if (SegmentsMeet(e.a, e.b, f.a, f.b)) {
          ++count;
          if (!crossings) return true;
        }
      }
    }
  }
  if (crossings) *crossings = count;
  if (count > 0) return true;
  // No edges meet: either one holds the other whole, or they are apart.
  if (containsB) *containsB = O2DGeometry::IsPointInRegion(a, b.GetPoints(0)[0]) ? 1 : 0;
  if (containsA) *containsA = O2DGeometry::IsPointInRegion(b, a.GetPoints(0)[0]) ? 1 : 0;
  return false;
}
