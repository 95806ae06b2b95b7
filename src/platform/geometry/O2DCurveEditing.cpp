// Node editing of O2DCurve, through the editor it shares with O2DDblCurve.
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DNodeEditor.h"

void O2DCurve::GenControlPoints(CPoint from, CPoint to, CPoint& c1, CPoint& c2) {
  O2DNodeEditor<CPoint>::GenControlPoints(from, to, c1, c2);
}

int O2DCurve::GetNextOnCurvePoint(size_t i) const { return O2DNodeEditor<CPoint>::NextNode(m_types, i); }

int O2DCurve::GetPrevOnCurvePoint(size_t i) const { return O2DNodeEditor<CPoint>::PrevNode(m_types, i); }

void O2DCurve::GetNeighbors(size_t node, size_t& first, size_t& last) const {
  const int prev = GetPrevOnCurvePoint(node), next = GetNextOnCurvePoint(node);
  first = prev >= 0 ? static_cast<size_t>(prev) : node;
  last = next >= 0 ? static_cast<size_t>(next) : node;
}

int O2DCurve::AppendNode(size_t segmentStart, double t) {
  return O2DNodeEditor<CPoint>(m_points, m_types, m_closed).AppendNode(segmentStart, t);
}

void O2DCurve::DeleteNodes(size_t first, size_t count) {
  O2DNodeEditor<CPoint>(m_points, m_types, m_closed).DeleteNodes(first, count);
}

int O2DCurve::ChangeOnCurveType(size_t node, int kind) {
  return O2DNodeEditor<CPoint>(m_points, m_types, m_closed).ChangeOnCurveType(node, kind);
}

int O2DCurve::RemoveOnCurvePoint(size_t node) {
  return O2DNodeEditor<CPoint>(m_points, m_types, m_closed).RemoveOnCurvePoint(node);
}

void O2DCurve::UpdateSmartPoints(bool) { O2DNodeEditor<CPoint>(m_points, m_types, m_closed).UpdateSmartPoints(); }

void O2DCurve::SetPoint(size_t i, CPoint p) { O2DNodeEditor<CPoint>(m_points, m_types, m_closed).SetPoint(i, p); }
