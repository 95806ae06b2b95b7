#include "platform/geometry/O2DPolyPolygon.h"

#include "platform/classlib/CArchive.h"
#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DArchive.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DLtTranslate.h"

void O2DPolyPolygon::RemoveAll() {
  m_points.clear();
  m_starts.clear();
  m_counts.clear();
  m_open = false;
}

void O2DPolyPolygon::StartPolygon() {
  m_starts.push_back(m_points.size());
  m_counts.push_back(0);
  m_open = true;
}

void O2DPolyPolygon::AddPoint(CPoint p) {
  if (!m_open) StartPolygon();
  m_points.push_back(p);
  ++m_counts.back();
}

void O2DPolyPolygon::AddClose() {
  if (!m_open || m_counts.back() == 0) return;
  const CPoint first = m_points[m_starts.back()];
  if (m_points.back() != first) AddPoint(first);
  m_open = false;
}

void O2DPolyPolygon::AddPolygon(const CPoint* points, size_t count) {
  m_starts.push_back(m_points.size());
  m_counts.push_back(count);
  m_points.insert(m_points.end(), points, points + count);
  m_open = false;
}

std::vector<CPoint>& O2DPolyPolygon::BeginPolygon() {
  m_starts.push_back(m_points.size());
  m_counts.push_back(0);
  m_open = false;
  return m_points;
}

void O2DPolyPolygon::EndPolygon() { m_counts.back() = m_points.size() - m_starts.back(); }

void O2DPolyPolygon::AddPolygon(const O2DArrayPoint& points) { AddPolygon(points.GetData(), points.GetSize()); }

void O2DPolyPolygon::Append(const O2DPolyPolygon& other) {
  for (size_t i = 0; i < other.GetPolygonCount(); ++i) AddPolygon(other.GetPoints(i), other.GetPointCount(i));
}

CRect O2DPolyPolygon::GetBBox() const { return O2DGeometry::GetBBox(m_points.data(), m_points.size()); }

void O2DPolyPolygon::Transform(const O2DLtBase& t) { t.ApplyTo(m_points.data(), m_points.size()); }

void O2DPolyPolygon::Offset(int32_t dx, int32_t dy) {
  // Through the transform, which saturates at the edges of the range.
  O2DLtTranslate(dx, dy).ApplyTo(m_points.data(), m_points.size());
}

bool O2DPolyPolygon::IsPointInside(CPoint p, int fillMode) const {
  return O2DGeometry::IsPointInRegion(*this, p, fillMode);
}

void O2DPolyPolygon::GetDirectionsAndDepths(std::vector<int>& directions, std::vector<int>& depths) const {
  const size_t n = GetPolygonCount();
  directions.assign(n, 0);
  depths.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const double area = O2DGeometry::SignedArea(GetPoints(i), GetPointCount(i));
    directions[i] = area > 0 ? 1 : area < 0 ? -1 : 0;
  }
  for (size_t i = 0; i < n; ++i) {
    if (GetPointCount(i) == 0) continue;
    const CPoint probe = GetPoints(i)[0];
    for (size_t j = 0; j < n; ++j) {
      if (j != i && GetPointCount(j) > 2 &&
          O2DGeometry::IsPointInPolygon(GetPoints(j), GetPointCount(j), probe, O2DGeometry::kAlternate)) {
        ++depths[i];
      }
    }
  }
}

void O2DPolyPolygon::Serialize(CArchive& ar) {
  O2DArchive::Schema(ar, 1);
  if (ar.IsStoring()) {
    ar.WriteCount(m_counts.size());
    std::vector<CPoint> contour;
    for (size_t i = 0; i < m_counts.size(); ++i) {
      contour.assign(GetPoints(i), GetPoints(i) + m_counts[i]);
      O2DArchive::Points(ar, contour);
    }
    return;
  }
  const uint64_t n = ar.ReadCount(1);
  O2DPolyPolygon loaded;
  std::vector<CPoint> contour;
  for (uint64_t i = 0; i < n; ++i) {
    O2DArchive::Points(ar, contour);
    loaded.AddPolygon(contour.data(), contour.size());
  }
  *this = std::move(loaded);
}
