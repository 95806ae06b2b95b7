#include "platform/geometry/O2DPolyCurve.h"

#include <algorithm>

#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DArchive.h"
#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DPolyPolygon.h"

bool O2DPolyCurve::HasPoints() const {
  return std::any_of(m_curves.begin(), m_curves.end(), [](const O2DCurve& c) { return !c.IsEmpty(); });
}

void O2DPolyCurve::AddCurves(const O2DPolyCurve& other) {
  m_curves.insert(m_curves.end(), other.m_curves.begin(), other.m_curves.end());
}

void O2DPolyCurve::AddCurves(const O2DPolyPolygon& polygons, bool closed) {
  for (size_t i = 0; i < polygons.GetPolygonCount(); ++i) {
    const size_t n = polygons.GetPointCount(i);
    if (n == 0) continue;
    const CPoint* p = polygons.GetPoints(i);
    O2DCurve& c = AddNew();
    c.StartCurve(p[0]);
    for (size_t k = 1; k < n; ++k) {
      if (p[k] != c.GetLastPoint()) c.AddLine(p[k]);
    }
    if (closed) c.AddClose();
  }
}

void O2DPolyCurve::AddRect(const CRect& r) { AddNew().SetRect(r); }

void O2DPolyCurve::AddRoundRect(const CRect& r, int32_t rx, int32_t ry) { AddNew().SetRoundRect(r, rx, ry); }

void O2DPolyCurve::AddEllipse(const CRect& r) { AddNew().SetEllipse(r); }

void O2DPolyCurve::RemoveAt(size_t i) {
  if (i < m_curves.size()) m_curves.erase(m_curves.begin() + static_cast<ptrdiff_t>(i));
}

bool O2DPolyCurve::IsClosed() const {
  bool any = false;
  for (const auto& c : m_curves) {
    if (c.IsEmpty()) continue;
    if (!c.IsClosed()) return false;
    any = true;
  }
  return any;
}

CRect O2DPolyCurve::GetBBox() const {
  O2DBoundsAccumulator acc;
  for (const auto& c : m_curves) {
    if (!c.IsEmpty()) acc.Add(c.GetBBox());
  }
  return acc.box;
}

void O2DPolyCurve::Reverse() {
  std::reverse(m_curves.begin(), m_curves.end());
  for (auto& c : m_curves) c.Reverse();
}

void O2DPolyCurve::Transform(const O2DLtBase& t) {
  for (auto& c : m_curves) c.Transform(t);
}

void O2DPolyCurve::Offset(int32_t dx, int32_t dy) {
  for (auto& c : m_curves) c.Offset(dx, dy);
}

void O2DPolyCurve::ExpandAdaptive(O2DPolyPolygon& out, double tolerance) const {
  for (const auto& c : m_curves) {
    if (!c.IsEmpty()) c.ExpandAdaptive(out, tolerance);
  }
}

void O2DPolyCurve::ExpandAdaptive(O2DArrayPoint& out, double tolerance) const {
  out.RemoveAll();
  O2DArrayPoint part;
  for (const auto& c : m_curves) {
    if (c.IsEmpty()) continue;
    c.ExpandAdaptive(part, tolerance);
    out.Append(part);
  }
}

void O2DPolyCurve::Serialize(CArchive& ar) {
  // Each record takes at least a schema, a flag or count, and a count.
  O2DArchive::Records(ar, m_curves, 6);
}

bool O2DPolyCurve::GetProperties(IClassProperty* node) const {
  if (!node) return false;
  for (const O2DCurve& c : m_curves) {
    if (!c.GetProperties(node->AddProperty(L"Curve"))) return false;
  }
  return true;
}

bool O2DPolyCurve::SetProperties(IClassProperty* node) {
  if (!node) return false;
  std::vector<O2DCurve> curves;
  for (IClassProperty* child : node->GetChildren(L"Curve")) {
    if (!curves.emplace_back().SetProperties(child)) return false;
  }
  m_curves.swap(curves);
  return true;
}
