#include "platform/geometry/O2DDblCurve.h"

#include "platform/classlib/CArchive.h"
#include "platform/geometry/O2DArchive.h"
#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DNodeEditor.h"

O2DDblCurve::O2DDblCurve(const O2DCurve& c) : m_types(c.GetTypes()), m_closed(c.IsClosed()) {
  m_points.assign(c.GetPoints().begin(), c.GetPoints().end());
}

void O2DDblCurve::ReInit() {
  m_points.clear();
  m_types.clear();
  m_closed = false;
}

void O2DDblCurve::StartCurve(O2DDblPoint p, uint16_t kind) {
  ReInit();
  m_points.push_back(p);
  m_types.push_back(O2DCurve::kNode | kind);
}

void O2DDblCurve::AddLine(O2DDblPoint p, uint16_t kind) {
  m_points.push_back(p);
  m_types.push_back(O2DCurve::kNode | kind);
}

void O2DDblCurve::AddCubic(O2DDblPoint c1, O2DDblPoint c2, O2DDblPoint end, uint16_t kind) {
  if (m_points.empty()) AddLine(c1);
  m_points.insert(m_points.end(), {c1, c2, end});
  m_types.insert(m_types.end(), {static_cast<uint16_t>(O2DCurve::kControlAfter | kind),
                                 static_cast<uint16_t>(O2DCurve::kControlBefore | kind),
                                 static_cast<uint16_t>(O2DCurve::kNode | kind)});
}

void O2DDblCurve::AddClose() {
  if (m_points.empty()) return;
  if (!(m_points.back() == m_points.front())) {
    m_points.push_back(m_points.front());
    m_types.push_back(m_types.front());
  }
  m_closed = true;
}

O2DDblRect O2DDblCurve::GetBBox() const {
  double x0, y0, x1, y1;
  if (!O2DSegments::Bounds(m_points.data(), m_types.data(), m_points.size(), x0, y0, x1, y1)) return {};
  return {x0, y0, x1, y1};
}

void O2DDblCurve::Transform(const O2DLtBase& t) {
  for (auto& p : m_points) t.ApplyTo(p);
}

O2DCurve O2DDblCurve::GetAsCurve(const O2DLtBase* t) const {
  std::vector<CPoint> pts(m_points.size());
  for (size_t i = 0; i < m_points.size(); ++i) {
    O2DDblPoint p = m_points[i];
    if (t) t->ApplyTo(p);
    pts[i] = O2DRoundPoint(p.x, p.y);
  }
  O2DCurve c;
  c.SetData(std::move(pts), m_types, m_closed);
  return c;
}

void O2DDblCurve::Serialize(CArchive& ar) {
  O2DArchive::Schema(ar, 1);
  if (ar.IsStoring()) {
    ar << m_closed;
    ar.WriteCount(m_points.size());
    for (size_t i = 0; i < m_points.size(); ++i) ar << m_points[i].x << m_points[i].y << m_types[i];
    return;
  }
  bool closed = false;
  ar >> closed;
  const uint64_t n = ar.ReadCount(2 * sizeof(double) + sizeof(uint16_t));
  std::vector<O2DDblPoint> pts(static_cast<size_t>(n));
  std::vector<uint16_t> types(static_cast<size_t>(n));
  for (size_t i = 0; i < pts.size(); ++i) ar >> pts[i].x >> pts[i].y >> types[i];
  m_points.swap(pts);
  m_types.swap(types);
  m_closed = closed;
}

int O2DDblCurve::GetNextOnCurvePoint(size_t i) const { return O2DNodeEditor<O2DDblPoint>::NextNode(m_types, i); }

int O2DDblCurve::GetPrevOnCurvePoint(size_t i) const { return O2DNodeEditor<O2DDblPoint>::PrevNode(m_types, i); }

int O2DDblCurve::AppendNode(size_t segmentStart, double t) {
  return O2DNodeEditor<O2DDblPoint>(m_points, m_types, m_closed).AppendNode(segmentStart, t);
}

void O2DDblCurve::DeleteNodes(size_t first, size_t count) {
  O2DNodeEditor<O2DDblPoint>(m_points, m_types, m_closed).DeleteNodes(first, count);
}

int O2DDblCurve::ChangeOnCurveType(size_t node, int kind) {
  return O2DNodeEditor<O2DDblPoint>(m_points, m_types, m_closed).ChangeOnCurveType(node, kind);
}

int O2DDblCurve::RemoveOnCurvePoint(size_t node) {
  return O2DNodeEditor<O2DDblPoint>(m_points, m_types, m_closed).RemoveOnCurvePoint(node);
}

void O2DDblCurve::UpdateSmartPoints() { O2DNodeEditor<O2DDblPoint>(m_points, m_types, m_closed).UpdateSmartPoints(); }

bool O2DDblCurve::HitTest(O2DDblPoint p, double tolerance, int& index, double& t) const {
  return O2DSegments::HitTest(m_points.data(), m_types.data(), m_points.size(), p, tolerance, index, t);
}

void O2DDblCurve::SetPoint(size_t i, O2DDblPoint p) {
  O2DNodeEditor<O2DDblPoint>(m_points, m_types, m_closed).SetPoint(i, p);
}
