#pragma once
#include <cstddef>
#include <vector>

#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblPoint.h"

class O2DCurve;
class O2DPolyPolygon;

// Measures and region tests on integer geometry. Products of coordinates are
// taken in 128-bit integers, so the tests stay exact over the whole 32-bit range.
class O2DGeometry {
 public:
  // Polygon fill rules, as the "PolyFillMode" property stores them.
  enum FillMode { kAlternate = 1, kWinding = 2 };

  static double CalcDist(CPoint a, CPoint b);
  static double CalcDist(O2DDblPoint a, O2DDblPoint b) { return (b - a).Length(); }
  // Distance of p from the infinite line through a and b (from a when a == b).
  static double CalcDistLinePt(CPoint a, CPoint b, CPoint p);
  // Distance of p from the segment ab.
  static double CalcDistSegmentPt(CPoint a, CPoint b, CPoint p);
  // The angle in hundredths of a degree, 0 to below 36000, turning clockwise
  // on screen from the direction (from - vertex) to the direction (to - vertex).
  static double CalcAngle(CPoint vertex, CPoint from, CPoint to);

  static CRect GetBBox(const CPoint* points, size_t count);
  // The shoelace area; positive when the polygon runs clockwise on screen
  // (y down).
  static double SignedArea(const CPoint* points, size_t count);
  // -1 for an anticlockwise polygon on screen, 1 for clockwise, 0 without area.
  static int Direction(const CPoint* points, size_t count);

  // Region tests read every polygon as closed; a point on an edge is inside.
  static bool IsPointInPolygon(const CPoint* points, size_t count, CPoint p, int fillMode);
  static bool IsPointInRegion(const O2DPolyPolygon& region, CPoint p, int fillMode = kAlternate);
  // True when p lies within `tolerance` of an edge. Open contours (closed
  // false) have no edge from their last point back to their first.
  static bool IsPointNearPolyline(const CPoint* points, size_t count, CPoint p, double tolerance, bool closed);
  static bool IsPointNearRegion(const O2DPolyPolygon& region, CPoint p, double tolerance, bool closed = true);

  // Drops redundant points from `in` into `out` (which may be `in`) and
  // answers the new count. Repeated neighbours always go. With mode 1 or
  // more, a point whose distance from the straight line between its kept
  // neighbours is at most param / 1000 units goes too (param 1000: one unit).
  // `indices`, when given, receives for each kept point its input index.
  static int Clean(CPoint* out, const CPoint* in, int count, int mode, int param, std::vector<int>* indices);

  // Fits a smooth curve of cubic segments through the points, within
  // `tolerance` units. Where the path turns by more than `cornerAngle`
  // degrees (0: never) a sharp node is kept. `keepPoints` puts a node on every
  // input point instead of fitting. maxSegments (-1: no limit) caps the
  // segment count; refine is the number of reparameterisation passes per try;
  // maxDepth bounds the splitting. Start and end tangents may be imposed.
  // Answers false (and an empty curve) for fewer than two distinct points.
  static bool FitCurve(O2DCurve& out, const CPoint* points, int count, bool closed, double tolerance,
                       bool keepPoints = false, int cornerAngle = 0, int maxSegments = -1, int refine = 1,
                       int maxDepth = 1000, const O2DDblPoint* startTangent = nullptr,
                       const O2DDblPoint* endTangent = nullptr);
};
