#include "platform/geometry/O2DMapCurves.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"

namespace {

using P = O2DDblPoint;

// One source segment with a fine polyline that remembers the parameter of each point.
struct Source {
  O2DBezCurve bez;
  bool isLine;
  std::vector<P> pts;
  std::vector<double> ts;
  double minX, minY, maxX, maxY;
};

std::vector<Source> Collect(const std::vector<O2DPolyCurve>& curves, double tolerance) {
  std::vector<Source> out;
  for (const O2DPolyCurve& pc : curves) {
    for (const O2DCurve& c : pc) {
      c.ForEachSegment([&](size_t, const O2DBezCurve& b, bool isLine) {
        Source s{b, isLine, {}, {}, 0, 0, 0, 0};
        const int n = isLine ? 1 : b.StepsFor(std::max(tolerance / 4, 0.25));
        for (int i = 0; i <= n; ++i) {
          const double t = double(i) / n;
          s.pts.push_back(i == n ? b.p[3] : b.Evaluate(t));
          s.ts.push_back(t);
        }
        s.minX = s.maxX = s.pts[0].x;
        s.minY = s.maxY = s.pts[0].y;
        for (const P& p : s.pts) {
          s.minX = std::min(s.minX, p.x); s.maxX = std::max(s.maxX, p.x);
          s.minY = std::min(s.minY, p.y); s.maxY = std::max(s.maxY, p.y);
        }
        out.push_back(std::move(s));
      });
    }
  }
  return out;
}

// The parameter of the point of s nearest to q, when it lies within tolerance.
bool Locate(const Source& s, P q, double tolerance, double& t) {
  if (q.x < s.minX - tolerance || q.x > s.maxX + tolerance || q.y < s.minY - tolerance || q.y > s.maxY + tolerance) {
    return false;
  }
  double best = tolerance * tolerance;
  bool found = false;
  for (size_t i = 0; i + 1 < s.pts.size(); ++i) {
    const P a = s.pts[i], d = s.pts[i + 1] - a;
    const double len2 = d.x * d.x + d.y * d.y;
    const double f = len2 > 0 ? std::clamp(((q.x - a.x) * d.x + (q.y - a.y) * d.y) / len2, 0.0, 1.0) : 0.0;
    const P e = a + d * f - q;
    const double d2 = e.x * e.x + e.y * e.y;
    if (d2 <= best) {
      best = d2;
      t = s.ts[i] + f * (s.ts[i + 1] - s.ts[i]);
      found = true;
    }
  }
  return found;
}

struct Match {
  int source;
  double t;
};

void MapContour(const std::vector<Source>& sources, const CPoint* pts, size_t n, double tolerance, O2DPolyCurve& result) {
  if (n == 0) return;
  if (n > 1 && pts[n - 1] == pts[0]) --n;  // a repeated closing point
  // Where each point lies on the sources.
  std::vector<std::vector<Match>> matches(n);
  for (size_t i = 0; i < n; ++i) {
    for (size_t s = 0; s < sources.size(); ++s) {
      double t;
      if (Locate(sources[s], pts[i], tolerance, t)) matches[i].push_back({static_cast<int>(s), t});
    }
  }
  // The source each edge runs along (-1: none), with the parameters at its ends.
  std::vector<int> edgeSource(n, -1);
  std::vector<double> t0(n, 0), t1(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    for (const Match& a : matches[i]) {
      for (const Match& b : matches[j]) {
        if (a.source != b.source || a.t == b.t) continue;
        // The middle of the edge must follow the source too, not cut across a bend.
        double tm;
        const P mid = (P(pts[i]) + P(pts[j])) * 0.5;
        if (!Locate(sources[static_cast<size_t>(a.source)], mid, tolerance, tm)) continue;
        edgeSource[i] = a.source;
        t0[i] = a.t;
        t1[i] = b.t;
        break;
      }
      if (edgeSource[i] >= 0) break;
    }
  }
  // Start where a run begins, so that no run is cut in two by the seam.
  // Edge cur carries on the run of edge prev: same source, same way, no gap.
  auto continues = [&](size_t prev, size_t cur) {
    return edgeSource[prev] >= 0 && edgeSource[prev] == edgeSource[cur] &&
           (t1[prev] - t0[prev]) * (t1[cur] - t0[cur]) > 0 && std::fabs(t1[prev] - t0[cur]) < 1e-9;
  };
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    if (!continues((i + n - 1) % n, i)) {
      start = i;
      break;
    }
  }
  O2DCurve& c = result.AddNew();
  c.StartCurve(pts[start]);
  size_t k = 0;
  while (k < n) {
    const size_t i = (start + k) % n;
    size_t len = 1;
    if (edgeSource[i] >= 0) {
      while (k + len < n && continues((start + k + len - 1) % n, (start + k + len) % n)) ++len;
    }
    const size_t last = (start + k + len - 1) % n;
    const CPoint end = pts[(last + 1) % n];
    if (edgeSource[i] >= 0 && !sources[static_cast<size_t>(edgeSource[i])].isLine) {
      const O2DBezCurve piece = sources[static_cast<size_t>(edgeSource[i])].bez.Piece(t0[i], t1[last]);
      c.AddCubic(piece.p[1].Round(), piece.p[2].Round(), end, O2DCurve::kSmooth);
    } else if (end != c.GetLastPoint()) {
      c.AddLine(end);
    }
    k += len;
  }
  c.AddClose();
}

}  // namespace

int O2DMapCurves::MapExpandedCurves(const std::vector<O2DPolyCurve>& curves, const std::vector<O2DPolyPolygon>& polygons,
                                    const O2DPolyPolygon& clipped, O2DPolyCurve& result, double tolerance) {
  result.DeleteAll();
  if (curves.size() != polygons.size()) return 1;
  for (size_t k = 0; k < curves.size(); ++k) {
    size_t withPoints = 0;
    for (const O2DCurve& c : curves[k]) withPoints += c.IsEmpty() ? 0 : 1;
    if (withPoints != polygons[k].GetPolygonCount()) return 1;
  }
  const std::vector<Source> sources = Collect(curves, std::max(tolerance, 0.5));
  for (size_t i = 0; i < clipped.GetPolygonCount(); ++i) {
    MapContour(sources, clipped.GetPoints(i), clipped.GetPointCount(i), std::max(tolerance, 0.5), result);
  }
  return 0;
}
