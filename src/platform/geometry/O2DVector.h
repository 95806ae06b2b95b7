#pragma once
#include <cmath>

#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DDblPoint.h"

// A direction with a length.
class O2DVector {
 public:
  double x = 0;
  double y = 0;

  O2DVector() = default;
  O2DVector(double vx, double vy) : x(vx), y(vy) {}
  // From a to b.
  O2DVector(O2DDblPoint a, O2DDblPoint b) : x(b.x - a.x), y(b.y - a.y) {}
  // From an angle in radians and a length. Convention 0: the angle turns
  // from +x towards +y (clockwise on screen); otherwise it turns the other
  // way (anticlockwise on screen, as on paper with y up).
  O2DVector(int convention, double angle, double length)
      : x(length * std::cos(angle)), y((convention == 0 ? 1 : -1) * length * std::sin(angle)) {}
  static O2DVector FromPolar(double angle, double length) { return O2DVector(0, angle, length); }

  double Length() const { return std::hypot(x, y); }
  // Keeps a zero vector as it is.
  O2DVector& Normalize() {
    const double l = Length();
    if (l > 0) { x /= l; y /= l; }
    return *this;
  }
  // The vector turned a quarter anticlockwise on screen.
  O2DVector ACPerpendicular() const { return {y, -x}; }
  // The angle in radians, 0 to below 2 pi, turning clockwise on screen from +x.
  double ClockwiseAngle() const {
    const double a = std::atan2(y, x);
    return a < 0 ? a + 2 * 3.14159265358979323846 : a;
  }
  // p moved `distance` along this direction.
  O2DDblPoint Project(O2DDblPoint p, double distance) const {
    O2DVector u = *this;
    u.Normalize();
    return {p.x + u.x * distance, p.y + u.y * distance};
  }
  CPoint AsCPoint() const { return O2DRoundPoint(x, y); }
};
