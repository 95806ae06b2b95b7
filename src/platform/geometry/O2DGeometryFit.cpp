// Curve fitting for O2DGeometry: least-squares cubic segments, split where
// the error is largest, in the manner of Schneider's algorithm.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DGeometry.h"

namespace {

using P = O2DDblPoint;

double Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
P Unit(P v) {
  const double l = v.Length();
  return l > 0 ? v * (1 / l) : P(0, 0);
}

class Fitter {
 public:
  Fitter(const std::vector<P>& pts, double tol, int maxSegments, int refine, int maxDepth, O2DCurve& out)
      : m_pts(pts), m_tol2(tol * tol), m_maxSegments(maxSegments), m_refine(std::max(0, refine)),
        m_maxDepth(maxDepth), m_out(out) {}

  void Fit(size_t first, size_t last, P t1, P t2, uint16_t endKind, int depth) {
    const size_t n = last - first + 1;
    if (n == 2) {
      const double d = (m_pts[last] - m_pts[first]).Length() / 3;
      Emit({m_pts[first], m_pts[first] + t1 * d, m_pts[last] + t2 * d, m_pts[last]}, endKind);
      return;
    }
    std::vector<double> u = ChordLengths(first, last);
    O2DBezCurve bez = Generate(first, last, u, t1, t2);
    size_t split = 0;
    double err = MaxError(first, last, bez, u, split);
    if (err <= m_tol2 || Exhausted(depth)) {
      Emit(bez, endKind);
      return;
    }
    if (err <= m_tol2 * 16) {
      for (int i = 0; i < m_refine; ++i) {
        Reparameterize(first, last, bez, u);
        bez = Generate(first, last, u, t1, t2);
        err = MaxError(first, last, bez, u, split);
        if (err <= m_tol2) {
          Emit(bez, endKind);
          return;
        }
      }
    }
    split = std::clamp<size_t>(split, first + 1, last - 1);
    P centre = Unit(m_pts[split - 1] - m_pts[split + 1]);
    if (centre.x == 0 && centre.y == 0) centre = Unit(m_pts[split - 1] - m_pts[split]);
    Fit(first, split, t1, centre, O2DCurve::kSmooth, depth + 1);
    Fit(split, last, centre * -1, t2, endKind, depth + 1);
  }

 private:
  bool Exhausted(int depth) const {
    return depth >= m_maxDepth || (m_maxSegments > 0 && m_segments + 1 >= m_maxSegments);
  }

  void Emit(const O2DBezCurve& b, uint16_t endKind) {
    ++m_segments;
    m_out.AddCubic(b.p[1].Round(), b.p[2].Round(), b.p[3].Round(), endKind);
  }

  std::vector<double> ChordLengths(size_t first, size_t last) const {
    std::vector<double> u(last - first + 1, 0.0);
    for (size_t i = first + 1; i <= last; ++i) u[i - first] = u[i - first - 1] + (m_pts[i] - m_pts[i - 1]).Length();
    const double total = u.back();
    for (auto& v : u) v = total > 0 ? v / total : 0;
    return u;
  }

  O2DBezCurve Generate(size_t first, size_t last, const std::vector<double>& u, P t1, P t2) const {
    const P p0 = m_pts[first], p3 = m_pts[last];
    double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
    for (size_t i = 0; i < u.size(); ++i) {
      const double t = u[i], s = 1 - t;
      const double b0 = s * s * s, b1 = 3 * t * s * s, b2 = 3 * t * t * s, b3 = t * t * t;
      const P a1 = t1 * b1, a2 = t2 * b2;
      c00 += Dot(a1, a1);
      c01 += Dot(a1, a2);
      c11 += Dot(a2, a2);
      const P tmp = m_pts[first + i] - (p0 * (b0 + b1) + p3 * (b2 + b3));
      x0 += Dot(a1, tmp);
      x1 += Dot(a2, tmp);
    }
    const double det = c00 * c11 - c01 * c01;
    double alpha1 = 0, alpha2 = 0;
    if (std::fabs(det) > 1e-12 * (c00 * c11 + 1e-300)) {
      alpha1 = (x0 * c11 - x1 * c01) / det;
      alpha2 = (c00 * x1 - c01 * x0) / det;
    }
    const double segLen = (p3 - p0).Length();
    const double eps = 1e-6 * segLen;
    if (alpha1 < eps || alpha2 < eps || !std::isfinite(alpha1) || !std::isfinite(alpha2)) {
      alpha1 = alpha2 = segLen / 3;
    }
    return O2DBezCurve(p0, p0 + t1 * alpha1, p3 + t2 * alpha2, p3);
  }

  double MaxError(size_t first, size_t last, const O2DBezCurve& b, const std::vector<double>& u, size_t& split) const {
    double maxErr = 0;
    split = (first + last) / 2;
    for (size_t i = first + 1; i < last; ++i) {
      const P d = b.Evaluate(u[i - first]) - m_pts[i];
      const double e = Dot(d, d);
      if (e >= maxErr) {
        maxErr = e;
        split = i;
      }
    }
    return maxErr;
  }

  void Reparameterize(size_t first, size_t last, const O2DBezCurve& b, std::vector<double>& u) const {
    for (size_t i = first; i <= last; ++i) {
      double& t = u[i - first];
      // One Newton step on (B(t) - p) . B'(t) = 0.
      const P d = b.Evaluate(t) - m_pts[i];
      const P d1 = b.Derivative(t);
      const double s = 1 - t;
      const P d2 = (b.p[2] - b.p[1] * 2 + b.p[0]) * (6 * s) + (b.p[3] - b.p[2] * 2 + b.p[1]) * (6 * t);
      const double den = Dot(d1, d1) + Dot(d, d2);
      if (den != 0) t = std::clamp(t - Dot(d, d1) / den, 0.0, 1.0);
    }
  }

  const std::vector<P>& m_pts;
  double m_tol2;
  int m_maxSegments;
  int m_refine;
  int m_maxDepth;
  int m_segments = 0;
  O2DCurve& m_out;
};

// Catmull-Rom segments through every point.
void ThroughPoints(const std::vector<P>& pts, bool closed, O2DCurve& out) {
  const size_t n = pts.size();
  auto at = [&](ptrdiff_t i) {
    if (closed) {
      const ptrdiff_t m = static_cast<ptrdiff_t>(n - 1);  // the last point repeats the first
      return pts[static_cast<size_t>(((i % m) + m) % m)];
    }
    return pts[static_cast<size_t>(std::clamp<ptrdiff_t>(i, 0, static_cast<ptrdiff_t>(n - 1)))];
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    const auto k = static_cast<ptrdiff_t>(i);
    const P c1 = at(k) + (at(k + 1) - at(k - 1)) * (1.0 / 6);
    const P c2 = at(k + 1) - (at(k + 2) - at(k)) * (1.0 / 6);
    out.AddCubic(c1.Round(), c2.Round(), pts[i + 1].Round(), O2DCurve::kSmooth);
  }
}

}  // namespace

bool O2DGeometry::FitCurve(O2DCurve& out, const CPoint* points, int count, bool closed, double tolerance,
                           bool keepPoints, int cornerAngle, int maxSegments, int refine, int maxDepth,
                           const O2DDblPoint* startTangent, const O2DDblPoint* endTangent) {
  out.ReInit();
  std::vector<P> pts;
  pts.reserve(static_cast<size_t>(std::max(count, 0)) + 1);
  for (int i = 0; i < count; ++i) {
    if (pts.empty() || !(pts.back() == P(points[i]))) pts.push_back(points[i]);
  }
  if (closed && pts.size() > 1 && pts.back() == pts.front()) pts.pop_back();
  if (pts.size() < 2) return false;
  if (closed) pts.push_back(pts.front());
  const size_t n = pts.size();
  tolerance = std::max(tolerance, 0.5);

  out.StartCurve(pts[0].Round());
  if (keepPoints) {
    ThroughPoints(pts, closed, out);
    if (closed) out.AddClose();
    return true;
  }

  // Corners split the fit into runs that meet at sharp nodes.
  const double limit = cornerAngle * std::numbers::pi / 180.0;
  auto isCorner = [&](size_t i, P prev) {
    const P a = pts[i] - prev, b = pts[i + 1] - pts[i];
    return std::fabs(std::atan2(a.x * b.y - a.y * b.x, Dot(a, b))) > limit;
  };
  std::vector<size_t> cuts{0};
  bool seamCorner = false;
  if (cornerAngle > 0) {
    for (size_t i = 1; i + 1 < n; ++i) {
      if (isCorner(i, pts[i - 1])) cuts.push_back(i);
    }
    seamCorner = closed && n > 3 && isCorner(0, pts[n - 2]);
  }
  cuts.push_back(n - 1);

  const bool smoothSeam = closed && !seamCorner && n > 3;
  const P seamTangent = smoothSeam ? Unit(pts[1] - pts[n - 2]) : P();
  if (smoothSeam) out.SetPointType(0, O2DCurve::kNode | O2DCurve::kSmooth);
  Fitter fitter(pts, tolerance, maxSegments, refine, maxDepth, out);
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    const size_t a = cuts[k], b = cuts[k + 1];
    P t1 = Unit(pts[a + 1] - pts[a]);
    P t2 = Unit(pts[b - 1] - pts[b]);
    if (smoothSeam && a == 0) t1 = seamTangent;
    if (smoothSeam && b == n - 1) t2 = seamTangent * -1;
    if (a == 0 && startTangent) t1 = Unit(*startTangent);
    if (b == n - 1 && endTangent) t2 = Unit(*endTangent);
    const uint16_t endKind = (b == n - 1 && smoothSeam) ? O2DCurve::kSmooth : O2DCurve::kSharp;
    fitter.Fit(a, b, t1, t2, endKind, 0);
  }
  if (closed) out.AddClose();
  return true;
}
