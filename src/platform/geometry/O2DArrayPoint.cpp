#include "platform/geometry/O2DArrayPoint.h"

#include <algorithm>

#include "platform/classlib/CArchive.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DArchive.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/kernel/CVariant.h"

void O2DArrayPoint::RemoveAt(size_t i, size_t count) {
  if (i >= m_points.size()) return;
  count = std::min(count, m_points.size() - i);
  m_points.erase(m_points.begin() + static_cast<ptrdiff_t>(i), m_points.begin() + static_cast<ptrdiff_t>(i + count));
}

void O2DArrayPoint::AppendRect(const CRect& r) {
  m_points.push_back({r.left, r.top});
  m_points.push_back({r.right, r.top});
  m_points.push_back({r.right, r.bottom});
  m_points.push_back({r.left, r.bottom});
}

CRect O2DArrayPoint::GetBBox() const { return O2DGeometry::GetBBox(m_points.data(), m_points.size()); }

int O2DArrayPoint::Find(CPoint p) const {
  auto it = std::find(m_points.begin(), m_points.end(), p);
  return it == m_points.end() ? -1 : static_cast<int>(it - m_points.begin());
}

void O2DArrayPoint::Sort(int kind) {
  if (kind == 1) {
    std::sort(m_points.begin(), m_points.end(), [](CPoint a, CPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  } else {
    std::sort(m_points.begin(), m_points.end(), [](CPoint a, CPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  }
}

void O2DArrayPoint::Clean(int mode, int param, std::vector<int>* indices) {
  const int n = O2DGeometry::Clean(m_points.data(), m_points.data(), static_cast<int>(m_points.size()), mode, param,
                                   indices);
  m_points.resize(static_cast<size_t>(n));
}

bool O2DArrayPoint::IsPointInside(CPoint p) const {
  return O2DGeometry::IsPointInPolygon(m_points.data(), m_points.size(), p, O2DGeometry::kAlternate);
}

void O2DArrayPoint::Transform(const O2DLtBase& t) { t.ApplyTo(m_points.data(), m_points.size()); }

void O2DArrayPoint::Offset(int32_t dx, int32_t dy) {
  // Through the transform, which saturates at the edges of the range.
  O2DLtTranslate(dx, dy).ApplyTo(m_points.data(), m_points.size());
}

void O2DArrayPoint::Serialize(CArchive& ar) { O2DArchive::Points(ar, m_points); }

CVariant O2DArrayPoint::ToVariant() const {
  std::vector<CVariantPoint> pts(m_points.size());
  for (size_t i = 0; i < m_points.size(); ++i) pts[i] = {m_points[i].x, m_points[i].y};
  return CVariant(std::move(pts));
}

bool O2DArrayPoint::FromVariant(const CVariant& v) {
  std::vector<CVariantPoint> pts;
  if (v.GetArray(pts) < 0) return false;
  m_points.resize(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) m_points[i] = {pts[i].x, pts[i].y};
  return true;
}
