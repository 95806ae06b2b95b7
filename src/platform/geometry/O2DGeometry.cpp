#include "platform/geometry/O2DGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/geometry/O2DPolyPolygon.h"

namespace {

using i128 = __int128;

// Winding number of the closed polygon round p; `onEdge` is set when p lies
// on one of its edges.
int Winding(const CPoint* pts, size_t n, CPoint p, bool& onEdge) {
  int wn = 0;
  for (size_t i = 0; i < n; ++i) {
    const CPoint a = pts[i];
    const CPoint b = pts[i + 1 == n ? 0 : i + 1];
    const int32_t ylo = std::min(a.y, b.y), yhi = std::max(a.y, b.y);
    if (p.y < ylo || p.y > yhi) continue;
    const i128 cross = i128(int64_t(b.x) - a.x) * (int64_t(p.y) - a.y) - i128(int64_t(p.x) - a.x) * (int64_t(b.y) - a.y);
    if (cross == 0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x)) {
      onEdge = true;
      return 0;
    }
    if (a.y <= p.y) {
      if (b.y > p.y && cross > 0) ++wn;
    } else if (b.y <= p.y && cross < 0) {
      --wn;
    }
  }
  return wn;
}

double SegDist(O2DDblPoint a, O2DDblPoint b, O2DDblPoint p) {
  const O2DDblPoint d = b - a;
  const double len2 = d.x * d.x + d.y * d.y;
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.0, 1.0) : 0.0;
  return (a + d * t - p).Length();
}

}  // namespace

double O2DGeometry::CalcDist(CPoint a, CPoint b) {
  return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
}

double O2DGeometry::CalcDistLinePt(CPoint a, CPoint b, CPoint p) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double len = std::hypot(dx, dy);
  if (len == 0) return CalcDist(a, p);
  return std::fabs(dx * (double(p.y) - a.y) - dy * (double(p.x) - a.x)) / len;
}

double O2DGeometry::CalcDistSegmentPt(CPoint a, CPoint b, CPoint p) { return SegDist(a, b, p); }

double O2DGeometry::CalcAngle(CPoint vertex, CPoint from, CPoint to) {
  const double a1 = std::atan2(double(from.y) - vertex.y, double(from.x) - vertex.x);
  const double a2 = std::atan2(double(to.y) - vertex.y, double(to.x) - vertex.x);
  double h = (a2 - a1) * 18000.0 / std::numbers::pi;
  if (h < 0) h += 36000.0;
  if (h >= 36000.0) h -= 36000.0;
  return h;
}

CRect O2DGeometry::GetBBox(const CPoint* points, size_t count) {
  if (count == 0) return {};
  CRect r(points[0], points[0]);
  for (size_t i = 1; i < count; ++i) r.Include(points[i]);
  return r;
}

double O2DGeometry::SignedArea(const CPoint* points, size_t count) {
  if (count < 3) return 0;
  i128 sum = 0;
  for (size_t i = 0; i < count; ++i) {
    const CPoint a = points[i], b = points[i + 1 == count ? 0 : i + 1];
    sum += i128(int64_t(a.x)) * b.y - i128(int64_t(b.x)) * a.y;
  }
  return static_cast<double>(sum) / 2.0;
}

int O2DGeometry::Direction(const CPoint* points, size_t count) {
  const double a = SignedArea(points, count);
  return a > 0 ? 1 : a < 0 ? -1 : 0;
}

bool O2DGeometry::IsPointInPolygon(const CPoint* points, size_t count, CPoint p, int fillMode) {
  if (count == 0) return false;
  bool onEdge = false;
  const int wn = Winding(points, count, p, onEdge);
  if (onEdge) return true;
  return fillMode == kWinding ? wn != 0 : (wn & 1) != 0;
}

bool O2DGeometry::IsPointInRegion(const O2DPolyPolygon& region, CPoint p, int fillMode) {
  int wn = 0;
  for (size_t i = 0; i < region.GetPolygonCount(); ++i) {
    bool onEdge = false;
    wn += Winding(region.GetPoints(i), region.GetPointCount(i), p, onEdge);
    if (onEdge) return true;
  }
  return fillMode == kWinding ? wn != 0 : (wn & 1) != 0;
}

bool O2DGeometry::IsPointNearPolyline(const CPoint* points, size_t count, CPoint p, double tolerance, bool closed) {
  if (count == 0) return false;
  if (count == 1) return CalcDist(points[0], p) <= tolerance;
  const O2DDblPoint q = p;
  const size_t edges = closed ? count : count - 1;
  for (size_t i = 0; i < edges; ++i) {
    const CPoint a = points[i], b = points[i + 1 == count ? 0 : i + 1];
    // Cheap box reject before the distance.
    if (q.x < std::min(a.x, b.x) - tolerance || q.x > std::max(a.x, b.x) + tolerance ||
        q.y < std::min(a.y, b.y) - tolerance || q.y > std::max(a.y, b.y) + tolerance) {
      continue;
    }
    if (SegDist(a, b, q) <= tolerance) return true;
  }
  return false;
}

bool O2DGeometry::IsPointNearRegion(const O2DPolyPolygon& region, CPoint p, double tolerance, bool closed) {
  for (size_t i = 0; i < region.GetPolygonCount(); ++i) {
    if (IsPointNearPolyline(region.GetPoints(i), region.GetPointCount(i), p, tolerance, closed)) return true;
  }
  return false;
}

int O2DGeometry::Clean(CPoint* out, const CPoint* in, int count, int mode, int param, std::vector<int>* indices) {
  if (indices) indices->clear();
  if (count <= 0) return 0;
  const double tol = mode >= 1 ? std::max(0, param) / 1000.0 : -1.0;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const CPoint p = in[i];
    if (n > 0 && out[n - 1] == p) continue;
    // The previous kept point is redundant when it lies on the line from the
    // one before it to this one.
    if (tol >= 0 && n >= 2 && CalcDistLinePt(out[n - 2], p, out[n - 1]) <= tol) {
      // Only when it lies between them, so that spikes are kept.
      const CPoint a = out[n - 2], m = out[n - 1];
      const double dot = (double(m.x) - a.x) * (double(p.x) - m.x) + (double(m.y) - a.y) * (double(p.y) - m.y);
      if (dot >= 0) {
        --n;
        if (indices) indices->pop_back();
      }
    }
    out[n++] = p;
    if (indices) indices->push_back(i);
  }
  return n;
}
