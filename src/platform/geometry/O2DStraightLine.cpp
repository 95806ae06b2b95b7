#include "platform/geometry/O2DStraightLine.h"

#include <algorithm>
#include <cmath>

void O2DStraightLine::SetFinite(double x1, double y1, double x2, double y2, double tolerance) {
  m_a = {x1, y1};
  m_b = {x2, y2};
  m_finite = true;
  m_tol = tolerance;
}

double O2DStraightLine::GetAngle() const {
  const O2DDblPoint d = m_b - m_a;
  return (d.x == 0 && d.y == 0) ? 0.0 : std::atan2(d.y, d.x);
}

double O2DStraightLine::GetParametricValue(O2DDblPoint p) const {
  const O2DDblPoint d = m_b - m_a;
  const double len2 = d.x * d.x + d.y * d.y;
  return len2 > 0 ? ((p.x - m_a.x) * d.x + (p.y - m_a.y) * d.y) / len2 : 0.0;
}

O2DDblPoint O2DStraightLine::ClosestPointOnLine(O2DDblPoint p) const {
  double t = GetParametricValue(p);
  if (m_finite) t = std::clamp(t, 0.0, 1.0);
  return m_a + (m_b - m_a) * t;
}

bool O2DStraightLine::IsPointOnLine(O2DDblPoint p, double tolerance) const {
  return (ClosestPointOnLine(p) - p).Length() <= tolerance;
}

bool O2DStraightLine::Intersect(const O2DDblRect& rect) const {
  O2DDblRect r = rect;
  r.Normalize();
  // Clip the parameter range against each slab (Liang-Barsky).
  double t0 = m_finite ? 0.0 : -1e300, t1 = m_finite ? 1.0 : 1e300;
  const O2DDblPoint d = m_b - m_a;
  const double p[4] = {-d.x, d.x, -d.y, d.y};
  const double q[4] = {m_a.x - r.left, r.right - m_a.x, m_a.y - r.top, r.bottom - m_a.y};
  for (int i = 0; i < 4; ++i) {
    if (std::fabs(p[i]) <= m_tol) {
      if (q[i] < -m_tol) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1 + m_tol) return false;
  }
  return true;
}

bool O2DStraightLine::Intersect(const O2DStraightLine& o, O2DDblPoint* at) const {
  const O2DDblPoint r = m_b - m_a, s = o.m_b - o.m_a;
  const double den = r.x * s.y - r.y * s.x;
  const double scale = std::max(1.0, r.Length() * s.Length());
  if (std::fabs(den) <= m_tol * scale) return false;
  const O2DDblPoint qp = o.m_a - m_a;
  const double t = (qp.x * s.y - qp.y * s.x) / den;
  const double u = (qp.x * r.y - qp.y * r.x) / den;
  const double eps = m_tol;
  if (m_finite && (t < -eps || t > 1 + eps)) return false;
  if (o.m_finite && (u < -eps || u > 1 + eps)) return false;
  if (at) *at = m_a + r * t;
  return true;
}
