#pragma once
// Node editing of curves held as points with type words, shared by the
// integer and the double-precision curves: splitting a segment, removing a
// node, changing a node's kind and keeping smart controls up to date.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/geometry/O2DBezCurve.h"
#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DSegments.h"

template <class PointT>
class O2DNodeEditor {
 public:
  using P = O2DDblPoint;
  static constexpr uint16_t kNode = O2DSegments::kNode;
  static constexpr uint16_t kControlAfter = O2DSegments::kControlAfter;
  static constexpr uint16_t kControlBefore = O2DSegments::kControlBefore;
  static constexpr uint16_t kKindMask = O2DSegments::kKindMask;
  static constexpr uint16_t kSharp = O2DSegments::kSharp;
  static constexpr uint16_t kSmooth = O2DSegments::kSmooth;
  static constexpr uint16_t kSymmetric = O2DSegments::kSymmetric;
  static constexpr uint16_t kSmart = O2DSegments::kSmart;

  O2DNodeEditor(std::vector<PointT>& points, std::vector<uint16_t>& types, bool closed)
      : m_pts(points), m_types(types), m_closed(closed) {}

  static PointT Make(P p) {
    if constexpr (std::is_same_v<PointT, CPoint>) return O2DRoundPoint(p.x, p.y);
    else return p;
  }
  static void GenControlPoints(PointT from, PointT to, PointT& c1, PointT& c2) {
    const P a = from, b = to;
    c1 = Make(a + (b - a) * (1.0 / 3));
    c2 = Make(a + (b - a) * (2.0 / 3));
  }
  bool IsNode(size_t i) const { return (m_types[i] & O2DSegments::kRoleMask) == kNode; }

  // The next or previous node after/before point i, or -1.
  static int NextNode(const std::vector<uint16_t>& types, size_t i) {
    for (size_t k = i + 1; k < types.size(); ++k) {
      if ((types[k] & O2DSegments::kRoleMask) == kNode) return static_cast<int>(k);
    }
    return -1;
  }
  static int PrevNode(const std::vector<uint16_t>& types, size_t i) {
    for (size_t k = std::min(i, types.size()); k-- > 0;) {
      if ((types[k] & O2DSegments::kRoleMask) == kNode) return static_cast<int>(k);
    }
    return -1;
  }
  int GetNextOnCurvePoint(size_t i) const { return NextNode(m_types, i); }
  int GetPrevOnCurvePoint(size_t i) const { return PrevNode(m_types, i); }

  // Moves point i. A node takes its own controls along (and, on a closed
  // curve, its twin at the other end). A control of a smooth node turns its
  // partner to stay in line (keeping the partner's length); of a symmetric
  // node, mirrors it. Smart controls are left to UpdateSmartPoints.
  void SetPoint(size_t i, PointT p) {
    const size_t n = m_pts.size();
    if (i >= n) return;
    const P old = m_pts[i];
    if (IsNode(i)) {
      const P d = P(p) - old;
      const bool twin = m_closed && n > 2 && (i == 0 || i == n - 1) && m_pts.front() == m_pts.back();
      MoveNode(i, d);
      if (twin) MoveNode(i == 0 ? n - 1 : 0, d);
      return;
    }
    m_pts[i] = p;
    const uint16_t role = m_types[i] & O2DSegments::kRoleMask;
    if (role == O2DSegments::kControlBoth) return;
    // The node this control belongs to and the control on its other side.
    size_t node = role == kControlAfter ? i - 1 : i + 1;
    if (node >= n || !IsNode(node)) return;
    const int kind = m_types[node] & kKindMask;
    if (kind != kSmooth && kind != kSymmetric) return;
    size_t partner = role == kControlAfter ? node - 1 : node + 1;
    if (m_closed && n > 2 && m_pts.front() == m_pts.back()) {
      // Round the seam: the control before the last point partners the one after the first.
      if (role == kControlAfter && node == 0) partner = n - 2;
      if (role == kControlBefore && node == n - 1) partner = 1;
    }
    if (partner >= n || IsNode(partner) || partner == i) return;
    const P c = m_pts[node], v = P(p) - c;
    const double len = v.Length();
    if (len == 0) return;
    const double keep = kind == kSymmetric ? len : (P(m_pts[partner]) - c).Length();
    m_pts[partner] = Make(c - v * (keep / len));
  }

  int AppendNode(size_t segmentStart, double t) {
    if (segmentStart >= m_pts.size() || !IsNode(segmentStart)) return -1;
    const int next = GetNextOnCurvePoint(segmentStart);
    if (next < 0) return -1;
    const auto end = static_cast<size_t>(next);
    t = std::clamp(t, 0.0, 1.0);
    const size_t controls = end - segmentStart - 1;
    const P p0 = m_pts[segmentStart], p3 = m_pts[end];
    if (controls == 0) {
      m_pts.insert(m_pts.begin() + static_cast<ptrdiff_t>(end), Make(p0 + (p3 - p0) * t));
      m_types.insert(m_types.begin() + static_cast<ptrdiff_t>(end), kNode | kSharp);
      return static_cast<int>(end);
    }
    // Split the cubic (a single control is raised to two first) by de Casteljau.
    P c1 = m_pts[segmentStart + 1], c2 = m_pts[end - 1];
    if (controls == 1) {
      const P q = c1;
      c1 = p0 + (q - p0) * (2.0 / 3);
      c2 = p3 + (q - p3) * (2.0 / 3);
    }
    O2DBezCurve left, right;
    O2DBezCurve(p0, c1, c2, p3).Split(t, &left, &right);
    const uint16_t kindBefore = m_types[segmentStart + 1] & kKindMask;
    const uint16_t kindAfter = m_types[end - 1] & kKindMask;
    const PointT newPts[5] = {Make(left.p[1]), Make(left.p[2]), Make(left.p[3]), Make(right.p[1]), Make(right.p[2])};
    const uint16_t newTypes[5] = {static_cast<uint16_t>(kControlAfter | kindBefore), kControlBefore | kSmooth,
                                  kNode | kSmooth, kControlAfter | kSmooth,
                                  static_cast<uint16_t>(kControlBefore | kindAfter)};
    m_pts.erase(m_pts.begin() + static_cast<ptrdiff_t>(segmentStart + 1), m_pts.begin() + static_cast<ptrdiff_t>(end));
    m_types.erase(m_types.begin() + static_cast<ptrdiff_t>(segmentStart + 1), m_types.begin() + static_cast<ptrdiff_t>(end));
    m_pts.insert(m_pts.begin() + static_cast<ptrdiff_t>(segmentStart + 1), newPts, newPts + 5);
    m_types.insert(m_types.begin() + static_cast<ptrdiff_t>(segmentStart + 1), newTypes, newTypes + 5);
    return static_cast<int>(segmentStart + 3);
  }

  void DeleteNodes(size_t first, size_t count) {
    if (first >= m_pts.size()) return;
    count = std::min(count, m_pts.size() - first);
    m_pts.erase(m_pts.begin() + static_cast<ptrdiff_t>(first), m_pts.begin() + static_cast<ptrdiff_t>(first + count));
    m_types.erase(m_types.begin() + static_cast<ptrdiff_t>(first), m_types.begin() + static_cast<ptrdiff_t>(first + count));
  }

  int ChangeOnCurveType(size_t node, int kind) {
    if (node >= m_pts.size() || !IsNode(node) || kind < 1 || kind > 4) return -1;
    // Straight neighbours get controls, the one after first so the node keeps its index meanwhile.
    const int next = GetNextOnCurvePoint(node);
    if (next == static_cast<int>(node) + 1) {
      PointT c1, c2;
      GenControlPoints(m_pts[node], m_pts[node + 1], c1, c2);
      m_pts.insert(m_pts.begin() + static_cast<ptrdiff_t>(node + 1), {c1, c2});
      m_types.insert(m_types.begin() + static_cast<ptrdiff_t>(node + 1), {kControlAfter | kSharp, kControlBefore | kSharp});
    }
    const int prev = GetPrevOnCurvePoint(node);
    if (prev >= 0 && prev + 1 == static_cast<int>(node)) {
      PointT c1, c2;
      GenControlPoints(m_pts[node - 1], m_pts[node], c1, c2);
      m_pts.insert(m_pts.begin() + static_cast<ptrdiff_t>(node), {c1, c2});
      m_types.insert(m_types.begin() + static_cast<ptrdiff_t>(node), {kControlAfter | kSharp, kControlBefore | kSharp});
      node += 2;
    }
    m_types[node] = WithKind(m_types[node], kind);
    const bool before = node > 0 && IsControl(m_types[node - 1]);
    const bool after = node + 1 < m_pts.size() && IsControl(m_types[node + 1]);
    if (before) m_types[node - 1] = WithKind(m_types[node - 1], kind);
    if (after) m_types[node + 1] = WithKind(m_types[node + 1], kind);
    if ((kind == kSmooth || kind == kSymmetric) && before && after) {
      const P n = m_pts[node], in = m_pts[node - 1], out = m_pts[node + 1];
      P dir = out - in;
      const double len = dir.Length();
      if (len > 0) {
        dir = dir * (1 / len);
        double lin = (n - in).Length(), lout = (out - n).Length();
        if (kind == kSymmetric) lin = lout = (lin + lout) / 2;
        m_pts[node - 1] = Make(n - dir * lin);
        m_pts[node + 1] = Make(n + dir * lout);
      }
    }
    if (kind == kSmart) UpdateSmartPoints();
    return static_cast<int>(node);
  }

  int RemoveOnCurvePoint(size_t node) {
    const size_t count = m_pts.size();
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
    if (m_pts.empty()) return -1;
    // A curve must start on a node: leftover controls at the start go too.
    while (!m_pts.empty() && !IsNode(0)) DeleteNodes(0, 1);
    while (!m_pts.empty() && !IsNode(m_pts.size() - 1)) DeleteNodes(m_pts.size() - 1, 1);
    if (m_pts.empty()) return -1;
    UpdateSmartPoints();
    const int next = first < m_pts.size() && IsNode(first) ? static_cast<int>(first) : GetNextOnCurvePoint(first);
    return next >= 0 ? next : GetPrevOnCurvePoint(m_pts.size());
  }

  void UpdateSmartPoints() {
    const size_t count = m_pts.size();
    for (size_t i = 0; i < count; ++i) {
      if (!IsNode(i) || (m_types[i] & kKindMask) != kSmart) continue;
      const int prev = GetPrevOnCurvePoint(i), next = GetNextOnCurvePoint(i);
      const P n = m_pts[i];
      // On a closed curve the end nodes see round the seam.
      P before = prev >= 0 ? P(m_pts[static_cast<size_t>(prev)]) : n;
      P after = next >= 0 ? P(m_pts[static_cast<size_t>(next)]) : n;
      if (m_closed && count > 2 && m_pts.front() == m_pts.back()) {
        if (prev < 0) {
          const int p = GetPrevOnCurvePoint(count - 1);
          if (p >= 0) before = m_pts[static_cast<size_t>(p)];
        }
        if (next < 0) {
          const int q = GetNextOnCurvePoint(0);
          if (q >= 0) after = m_pts[static_cast<size_t>(q)];
        }
      }
      P dir = after - before;
      const double len = dir.Length();
      if (len == 0) continue;
      dir = dir * (1 / len);
      if (i > 0 && IsControl(m_types[i - 1])) m_pts[i - 1] = Make(n - dir * ((n - before).Length() / 3));
      if (i + 1 < count && IsControl(m_types[i + 1])) m_pts[i + 1] = Make(n + dir * ((after - n).Length() / 3));
    }
  }

 private:
  static bool IsControl(uint16_t t) { return (t & O2DSegments::kRoleMask) != kNode; }
  void MoveNode(size_t i, P d) {
    m_pts[i] = Make(P(m_pts[i]) + d);
    const uint16_t before = i > 0 ? (m_types[i - 1] & O2DSegments::kRoleMask) : 0;
    const uint16_t after = i + 1 < m_pts.size() ? (m_types[i + 1] & O2DSegments::kRoleMask) : 0;
    if (before == kControlBefore) m_pts[i - 1] = Make(P(m_pts[i - 1]) + d);
    if (after == kControlAfter) m_pts[i + 1] = Make(P(m_pts[i + 1]) + d);
  }
  static uint16_t WithKind(uint16_t t, int kind) {
    return static_cast<uint16_t>((t & ~kKindMask) | (kind & kKindMask));
  }

  std::vector<PointT>& m_pts;
  std::vector<uint16_t>& m_types;
  bool m_closed;
};
