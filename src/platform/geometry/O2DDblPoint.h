#pragma once
#include <cmath>

#include "platform/geometry/CPoint.h"

// A point with double coordinates, for exact intermediate geometry.
struct O2DDblPoint {
  double x = 0;
  double y = 0;

  constexpr O2DDblPoint() = default;
  constexpr O2DDblPoint(double px, double py) : x(px), y(py) {}
  constexpr O2DDblPoint(CPoint p) : x(p.x), y(p.y) {}

  constexpr O2DDblPoint operator+(O2DDblPoint o) const { return {x + o.x, y + o.y}; }
  constexpr O2DDblPoint operator-(O2DDblPoint o) const { return {x - o.x, y - o.y}; }
  constexpr O2DDblPoint operator*(double f) const { return {x * f, y * f}; }
  constexpr bool operator==(const O2DDblPoint&) const = default;

  double Length() const { return std::hypot(x, y); }
  // Nearest integer point; halves round away from zero.
  CPoint Round() const { return {static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))}; }
};
