#pragma once
#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DDblRect.h"

// A straight line through two points: finite (the segment between them) or
// infinite (the whole line).
class O2DStraightLine {
 public:
  O2DStraightLine() = default;
  O2DStraightLine(O2DDblPoint a, O2DDblPoint b, bool finite = true) : m_a(a), m_b(b), m_finite(finite) {}

  void SetFinite(double x1, double y1, double x2, double y2, double tolerance = 1e-10);
  void SetInfinite(O2DDblPoint a, O2DDblPoint b) { m_a = a; m_b = b; m_finite = false; m_tol = 1e-10; }
  bool IsFinite() const { return m_finite; }
  O2DDblPoint GetStart() const { return m_a; }
  O2DDblPoint GetEnd() const { return m_b; }

  // The direction angle in radians, from +x towards +y; 0 for equal points.
  double GetAngle() const;
  // 0 at the first point, 1 at the second, for the projection of p.
  double GetParametricValue(O2DDblPoint p) const;
  // The point of the line (of the segment when finite) nearest to p.
  O2DDblPoint ClosestPointOnLine(O2DDblPoint p) const;
  // True when p lies within `tolerance` of the line (of the segment when finite).
  bool IsPointOnLine(O2DDblPoint p, double tolerance) const;
  // True when the line meets the rectangle (its inside or its border).
  bool Intersect(const O2DDblRect& r) const;
  // True when the two lines meet; `at` receives the meeting point. Parallel
  // lines do not meet, even when they overlap.
  bool Intersect(const O2DStraightLine& other, O2DDblPoint* at = nullptr) const;

 private:
  O2DDblPoint m_a, m_b;
  bool m_finite = true;
  double m_tol = 1e-10;
};

// The name some callers use for the same line.
using O2DLine = O2DStraightLine;
