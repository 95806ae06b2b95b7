#pragma once
#include <cstddef>
#include <vector>

#include "platform/geometry/O2DCurve.h"

class CArchive;
class IClassProperty;
class O2DArrayPoint;
class O2DLtBase;
class O2DPolyPolygon;

// An ordered list of sub-curves.
class O2DPolyCurve {
 public:
  O2DPolyCurve() = default;

  size_t GetSize() const { return m_curves.size(); }
  bool IsEmpty() const { return m_curves.empty(); }
  // True when some sub-curve has a point.
  bool HasPoints() const;
  O2DCurve& GetAt(size_t i) { return m_curves[i]; }
  const O2DCurve& GetAt(size_t i) const { return m_curves[i]; }
  O2DCurve& operator[](size_t i) { return m_curves[i]; }
  const O2DCurve& operator[](size_t i) const { return m_curves[i]; }
  auto begin() const { return m_curves.begin(); }
  auto end() const { return m_curves.end(); }

  O2DCurve& Add(const O2DCurve& c) { m_curves.push_back(c); return m_curves.back(); }
  O2DCurve& Add(O2DCurve&& c) { m_curves.push_back(std::move(c)); return m_curves.back(); }
  O2DCurve& AddNew() { m_curves.emplace_back(); return m_curves.back(); }
  // Appends copies of every sub-curve of another poly-curve.
  void AddCurves(const O2DPolyCurve& other);
  // Appends every contour as a closed sub-curve of straight segments.
  void AddCurves(const O2DPolyPolygon& polygons, bool closed = true);
  void AddRect(const CRect& r);
  void AddRoundRect(const CRect& r, int32_t rx, int32_t ry);
  void AddEllipse(const CRect& r);
  void RemoveAt(size_t i);
  void DeleteAll() { m_curves.clear(); }

  // True when there is a sub-curve with points and every such one is closed.
  bool IsClosed() const;
  CRect GetBBox() const;
  void Reverse();
  void Transform(const O2DLtBase& t);
  void Offset(int32_t dx, int32_t dy);

  // Adds one contour per sub-curve with points to `out` (see O2DCurve::ExpandAdaptive).
  void ExpandAdaptive(O2DPolyPolygon& out, double tolerance) const;
  // Every sub-curve's points in one array (for callers that take a point list).
  void ExpandAdaptive(O2DArrayPoint& out, double tolerance) const;

  // The archive record: schema, the sub-curve count, then each sub-curve's record.
  void Serialize(CArchive& ar);
  // The property form: one child "Curve" per sub-curve, in order. Reading
  // fails (leaving this unchanged) when any sub-curve fails.
  bool GetProperties(IClassProperty* node) const;
  bool SetProperties(IClassProperty* node);

  bool operator==(const O2DPolyCurve&) const = default;

 private:
  std::vector<O2DCurve> m_curves;
};
