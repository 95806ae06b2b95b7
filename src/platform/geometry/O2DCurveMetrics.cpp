#include "platform/geometry/O2DCurveMetrics.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/O2DCurve.h"

void O2DCurveMetrics::Set(const O2DCurve& curve, bool reversed) {
  m_points.clear();
  m_cumulative.clear();
  m_segStart.clear();
  m_closed = curve.IsClosed();
  if (curve.IsEmpty()) return;
  O2DCurve c = curve;
  if (reversed) c.Reverse();
  m_points.push_back(c.GetFirstPoint());
  c.ForEachSegment([&](size_t, const O2DBezCurve& b, bool isLine) {
    m_segStart.push_back(m_points.size() - 1);
    if (isLine) m_points.push_back(b.p[3]);
    else b.Flatten(0.25, [&](O2DDblPoint q) { m_points.push_back(q); });
  });
  m_segStart.push_back(m_points.size() - 1);
  m_cumulative.resize(m_points.size());
  m_cumulative[0] = 0;
  for (size_t i = 1; i < m_points.size(); ++i) {
    m_cumulative[i] = m_cumulative[i - 1] + (m_points[i] - m_points[i - 1]).Length();
  }
}

double O2DCurveMetrics::GetLength(int segment) const {
  if (m_points.empty()) return 0;
  if (segment < 0) return m_cumulative.back();
  const auto s = static_cast<size_t>(segment);
  if (s + 1 >= m_segStart.size()) return 0;
  return m_cumulative[m_segStart[s + 1]] - m_cumulative[m_segStart[s]];
}

bool O2DCurveMetrics::GetDataAtDistance(O2DDblPoint* point, double* angle, double distance, bool wrap) const {
  if (m_points.empty() || !std::isfinite(distance)) return false;
  const double total = m_cumulative.back();
  if (m_closed && wrap && total > 0) {
    distance = std::fmod(distance, total);
    if (distance < 0) distance += total;
  }
  const double eps = 1e-9 * std::max(1.0, total);
  if (distance < -eps || distance > total + eps) return false;
  distance = std::clamp(distance, 0.0, total);
  if (m_points.size() == 1) {
    if (point) *point = m_points[0];
    if (angle) *angle = 0;
    return true;
  }
  // The polyline piece that holds the distance (the last piece for the very end).
  size_t i = static_cast<size_t>(std::upper_bound(m_cumulative.begin(), m_cumulative.end(), distance) -
                                 m_cumulative.begin());
  i = std::clamp<size_t>(i, 1, m_points.size() - 1);
  // Skip back over zero-length pieces so the tangent has a direction.
  size_t j = i;
  while (j > 1 && m_cumulative[j] == m_cumulative[j - 1]) --j;
  const O2DDblPoint a = m_points[j - 1], b = m_points[j];
  const double len = m_cumulative[j] - m_cumulative[j - 1];
  const double f = len > 0 ? (distance - m_cumulative[j - 1]) / len : 0;
  if (point) *point = a + (b - a) * std::clamp(f, 0.0, 1.0);
  if (angle) *angle = std::atan2(b.y - a.y, b.x - a.x);
  return true;
}

bool O2DCurveMetrics::GetDistanceAtPoint(double* distance, O2DDblPoint p, O2DDblPoint* nearest, int firstSegment,
                                         int lastSegment) const {
  if (!distance || m_points.empty()) return false;
  size_t from = 0, to = m_points.size() - 1;
  const size_t segs = GetSegmentCount();
  if (firstSegment >= 0 && static_cast<size_t>(firstSegment) < segs) from = m_segStart[static_cast<size_t>(firstSegment)];
  if (lastSegment >= 0 && static_cast<size_t>(lastSegment) < segs) to = m_segStart[static_cast<size_t>(lastSegment) + 1];
  double best = 1e300, bestDist = 0;
  O2DDblPoint bestPoint = m_points[from];
  if (from == to) {
    best = (p - m_points[from]).Length();
    bestDist = m_cumulative[from];
  }
  for (size_t i = from; i < to; ++i) {
    const O2DDblPoint a = m_points[i], d = m_points[i + 1] - a;
    const double len2 = d.x * d.x + d.y * d.y;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.0, 1.0) : 0.0;
    const O2DDblPoint q = a + d * t;
    const O2DDblPoint e = q - p;
    const double dd = e.x * e.x + e.y * e.y;
    if (dd < best) {
      best = dd;
      bestPoint = q;
      bestDist = m_cumulative[i] + t * (m_cumulative[i + 1] - m_cumulative[i]);
    }
  }
  *distance = bestDist;
  if (nearest) *nearest = bestPoint;
  return true;
}
