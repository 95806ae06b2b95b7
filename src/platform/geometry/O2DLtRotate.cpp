#include "platform/geometry/O2DLtRotate.h"

#include <cmath>
#include <numbers>

O2DLtRotate::O2DLtRotate(double radians, O2DDblPoint centre) {
  double c = std::cos(radians), s = std::sin(radians);
  // Quarter turns stay exact so that rotated rectangles keep integer corners.
  const double q = radians / (std::numbers::pi / 2);
  if (std::fabs(q - std::round(q)) < 1e-12) {
    static constexpr double kCos[4] = {1, 0, -1, 0};
    static constexpr double kSin[4] = {0, 1, 0, -1};
    const int k = ((static_cast<int>(std::lround(q)) % 4) + 4) % 4;
    c = kCos[k];
    s = kSin[k];
  }
  m11 = c; m12 = -s; m21 = s; m22 = c;
  m13 = centre.x - (c * centre.x - s * centre.y);
  m23 = centre.y - (s * centre.x + c * centre.y);
}

double O2DLtRotate::GetAngle() const {
  const double a = std::atan2(m21, m11);
  return a <= -std::numbers::pi ? std::numbers::pi : a;
}

int32_t O2DLtRotate::GetDeg() const {
  auto h = static_cast<int32_t>(std::lround(GetAngle() * 18000.0 / std::numbers::pi));
  return h == -18000 ? 18000 : h;
}

O2DLtRotate O2DLtRotate::GetInverse() const {
  // A rotation's inverse is its transpose, moved back.
  O2DLtRotate r;
  r.m11 = m11; r.m12 = m21; r.m21 = m12; r.m22 = m22;
  r.m13 = -(m11 * m13 + m21 * m23);
  r.m23 = -(m12 * m13 + m22 * m23);
  return r;
}
