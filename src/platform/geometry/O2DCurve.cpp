#include "platform/geometry/O2DCurve.h"
#include "platform/kernel/diagnostics/Diagnostics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DArchive.h"
#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyPolygon.h"

namespace {

// Appends the flattened curve to `out`, dropping points that repeat the last.
void Flatten(const O2DCurve& c, double tolerance, std::vector<CPoint>& out) {
  if (c.IsEmpty()) return;
  out.push_back(c.GetFirstPoint());
  auto add = [&out](O2DDblPoint p) {
    const CPoint q = O2DRoundPoint(p.x, p.y);
    if (q != out.back()) out.push_back(q);
  };
  c.ForEachSegment([&](size_t, const O2DBezCurve& b, bool isLine) {
    if (isLine) add(b.p[3]);
    else b.Flatten(tolerance, add);
  });
  if (c.IsClosed() && out.back() != c.GetFirstPoint()) out.push_back(c.GetFirstPoint());
}

}  // namespace

void O2DCurve::ReInit() {
  m_points.clear();
  m_types.clear();
  m_closed = false;
}

void O2DCurve::StartCurve(CPoint p, uint16_t kind) {
  ReInit();
  Push(p, kNode | kind);
}

void O2DCurve::AddLine(CPoint p, uint16_t kind) { Push(p, kNode | kind); }

void O2DCurve::AddCubic(CPoint c1, CPoint c2, CPoint end, uint16_t kind) {
  if (m_points.empty()) Push(c1, kNode | kSharp);  // no start given: the curve starts at its first control
  Push(c1, kControlAfter | kind);
  Push(c2, kControlBefore | kind);
  Push(end, kNode | kind);
}

void O2DCurve::AddClose() {
  if (m_points.empty()) return;
  if (m_points.back() != m_points.front()) Push(m_points.front(), m_types.front());
  m_closed = true;
}

void O2DCurve::LineToIfNeeded(CPoint p) {
  if (m_points.empty()) Push(p, kNode | kSharp);
  else if (m_points.back() != p) Push(p, kNode | kSharp);
}

void O2DCurve::AppendEllipse(int32_t rx, int32_t ry, OCAngle start, OCAngle sweep, int32_t cx, int32_t cy,
                             bool close) {
  const int32_t sw = std::clamp(sweep.hundredths, -36000, 36000);
  const double a0 = start.Radians();
  const double total = sw * (std::numbers::pi / 18000.0);
  auto at = [&](double a) { return O2DDblPoint(cx + rx * std::cos(a), cy + ry * std::sin(a)); };
  auto dir = [&](double a) { return O2DDblPoint(-rx * std::sin(a), ry * std::cos(a)); };
  const O2DDblPoint first = at(a0);
  LineToIfNeeded(first.Round());
  const int parts = std::max(1, static_cast<int>(std::ceil(std::abs(sw) / 9000.0)));
  const double step = total / parts;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < parts; ++i) {
    const double s = a0 + i * step, e = (i + 1 == parts) ? a0 + total : s + step;
    const O2DDblPoint ps = at(s), pe = at(e);
    // A whole ellipse ends exactly where it started.
    const CPoint end = (std::abs(sw) == 36000 && i + 1 == parts) ? first.Round() : pe.Round();
    AddCubic((ps + dir(s) * k).Round(), (pe - dir(e) * k).Round(), end, kSmooth);
  }
  if (close) AddClose();
}

void O2DCurve::SetRect(const CRect& r) {
  StartCurve({r.left, r.top});
  AddLine({r.right, r.top});
  AddLine({r.right, r.bottom});
  AddLine({r.left, r.bottom});
  AddClose();
}

void O2DCurve::SetRoundRect(const CRect& r, int32_t rx, int32_t ry) {
  const CRect n = r.Normalized();
  rx = std::clamp(rx, 0, n.Width() / 2);
  ry = std::clamp(ry, 0, n.Height() / 2);
  if (rx == 0 || ry == 0) {
    SetRect(n);
    return;
  }
  ReInit();
  // Clockwise on screen from the end of the top left corner.
  StartCurve({n.left + rx, n.top});
  AppendEllipse(rx, ry, OCAngle(27000), OCAngle(9000), n.right - rx, n.top + ry, false);
  AppendEllipse(rx, ry, OCAngle(0), OCAngle(9000), n.right - rx, n.bottom - ry, false);
  AppendEllipse(rx, ry, OCAngle(9000), OCAngle(9000), n.left + rx, n.bottom - ry, false);
  AppendEllipse(rx, ry, OCAngle(18000), OCAngle(9000), n.left + rx, n.top + ry, false);
  AddClose();
}

void O2DCurve::SetEllipse(const CRect& r) {
  const CRect n = r.Normalized();
  ReInit();
  const CPoint c = n.CenterPoint();
  AppendEllipse(n.Width() / 2, n.Height() / 2, OCAngle(0), OCAngle(36000), c.x, c.y, true);
}

void O2DCurve::AddCurve(const O2DCurve& other, int seam) {
  if (other.IsEmpty()) return;
  if (m_points.empty()) {
    m_points = other.m_points;
    m_types = other.m_types;
    return;
  }
  size_t from = 0;
  if (seam == 1 || other.m_points.front() == m_points.back()) from = 1;
  m_points.insert(m_points.end(), other.m_points.begin() + static_cast<ptrdiff_t>(from), other.m_points.end());
  m_types.insert(m_types.end(), other.m_types.begin() + static_cast<ptrdiff_t>(from), other.m_types.end());
}

int O2DCurve::GetPointMoveType(size_t node) const {
  if (node >= m_points.size()) return 0;
  const bool before = node > 0 && !IsNode(node - 1);
  const bool after = node + 1 < m_points.size() && !IsNode(node + 1);
  if (!before && !after) return 0;
  return m_types[node] & kKindMask;
}

size_t O2DCurve::GetSegmentCount() const {
  size_t n = 0;
  ForEachSegment([&n](size_t, const O2DBezCurve&, bool) { ++n; });
  return n;
}

void O2DCurve::SetData(std::vector<CPoint> points, std::vector<uint16_t> types, bool closed) {
  VT_CONTRACT(types.size() == points.size());
  types.resize(points.size(), kNode | kSharp);
  m_points = std::move(points);
  m_types = std::move(types);
  m_closed = closed;
}

void O2DCurve::Reverse() {
  std::reverse(m_points.begin(), m_points.end());
  std::reverse(m_types.begin(), m_types.end());
  for (auto& t : m_types) {
    const uint16_t role = t & kRoleMask;
    if (role == kControlAfter) t = (t & ~kRoleMask) | kControlBefore;
    else if (role == kControlBefore) t = (t & ~kRoleMask) | kControlAfter;
  }
}

void O2DCurve::Transform(const O2DLtBase& t) { t.ApplyTo(m_points.data(), m_points.size()); }

void O2DCurve::Offset(int32_t dx, int32_t dy) {
  // Through the transform, which saturates at the edges of the range.
  O2DLtTranslate(dx, dy).ApplyTo(m_points.data(), m_points.size());
}

CRect O2DCurve::GetBBox() const {
  double x0, y0, x1, y1;
  if (!O2DSegments::Bounds(m_points.data(), m_types.data(), m_points.size(), x0, y0, x1, y1)) return {};
  return CRect(O2DRoundCoord(std::floor(x0)), O2DRoundCoord(std::floor(y0)), O2DRoundCoord(std::ceil(x1)),
               O2DRoundCoord(std::ceil(y1)));
}

void O2DCurve::ExpandAdaptive(O2DArrayPoint& out, double tolerance) const {
  out.RemoveAll();
  Flatten(*this, tolerance, out.Points());
}

void O2DCurve::ExpandAdaptive(O2DPolyPolygon& out, double tolerance) const {
  Flatten(*this, tolerance, out.BeginPolygon());
  out.EndPolygon();
}

bool O2DCurve::HitTest(CPoint p, double tolerance, int& index, double& t) const {
  return O2DSegments::HitTest(m_points.data(), m_types.data(), m_points.size(), O2DDblPoint(p),
                              std::max(tolerance, 0.0), index, t);
}

void O2DCurve::Serialize(CArchive& ar) {
  O2DArchive::Schema(ar, 1);
  if (ar.IsStoring()) {
    ar << m_closed;
    O2DArchive::Points(ar, m_points);
    for (uint16_t t : m_types) ar << t;
    return;
  }
  bool closed = false;
  std::vector<CPoint> points;
  ar >> closed;
  O2DArchive::Points(ar, points);
  std::vector<uint16_t> types(points.size());
  for (uint16_t& t : types) ar >> t;
  SetData(std::move(points), std::move(types), closed);
}

bool O2DCurve::GetProperties(IClassProperty* node) const {
  if (!node) return false;
  node->AddAttribute(L"Closed", CVariant(m_closed));
  node->AddAttribute(L"Points", O2DArrayPoint(m_points.data(), m_points.size()).ToVariant());
  std::string types(m_types.size() * 2, '\0');
  for (size_t i = 0; i < m_types.size(); ++i) {
    types[2 * i] = static_cast<char>(m_types[i] & 0xFF);
    types[2 * i + 1] = static_cast<char>(m_types[i] >> 8);
  }
  node->AddAttribute(L"Types", CVariant::FromBytes(std::move(types)));
  return true;
}

bool O2DCurve::SetProperties(IClassProperty* node) {
  if (!node) return false;
  CVariant closed, points, types;
  O2DArrayPoint pts;
  // A curve without points is written with an empty list; no list at all is damage.
  if (!node->GetAttribute(L"Points", points) || !pts.FromVariant(points)) return false;
  const std::string* bytes = node->GetAttribute(L"Types", types) ? types.GetBytes() : nullptr;
  if (!bytes || bytes->size() != pts.GetSize() * 2) return false;
  std::vector<uint16_t> t(pts.GetSize());
  for (size_t i = 0; i < t.size(); ++i) {
    t[i] = static_cast<uint16_t>(static_cast<uint8_t>((*bytes)[2 * i]) | (static_cast<uint8_t>((*bytes)[2 * i + 1]) << 8));
  }
  const bool isClosed = node->GetAttribute(L"Closed", closed) && closed.ToBool();
  SetData(std::move(pts.Points()), std::move(t), isClosed);
  return true;
}
