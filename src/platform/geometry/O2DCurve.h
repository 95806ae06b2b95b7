#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DBezCurve.h"
#include "platform/geometry/O2DSegments.h"
#include "platform/geometry/OCAngle.h"

class CArchive;
class IClassProperty;
class O2DArrayPoint;
class O2DLtBase;
class O2DPolyPolygon;

// One sub-curve: integer points with a parallel array of 16-bit type words,
// and a closed flag. Type word: (type & 0x70) gives the role (node, control
// after its node, control before its node, control shared by both), (type & 7)
// the node kind (sharp, smooth, symmetric, smart). A segment starting at node i
// is straight when point i+1 is a node and cubic when points i+1 and i+2 are
// controls and i+3 the next node; a single shared control makes a quadratic.
// A closed curve stores its closing node twice: the last point equals the first.
class O2DCurve {
 public:
  enum : uint16_t {
    kRoleMask = O2DSegments::kRoleMask,
    kNode = O2DSegments::kNode,
    kControlAfter = O2DSegments::kControlAfter,
    kControlBefore = O2DSegments::kControlBefore,
    kControlBoth = O2DSegments::kControlBoth,
    kKindMask = O2DSegments::kKindMask,
    kSharp = O2DSegments::kSharp,
    kSmooth = O2DSegments::kSmooth,
    kSymmetric = O2DSegments::kSymmetric,
    kSmart = O2DSegments::kSmart,
  };

  O2DCurve() = default;

  // Building.
  void ReInit();
  void StartCurve(CPoint p, uint16_t kind = kSharp);
  void AddLine(CPoint p, uint16_t kind = kSharp);
  void AddCubic(CPoint c1, CPoint c2, CPoint end, uint16_t kind = kSharp);
  // Joins the last point to the first with a straight segment when they
  // differ, and marks the curve closed.
  void AddClose();
  void SetIsClosed(bool closed) { m_closed = closed; }
  // An elliptical arc of radii (rx, ry) round (cx, cy), from `start` turning
  // by `sweep` (positive sweeps turn from +x towards +y, clockwise on screen;
  // 36000 or more makes a whole ellipse). On an empty curve the arc starts
  // it; otherwise a straight segment leads to the arc's start when needed.
  void AppendEllipse(int32_t rx, int32_t ry, OCAngle start, OCAngle sweep, int32_t cx, int32_t cy, bool close);
  // Replace the curve by a closed rectangle (clockwise on screen from the
  // top left), or a rectangle with rounded corners of radii rx, ry.
  void SetRect(const CRect& r);
  void SetRoundRect(const CRect& r, int32_t rx, int32_t ry);
  void SetEllipse(const CRect& r);
  // Appends another curve. seam 0: its first point is joined by a straight
  // segment (a repeated point is dropped). seam 1: its first point is merged
  // into this curve's last point, so the two meet without an extra segment.
  void AddCurve(const O2DCurve& other, int seam = 0);

  // Access.
  size_t GetPointCount() const { return m_points.size(); }
  bool IsEmpty() const { return m_points.empty(); }
  CPoint GetPoint(size_t i) const { return m_points[i]; }
  uint16_t GetPointType(size_t i) const { return m_types[i]; }
  // Moves point i: a node with its controls (and its closing twin), a
  // control of a smooth or symmetric node with its partner kept in line.
  void SetPoint(size_t i, CPoint p);
  void SetPointType(size_t i, uint16_t t) { m_types[i] = t; }
  CPoint GetFirstPoint() const { return m_points.front(); }
  CPoint GetLastPoint() const { return m_points.back(); }
  const std::vector<CPoint>& GetPoints() const { return m_points; }
  const std::vector<uint16_t>& GetTypes() const { return m_types; }
  bool IsClosed() const { return m_closed; }
  bool IsNode(size_t i) const { return (m_types[i] & kRoleMask) == kNode; }
  // 0 when the node has no control point on either side, else its kind.
  int GetPointMoveType(size_t node) const;
  size_t GetSegmentCount() const;

  // Replaces the points and types wholesale (the arrays must be parallel).
  void SetData(std::vector<CPoint> points, std::vector<uint16_t> types, bool closed);

  // Editing.
  void Reverse();
  void Transform(const O2DLtBase& t);
  void Offset(int32_t dx, int32_t dy);

  // The tight box of the curve itself (control points outside it do not
  // count); (0,0,0,0) when empty.
  CRect GetBBox() const;
  // Flattens into a polyline that stays within `tolerance` units of the
  // curve. The array form replaces the array's contents; the poly-polygon
  // form adds one contour (closed curves end on their first point).
  void ExpandAdaptive(O2DArrayPoint& out, double tolerance) const;
  void ExpandAdaptive(O2DPolyPolygon& out, double tolerance) const;

  // Finds the first segment passing within `tolerance` of p: its starting
  // point index and the parameter t (0..1) of the nearest point on it.
  bool HitTest(CPoint p, double tolerance, int& index, double& t) const;

  // Editing by nodes. Node indices are point indices of nodes.
  // Two controls that make a straight segment into an (as yet straight) cubic.
  static void GenControlPoints(CPoint from, CPoint to, CPoint& c1, CPoint& c2);
  // The next or previous node after/before point i, or -1.
  int GetNextOnCurvePoint(size_t i) const;
  int GetPrevOnCurvePoint(size_t i) const;
  // The points of the segments that touch the node: from the node before it
  // to the node after it (the node itself where there is none).
  void GetNeighbors(size_t node, size_t& first, size_t& last) const;
  // Splits the segment starting at node `segmentStart` at t (0..1) without
  // changing its shape; answers the new node's index (-1 when there is no
  // such segment).
  int AppendNode(size_t segmentStart, double t);
  // Removes `count` raw points from `first`.
  void DeleteNodes(size_t first, size_t count);
  // Gives the node a kind (1 sharp, 2 smooth, 3 symmetric, 4 smart). Its
  // straight neighbouring segments get controls first, so every kind has
  // handles to act on; smooth lines the two controls up, symmetric also
  // evens their lengths, smart computes them. Answers the node's new index
  // (-1 for a point that is not a node).
  int ChangeOnCurveType(size_t node, int kind);
  // Removes a node with the controls that belonged to it: the control before
  // it, the control after it (both controls of the first segment when it is
  // the first node, of the last segment when it is the last), at most three
  // points. The neighbouring segments join. Answers the node to select next
  // (the following node, else the one before), or -1 when none is left.
  int RemoveOnCurvePoint(size_t node);
  // Recomputes the controls of smart nodes from their neighbouring nodes.
  void UpdateSmartPoints(bool all = true);

  // Calls seg(startIndex, bezier, isLine) for every segment in order; lines
  // come as a Bezier with its controls on the ends.
  template <class F>
  void ForEachSegment(F&& seg) const;

  // The archive record: schema, closed flag, the points, then their type words.
  void Serialize(CArchive& ar);
  // The property form: "Closed", "Points" (a point array) and "Types" (the
  // type words as little-endian bytes). Reading refuses a node whose arrays
  // do not match and then leaves the curve as it was.
  bool GetProperties(IClassProperty* node) const;
  bool SetProperties(IClassProperty* node);

  bool operator==(const O2DCurve& o) const {
    return m_closed == o.m_closed && m_points == o.m_points && m_types == o.m_types;
  }

 private:
  void Push(CPoint p, uint16_t type) {
    m_points.push_back(p);
    m_types.push_back(type);
  }
  void LineToIfNeeded(CPoint p);

  std::vector<CPoint> m_points;
  std::vector<uint16_t> m_types;
  bool m_closed = false;
};

template <class F>
void O2DCurve::ForEachSegment(F&& seg) const {
  O2DSegments::ForEach(m_points.data(), m_types.data(), m_points.size(), seg);
}
