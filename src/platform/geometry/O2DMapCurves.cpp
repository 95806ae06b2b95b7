#include "platform/geometry/O2DMapCurves.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"

namespace {

using P = O2DDblPoint;

constexpr size_t kChunk = 16;  // polyline pieces under one box

// One source segment with a fine polyline that remembers the parameter of
// each point, and boxes round its whole and round each run of kChunk pieces.
struct Source {
  O2DBezCurve bez;
  bool isLine;
  std::vector<P> pts;
  std::vector<double> ts;
  O2DDblRect box;
  std::vector<O2DDblRect> chunks;
};

O2DDblRect BoxOf(const P* p, size_t n) {
  O2DDblRect r(p[0].x, p[0].y, p[0].x, p[0].y);
  for (size_t i = 1; i < n; ++i) {
    r.left = std::min(r.left, p[i].x); r.right = std::max(r.right, p[i].x);
    r.top = std::min(r.top, p[i].y); r.bottom = std::max(r.bottom, p[i].y);
  }
  return r;
}

bool Near(const O2DDblRect& r, P q, double tol) {
  return q.x >= r.left - tol && q.x <= r.right + tol && q.y >= r.top - tol && q.y <= r.bottom + tol;
}

std::vector<Source> Collect(const std::vector<O2DPolyCurve>& curves, double tolerance) {
  std::vector<Source> out;
  for (const O2DPolyCurve& pc : curves) {
    for (const O2DCurve& c : pc) {
      c.ForEachSegment([&](size_t, const O2DBezCurve& b, bool isLine) {
        Source s{b, isLine, {}, {}, {}, {}};
        const int n = isLine ? 1 : b.StepsFor(std::max(tolerance / 4, 0.25));
        for (int i = 0; i <= n; ++i) {
          const double t = double(i) / n;
          s.pts.push_back(i == n ? b.p[3] : b.Evaluate(t));
          s.ts.push_back(t);
        }
        s.box = BoxOf(s.pts.data(), s.pts.size());
        for (size_t i = 0; i + 1 < s.pts.size(); i += kChunk) {
          s.chunks.push_back(BoxOf(s.pts.data() + i, std::min(kChunk + 1, s.pts.size() - i)));
        }
        out.push_back(std::move(s));
      });
    }
  }
  return out;
}

// A grid of buckets over the sources' boxes, so a point only meets the
// sources that pass near it.
class SourceGrid {
 public:
  SourceGrid(const std::vector<Source>& sources, double tolerance) {
    if (sources.empty()) return;
    O2DDblRect all = sources[0].box;
    double sum = 0;
    for (const Source& s : sources) {
      all = {std::min(all.left, s.box.left), std::min(all.top, s.box.top), std::max(all.right, s.box.right),
             std::max(all.bottom, s.box.bottom)};
      sum += std::max(s.box.Width(), s.box.Height());
    }
    m_origin = {all.left - tolerance, all.top - tolerance};
    m_cell = std::max(sum / double(sources.size()), 4 * tolerance + 1);
    m_cols = std::min<size_t>(static_cast<size_t>((all.Width() + 2 * tolerance) / m_cell) + 1, 1024);
    m_rows = std::min<size_t>(static_cast<size_t>((all.Height() + 2 * tolerance) / m_cell) + 1, 1024);
    m_cellW = (all.Width() + 2 * tolerance) / double(m_cols) + 1e-9;
    m_cellH = (all.Height() + 2 * tolerance) / double(m_rows) + 1e-9;
    m_buckets.resize(m_cols * m_rows);
    for (size_t i = 0; i < sources.size(); ++i) {
      const O2DDblRect& b = sources[i].box;
      const size_t c0 = Col(b.left - tolerance), c1 = Col(b.right + tolerance);
      const size_t r0 = Row(b.top - tolerance), r1 = Row(b.bottom + tolerance);
      for (size_t r = r0; r <= r1; ++r) {
        for (size_t c = c0; c <= c1; ++c) m_buckets[r * m_cols + c].push_back(static_cast<int>(i));
      }
    }
  }
  // The sources whose box, grown by the tolerance, may hold q.
  const std::vector<int>& Candidates(P q) const {
    static const std::vector<int> none;
    if (m_buckets.empty()) return none;
    return m_buckets[Row(q.y) * m_cols + Col(q.x)];
  }

 private:
  size_t Col(double x) const {
    return static_cast<size_t>(std::clamp((x - m_origin.x) / m_cellW, 0.0, double(m_cols - 1)));
  }
  size_t Row(double y) const {
    return static_cast<size_t>(std::clamp((y - m_origin.y) / m_cellH, 0.0, double(m_rows - 1)));
  }

  P m_origin;
  double m_cell = 1, m_cellW = 1, m_cellH = 1;
  size_t m_cols = 0, m_rows = 0;
  std::vector<std::vector<int>> m_buckets;
};

// The parameter of the point of s nearest to q, when it lies within tolerance.
bool Locate(const Source& s, P q, double tolerance, double& t) {
  if (!Near(s.box, q, tolerance)) return false;
  double best = tolerance * tolerance;
  bool found = false;
  for (size_t c = 0; c < s.chunks.size(); ++c) {
    if (!Near(s.chunks[c], q, tolerance)) continue;
    const size_t end = std::min((c + 1) * kChunk, s.pts.size() - 1);
    for (size_t i = c * kChunk; i < end; ++i) {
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
  }
  return found;
}

struct Match {
  int source;
  double t;
};

void MapContour(const std::vector<Source>& sources, const SourceGrid& grid, const CPoint* pts, size_t n, double tolerance,
                O2DPolyCurve& result) {
  if (n == 0) return;
  if (n > 1 && pts[n - 1] == pts[0]) --n;  // a repeated closing point
  // Where each point lies on the sources.
  std::vector<std::vector<Match>> matches(n);
  for (size_t i = 0; i < n; ++i) {
    for (int s : grid.Candidates(pts[i])) {
      double t;
      if (Locate(sources[static_cast<size_t>(s)], pts[i], tolerance, t)) matches[i].push_back({s, t});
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
  tolerance = std::max(tolerance, 0.5);
  const std::vector<Source> sources = Collect(curves, tolerance);
  const SourceGrid grid(sources, tolerance);
  for (size_t i = 0; i < clipped.GetPolygonCount(); ++i) {
    MapContour(sources, grid, clipped.GetPoints(i), clipped.GetPointCount(i), tolerance, result);
  }
  return 0;
}
