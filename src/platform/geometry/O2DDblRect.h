#pragma once
#include <algorithm>

#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblPoint.h"

// A rectangle with double coordinates (left, top, right, bottom).
struct O2DDblRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr O2DDblRect() = default;
  constexpr O2DDblRect(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
  constexpr O2DDblRect(const CRect& r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}

  constexpr double Width() const { return right - left; }
  constexpr double Height() const { return bottom - top; }
  constexpr O2DDblPoint CentrePoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool operator==(const O2DDblRect&) const = default;
  void Normalize() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
};
