// Node editing of O2DCurve: splitting, removing and retyping nodes.
#include <algorithm>
#include <cmath>

#include "platform/geometry/O2DCurve.h"

namespace {

using P = O2DDblPoint;

bool IsControl(uint16_t t) { return (t & O2DCurve::kRoleMask) != O2DCurve::kNode; }

uint16_t WithKind(uint16_t t, int kind) {
  return static_cast<uint16_t>((t & ~O2DCurve::kKindMask) | (kind & O2DCurve::kKindMask));
}

}  // namespace

void O2DCurve::GenControlPoints(CPoint from, CPoint to, CPoint& c1, CPoint& c2) {
  const P a = from, b = to;
  c1 = (a + (b - a) * (1.0 / 3)).Round();
  c2 = (a + (b - a) * (2.0 / 3)).Round();
}

int O2DCurve::GetNextOnCurvePoint(size_t i) const {
  for (size_t k = i + 1; k < m_points.size(); ++k) {
    if (IsNode(k)) return static_cast<int>(k);
  }
  return -1;
}

int O2DCurve::GetPrevOnCurvePoint(size_t i) const {
  for (size_t k = std::min(i, m_points.size()); k-- > 0;) {
    if (IsNode(k)) return static_cast<int>(k);
  }
  return -1;
}

void O2DCurve::GetNeighbors(size_t node, size_t& first, size_t& last) const {
  const int prev = GetPrevOnCurvePoint(node), next = GetNextOnCurvePoint(node);
  first = prev >= 0 ? static_cast<size_t>(prev) : node;
  last = next >= 0 ? static_cast<size_t>(next) : node;
}

int O2DCurve::AppendNode(size_t segmentStart, double t) {
  if (segmentStart >= m_points.size() || !IsNode(segmentStart)) return -1;
  const int next = GetNextOnCurvePoint(segmentStart);
  if (next < 0) return -1;
  const auto end = static_cast<size_t>(next);
  t = std::clamp(t, 0.0, 1.0);
  const size_t controls = end - segmentStart - 1;
  const P p0 = m_points[segmentStart], p3 = m_points[end];
  if (controls == 0) {
    m_points.insert(m_points.begin() + static_cast<ptrdiff_t>(end), (p0 + (p3 - p0) * t).Round());
    m_types.insert(m_types.begin() + static_cast<ptrdiff_t>(end), kNode | kSharp);
    return static_cast<int>(end);
  }
  // Split the cubic (a single control is raised to two first) by de Casteljau.
  P c1 = m_points[segmentStart + 1], c2 = m_points[end - 1];
  if (controls == 1) {
    const P q = c1;
    c1 = p0 + (q - p0) * (2.0 / 3);
    c2 = p3 + (q - p3) * (2.0 / 3);
  }
  O2DBezCurve left, right;
  O2DBezCurve(p0, c1, c2, p3).Split(t, &left, &right);
  const uint16_t kindBefore = m_types[segmentStart + 1] & kKindMask;
  const uint16_t kindAfter = m_types[end - 1] & kKindMask;
  const CPoint newPts[5] = {left.p[1].Round(), left.p[2].Round(), left.p[3].Round(), right.p[1].Round(),
                            right.p[2].Round()};
  const uint16_t newTypes[5] = {static_cast<uint16_t>(kControlAfter | kindBefore), kControlBefore | kSmooth,
                                kNode | kSmooth, kControlAfter | kSmooth,
                                static_cast<uint16_t>(kControlBefore | kindAfter)};
  m_points.erase(m_points.begin() + static_cast<ptrdiff_t>(segmentStart + 1), m_points.begin() + static_cast<ptrdiff_t>(end));
  m_types.erase(m_types.begin() + static_cast<ptrdiff_t>(segmentStart + 1), m_types.begin() + static_cast<ptrdiff_t>(end));
  m_points.insert(m_points.begin() + static_cast<ptrdiff_t>(segmentStart + 1), newPts, newPts + 5);
  m_types.insert(m_types.begin() + static_cast<ptrdiff_t>(segmentStart + 1), newTypes, newTypes + 5);
  return static_cast<int>(segmentStart + 3);
}

void O2DCurve::DeleteNodes(size_t first, size_t count) {
  if (first >= m_points.size()) return;
  count = std::min(count, m_points.size() - first);
  m_points.erase(m_points.begin() + static_cast<ptrdiff_t>(first), m_points.begin() + static_cast<ptrdiff_t>(first + count));
  m_types.erase(m_types.begin() + static_cast<ptrdiff_t>(first), m_types.begin() + static_cast<ptrdiff_t>(first + count));
}

int O2DCurve::ChangeOnCurveType(size_t node, int kind) {
  if (node >= m_points.size() || !IsNode(node) || kind < 1 || kind > 4) return -1;
  // Straight neighbours get controls, the one after first so the node keeps its index meanwhile.
  const int next = GetNextOnCurvePoint(node);
  if (next == static_cast<int>(node) + 1) {
    CPoint c1, c2;
    GenControlPoints(m_points[node], m_points[node + 1], c1, c2);
    m_points.insert(m_points.begin() + static_cast<ptrdiff_t>(node + 1), {c1, c2});
    m_types.insert(m_types.begin() + static_cast<ptrdiff_t>(node + 1), {kControlAfter | kSharp, kControlBefore | kSharp});
  }
  const int prev = GetPrevOnCurvePoint(node);
  if (prev >= 0 && prev + 1 == static_cast<int>(node)) {
    CPoint c1, c2;
    GenControlPoints(m_points[node - 1], m_points[node], c1, c2);
    m_points.insert(m_points.begin() + static_cast<ptrdiff_t>(node), {c1, c2});
    m_types.insert(m_types.begin() + static_cast<ptrdiff_t>(node), {kControlAfter | kSharp, kControlBefore | kSharp});
    node += 2;
  }
  m_types[node] = WithKind(m_types[node], kind);
  const bool before = node > 0 && IsControl(m_types[node - 1]);
  const bool after = node + 1 < m_points.size() && IsControl(m_types[node + 1]);
  if (before) m_types[node - 1] = WithKind(m_types[node - 1], kind);
  if (after) m_types[node + 1] = WithKind(m_types[node + 1], kind);
  if ((kind == kSmooth || kind == kSymmetric) && before && after) {
    const P n = m_points[node], in = m_points[node - 1], out = m_points[node + 1];
    P dir = out - in;
    const double len = dir.Length();
    if (len > 0) {
      dir = dir * (1 / len);
      double lin = (n - in).Length(), lout = (out - n).Length();
      if (kind == kSymmetric) lin = lout = (lin + lout) / 2;
      m_points[node - 1] = (n - dir * lin).Round();
      m_points[node + 1] = (n + dir * lout).Round();
    }
  }
  if (kind == kSmart) UpdateSmartPoints(true);
  return static_cast<int>(node);
}

int O2DCurve::RemoveOnCurvePoint(size_t node) {
  const size_t count = m_points.size();
  if (node >= count || !IsNode(node)) return -1;
  size_t first = node, n = 1;
  if (node > 0 && IsControl(m_types[node - 1])) {
    first = node - 1;
    n = 2;
  }
  if (node + 1 < count && IsControl(m_types[node + 1])) {
    // The first node takes its segment's second control along too.
    n += (node == 0 && node + 2 < count && IsControl(m_types[node + 2])) ? 2 : 1;
  }
  if (node + 1 == count && node >= 2 && IsControl(m_types[node - 1]) && IsControl(m_types[node - 2])) {
    // The last node takes both controls of its segment.
    first = node - 2;
    n = 3;
  }
  n = std::min<size_t>({n, 3, count - first});
  DeleteNodes(first, n);
  if (m_points.empty()) return -1;
  // A curve must start on a node: leftover controls at the start go too.
  while (!m_points.empty() && !IsNode(0)) DeleteNodes(0, 1);
  while (!m_points.empty() && !IsNode(m_points.size() - 1)) DeleteNodes(m_points.size() - 1, 1);
  if (m_points.empty()) return -1;
  UpdateSmartPoints(true);
  const int next = first < m_points.size() && IsNode(first) ? static_cast<int>(first) : GetNextOnCurvePoint(first);
  return next >= 0 ? next : GetPrevOnCurvePoint(m_points.size());
}

void O2DCurve::UpdateSmartPoints(bool) {
  const size_t count = m_points.size();
  for (size_t i = 0; i < count; ++i) {
    if (!IsNode(i) || (m_types[i] & kKindMask) != kSmart) continue;
    const int prev = GetPrevOnCurvePoint(i), next = GetNextOnCurvePoint(i);
    const P n = m_points[i];
    // On a closed curve the end nodes see round the seam.
    P before = prev >= 0 ? P(m_points[static_cast<size_t>(prev)]) : n;
    P after = next >= 0 ? P(m_points[static_cast<size_t>(next)]) : n;
    if (m_closed && count > 2 && m_points.front() == m_points.back()) {
      if (prev < 0) {
        const int p = GetPrevOnCurvePoint(count - 1);
        if (p >= 0) before = m_points[static_cast<size_t>(p)];
      }
      if (next < 0) {
        const int q = GetNextOnCurvePoint(0);
        if (q >= 0) after = m_points[static_cast<size_t>(q)];
      }
    }
    P dir = after - before;
    const double len = dir.Length();
    if (len == 0) continue;
    dir = dir * (1 / len);
    if (i > 0 && IsControl(m_types[i - 1])) m_points[i - 1] = (n - dir * ((n - before).Length() / 3)).Round();
    if (i + 1 < count && IsControl(m_types[i + 1])) m_points[i + 1] = (n + dir * ((after - n).Length() / 3)).Round();
  }
}
