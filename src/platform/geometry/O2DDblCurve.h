#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DDblRect.h"

class CArchive;
class O2DLtBase;

// A curve with double-precision points (profiles over the unit square,
// clip paths in picture units): the same type words as O2DCurve.
class O2DDblCurve {
 public:
  O2DDblCurve() = default;
  // The integer curve's points as doubles.
  explicit O2DDblCurve(const O2DCurve& c);

  void ReInit();
  void StartCurve(O2DDblPoint p, uint16_t kind = O2DCurve::kSharp);
  void AddLine(O2DDblPoint p, uint16_t kind = O2DCurve::kSharp);
  void AddCubic(O2DDblPoint c1, O2DDblPoint c2, O2DDblPoint end, uint16_t kind = O2DCurve::kSharp);
  void AddClose();
  void SetIsClosed(bool closed) { m_closed = closed; }

  size_t GetPointCount() const { return m_points.size(); }
  bool IsEmpty() const { return m_points.empty(); }
  bool IsClosed() const { return m_closed; }
  O2DDblPoint GetPoint(size_t i) const { return m_points[i]; }
  // Moves point i: a node with its controls (and its closing twin), a
  // control of a smooth or symmetric node with its partner kept in line.
  void SetPoint(size_t i, O2DDblPoint p);
  uint16_t GetPointType(size_t i) const { return m_types[i]; }
  const std::vector<O2DDblPoint>& GetPoints() const { return m_points; }
  const std::vector<uint16_t>& GetTypes() const { return m_types; }

  // The tight box of the curve; an empty rectangle for no points.
  O2DDblRect GetBBox() const;
  void Transform(const O2DLtBase& t);
  // The curve in whole units, after the transform when one is given.
  O2DCurve GetAsCurve(const O2DLtBase* t = nullptr) const;

  // Node editing, as O2DCurve's (see there).
  int GetNextOnCurvePoint(size_t i) const;
  int GetPrevOnCurvePoint(size_t i) const;
  int AppendNode(size_t segmentStart, double t);
  void DeleteNodes(size_t first, size_t count);
  int ChangeOnCurveType(size_t node, int kind);
  int RemoveOnCurvePoint(size_t node);
  void UpdateSmartPoints();
  bool HitTest(O2DDblPoint p, double tolerance, int& index, double& t) const;

  template <class F>
  void ForEachSegment(F&& seg) const {
    O2DSegments::ForEach(m_points.data(), m_types.data(), m_points.size(), seg);
  }

  // The archive record: schema, closed flag, count, then x, y (doubles) and
  // the type word of each point.
  void Serialize(CArchive& ar);

  bool operator==(const O2DDblCurve&) const = default;

 private:
  std::vector<O2DDblPoint> m_points;
  std::vector<uint16_t> m_types;
  bool m_closed = false;
};
