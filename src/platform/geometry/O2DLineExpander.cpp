#include "platform/geometry/O2DLineExpander.h"

#include <cmath>

namespace {

using P = O2DDblPoint;

P UnitNormal(P d) {
  const double l = d.Length();
  return l > 0 ? P(-d.y / l, d.x / l) : P();
}

}  // namespace

void O2DLineExpander::Join(P at, P n0, P n1, P d0, P d1, double offset, std::vector<P>& out) const {
  const P a = at + n0 * offset, b = at + n1 * offset;
  const double cross = d0.x * d1.y - d0.y * d1.x;
  const double cosTurn = (n0.x * n1.x + n0.y * n1.y);
  if (std::fabs(cross) < 1e-12 * d0.Length() * d1.Length() && cosTurn > 0) {
    out.push_back(a);  // straight on
    return;
  }
  // On the inner side of a turn the two offset edges cross: their meeting point serves.
  const bool outer = (cross > 0) == (offset < 0);
  const double denom = 1 + cosTurn;
  if (!outer && denom > 1e-9) {
    const P m = (n0 + n1) * (1 / denom);
    out.push_back(at + m * offset);
    return;
  }
  if (m_join == 1) {
    // Round: an arc round the vertex from a to b.
    const double a0 = std::atan2(n0.y, n0.x), a1 = std::atan2(n1.y, n1.x);
    double sweep = a1 - a0;
    while (sweep > M_PI) sweep -= 2 * M_PI;
    while (sweep < -M_PI) sweep += 2 * M_PI;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (M_PI / 16))));
    for (int i = 0; i <= steps; ++i) {
      const double ang = a0 + sweep * i / steps;
      out.push_back(at + P(std::cos(ang), std::sin(ang)) * offset);
    }
    return;
  }
  if (m_join == 0 && denom > 1e-9) {
    // Miter length over the offset is 1 / cos(half the turn) = sqrt(2 / denom).
    if (std::sqrt(2 / denom) <= m_miterLimit) {
      out.push_back(at + (n0 + n1) * (offset / denom));
      return;
    }
  }
  out.push_back(a);
  out.push_back(b);
}

void O2DLineExpander::GenerateOffsetPolyline(const CPoint* points, size_t count, bool closed, double offset,
                                             std::vector<P>& out) const {
  out.clear();
  std::vector<P> pts;
  pts.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const P p = points[i];
    if (pts.empty() || !(pts.back() == p)) pts.push_back(p);
  }
  if (closed && pts.size() > 1 && pts.back() == pts.front()) pts.pop_back();
  const size_t n = pts.size();
  if (n < 2) return;
  out.reserve(n + 8);
  auto dir = [&](size_t i) { return pts[(i + 1) % n] - pts[i]; };
  if (!closed) {
    out.push_back(pts[0] + UnitNormal(dir(0)) * offset);
    for (size_t i = 1; i + 1 < n; ++i) {
      const P d0 = dir(i - 1), d1 = dir(i);
      Join(pts[i], UnitNormal(d0), UnitNormal(d1), d0, d1, offset, out);
    }
    out.push_back(pts[n - 1] + UnitNormal(dir(n - 2)) * offset);
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    const P d0 = dir((i + n - 1) % n), d1 = dir(i);
    Join(pts[i], UnitNormal(d0), UnitNormal(d1), d0, d1, offset, out);
  }
}
