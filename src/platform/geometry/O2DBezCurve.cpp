#include "platform/geometry/O2DBezCurve.h"

namespace {

// Roots in (0, 1) of the derivative of one coordinate of the cubic.
int AxisExtrema(double a0, double a1, double a2, double a3, double* out) {
  // B'(t)/3 = A t^2 + B t + C
  const double A = -a0 + 3 * a1 - 3 * a2 + a3;
  const double B = 2 * (a0 - 2 * a1 + a2);
  const double C = a1 - a0;
  int n = 0;
  auto keep = [&](double t) {
    if (t > 0 && t < 1) out[n++] = t;
  };
  if (std::fabs(A) < 1e-12 * (std::fabs(B) + std::fabs(C) + 1)) {
    if (B != 0) keep(-C / B);
    return n;
  }
  const double disc = B * B - 4 * A * C;
  if (disc < 0) return 0;
  const double s = std::sqrt(disc);
  // The stable form of the quadratic formula.
  const double q = -0.5 * (B + (B < 0 ? -s : s));
  keep(q / A);
  if (q != 0) keep(C / q);
  return n;
}

}  // namespace

int O2DBezCurve::Extrema(double ts[4]) const {
  int n = AxisExtrema(p[0].x, p[1].x, p[2].x, p[3].x, ts);
  n += AxisExtrema(p[0].y, p[1].y, p[2].y, p[3].y, ts + n);
  return n;
}

O2DBezCurve O2DBezCurve::Piece(double t0, double t1) const {
  const double lo = std::min(t0, t1), hi = std::max(t0, t1);
  O2DBezCurve left = *this, piece;
  if (hi < 1) Split(hi, &left, nullptr);
  piece = left;
  if (lo > 0 && hi > 0) left.Split(lo / hi, nullptr, &piece);
  if (t1 < t0) piece = O2DBezCurve(piece.p[3], piece.p[2], piece.p[1], piece.p[0]);
  return piece;
}
