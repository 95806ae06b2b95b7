#pragma once
#include <algorithm>
#include <cmath>

#include "platform/geometry/O2DDblPoint.h"

// One cubic Bezier segment with double control points.
class O2DBezCurve {
 public:
  O2DDblPoint p[4];

  O2DBezCurve() = default;
  O2DBezCurve(O2DDblPoint p0, O2DDblPoint p1, O2DDblPoint p2, O2DDblPoint p3) : p{p0, p1, p2, p3} {}

  O2DDblPoint Evaluate(double t) const {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
  }
  // The first derivative (the tangent direction, not normalised).
  O2DDblPoint Derivative(double t) const {
    const double u = 1 - t;
    const O2DDblPoint d0 = p[1] - p[0], d1 = p[2] - p[1], d2 = p[3] - p[2];
    return d0 * (3 * u * u) + d1 * (6 * u * t) + d2 * (3 * t * t);
  }

  // How many equal steps in t keep the polyline within `tolerance` of the
  // curve (Wang's bound on the second differences), capped at maxSteps.
  int StepsFor(double tolerance, int maxSteps = 16384) const {
    const double ax = p[0].x - 2 * p[1].x + p[2].x, ay = p[0].y - 2 * p[1].y + p[2].y;
    const double bx = p[1].x - 2 * p[2].x + p[3].x, by = p[1].y - 2 * p[2].y + p[3].y;
    const double m = std::sqrt(std::max(ax * ax + ay * ay, bx * bx + by * by));
    const double n = std::ceil(std::sqrt(0.75 * m / std::max(tolerance, 1e-3)));
    if (!(n >= 1)) return 1;
    return n > maxSteps ? maxSteps : static_cast<int>(n);
  }

  // Calls out(point) for the points after p[0] of a polyline within
  // `tolerance` of the curve; the last call is p[3] exactly.
  template <class Out>
  void Flatten(double tolerance, Out&& out) const {
    const int n = StepsFor(tolerance);
    const double h = 1.0 / n;
    if (n <= 512) {
      // Forward differences of the cubic polynomial: three additions a point.
      // The error they gather stays far below a unit at this many steps.
      const O2DDblPoint a = p[3] - p[0] + (p[1] - p[2]) * 3.0;
      const O2DDblPoint b = (p[0] - p[1] * 2.0 + p[2]) * 3.0;
      const O2DDblPoint c = (p[1] - p[0]) * 3.0;
      const double h2 = h * h, h3 = h2 * h;
      O2DDblPoint f = p[0];
      O2DDblPoint df = a * h3 + b * h2 + c * h;
      O2DDblPoint ddf = a * (6 * h3) + b * (2 * h2);
      const O2DDblPoint dddf = a * (6 * h3);
      for (int i = 1; i < n; ++i) {
        f = f + df;
        df = df + ddf;
        ddf = ddf + dddf;
        out(f);
      }
    } else {
      for (int i = 1; i < n; ++i) out(Evaluate(i * h));
    }
    out(p[3]);
  }

  // De Casteljau split at t into the parts before and after it (either may be null).
  void Split(double t, O2DBezCurve* left, O2DBezCurve* right) const {
    const O2DDblPoint a = p[0] + (p[1] - p[0]) * t, b = p[1] + (p[2] - p[1]) * t, c = p[2] + (p[3] - p[2]) * t;
    const O2DDblPoint d = a + (b - a) * t, e = b + (c - b) * t, m = d + (e - d) * t;
    if (left) *left = O2DBezCurve(p[0], a, d, m);
    if (right) *right = O2DBezCurve(m, e, c, p[3]);
  }
  // The piece between t0 and t1; t0 > t1 gives it reversed.
  O2DBezCurve Piece(double t0, double t1) const;

  // Parameters in (0, 1) where x or y has an extreme; answers their count (at most 4).
  int Extrema(double ts[4]) const;
};
