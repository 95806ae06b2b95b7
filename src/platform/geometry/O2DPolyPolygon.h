#pragma once
#include <cstddef>
#include <vector>

#include "platform/geometry/CRect.h"

class CArchive;
class O2DArrayPoint;
class O2DLtBase;

// A set of polygons (contours) of integer points, kept in one flat array.
// Each contour is read as closed by the region tests; AddClose also repeats
// the first point so that drawing it as a polyline closes it.
class O2DPolyPolygon {
 public:
  O2DPolyPolygon() = default;

  size_t GetPolygonCount() const { return m_counts.size(); }
  bool IsEmpty() const { return m_points.empty(); }
  size_t GetTotalPointCount() const { return m_points.size(); }
  size_t GetPointCount(size_t polygon) const { return m_counts[polygon]; }
  const CPoint* GetPoints(size_t polygon) const { return m_points.data() + m_starts[polygon]; }
  // All points and the point count of each contour, as drawing calls take them.
  const std::vector<CPoint>& GetAllPoints() const { return m_points; }
  const std::vector<size_t>& GetCounts() const { return m_counts; }

  void RemoveAll();
  // Starts a new, empty contour; AddPoint without one starts it implicitly.
  void StartPolygon();
  void AddPoint(CPoint p);
  // Closes the current contour by repeating its first point when needed.
  void AddClose();
  void AddPolygon(const CPoint* points, size_t count);
  // Appending a contour in place: push its points onto the array that
  // BeginPolygon answers, then call EndPolygon.
  std::vector<CPoint>& BeginPolygon();
  void EndPolygon();
  void AddPolygon(const O2DArrayPoint& points);
  void Append(const O2DPolyPolygon& other);
  void Reserve(size_t points) { m_points.reserve(points); }

  CRect GetBBox() const;
  void Transform(const O2DLtBase& t);
  void Offset(int32_t dx, int32_t dy);

  // fillMode: O2DGeometry::kAlternate (even-odd) or kWinding (non-zero).
  bool IsPointInside(CPoint p, int fillMode) const;
  // For each contour: +1 when it runs clockwise on screen, -1 when
  // anticlockwise, 0 without area; and how many other contours enclose it.
  void GetDirectionsAndDepths(std::vector<int>& directions, std::vector<int>& depths) const;

  // The archive record: schema, the contour count, then each contour's points.
  void Serialize(CArchive& ar);

  bool operator==(const O2DPolyPolygon&) const = default;

 private:
  std::vector<CPoint> m_points;
  std::vector<size_t> m_starts;
  std::vector<size_t> m_counts;
  bool m_open = false;  // a contour has been started and takes further points
};
