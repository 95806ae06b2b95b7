#pragma once
#include <cstddef>
#include <vector>

#include "platform/geometry/CRect.h"

class CArchive;
class CVariant;
class O2DLtBase;

// A growable array of integer points (document units).
class O2DArrayPoint {
 public:
  O2DArrayPoint() = default;
  O2DArrayPoint(const CPoint* points, size_t count) : m_points(points, points + count) {}

  size_t GetSize() const { return m_points.size(); }
  bool IsEmpty() const { return m_points.empty(); }
  const CPoint& GetAt(size_t i) const { return m_points[i]; }
  CPoint& operator[](size_t i) { return m_points[i]; }
  const CPoint& operator[](size_t i) const { return m_points[i]; }
  const CPoint* GetData() const { return m_points.data(); }
  CPoint* GetData() { return m_points.data(); }
  const std::vector<CPoint>& Points() const { return m_points; }
  std::vector<CPoint>& Points() { return m_points; }

  void SetAt(size_t i, CPoint p) { m_points[i] = p; }
  size_t Add(CPoint p) { m_points.push_back(p); return m_points.size() - 1; }
  void Append(const O2DArrayPoint& other) { m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end()); }
  void InsertAt(size_t i, CPoint p) { m_points.insert(m_points.begin() + static_cast<ptrdiff_t>(i), p); }
  void RemoveAt(size_t i, size_t count = 1);
  void RemoveAll() { m_points.clear(); }
  void SetSize(size_t n) { m_points.resize(n); }
  void Reserve(size_t n) { m_points.reserve(n); }

  // Appends the four corners clockwise on screen from the top left:
  // (left, top), (right, top), (right, bottom), (left, bottom).
  void AppendRect(const CRect& r);
  // The box from the smallest to the largest coordinates ((0,0,0,0) when empty).
  CRect GetBBox() const;
  // Index of the first point equal to p, or -1.
  int Find(CPoint p) const;
  // kind 0: by x, then y; kind 1: by y, then x.
  void Sort(int kind = 0);
  // Drops redundant points in place (see O2DGeometry::Clean); `indices`, when
  // given, receives for each kept point its index before cleaning.
  void Clean(int mode = -1, int param = 0, std::vector<int>* indices = nullptr);
  // Even-odd test of the closed polygon through the points; points on an
  // edge count as inside.
  bool IsPointInside(CPoint p) const;
  void Transform(const O2DLtBase& t);
  void Offset(int32_t dx, int32_t dy);

  // The archive record: the count, then x and y of each point.
  void Serialize(CArchive& ar);
  // The property-bag value: a point list. Reading answers false (and keeps
  // the points) when the value holds no point list.
  CVariant ToVariant() const;
  bool FromVariant(const CVariant& v);

  bool operator==(const O2DArrayPoint&) const = default;

 private:
  std::vector<CPoint> m_points;
};
