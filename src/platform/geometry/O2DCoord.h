#pragma once
#include <cmath>
#include <cstdint>

#include "platform/geometry/CPoint.h"

// Rounds a double coordinate to the nearest integer document unit, clamped
// to the 32-bit range (a NaN becomes 0) so that far-off results saturate
// instead of wrapping round.
inline int32_t O2DRoundCoord(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  // Halves away from zero, inline rather than through a library call.
  return static_cast<int32_t>(v < 0 ? v - 0.5 : v + 0.5);
}

inline CPoint O2DRoundPoint(double x, double y) { return {O2DRoundCoord(x), O2DRoundCoord(y)}; }

#include "platform/geometry/CRect.h"

// Gathers the box around several boxes, points and lines included (a
// zero-height box still counts, unlike in CRect::UnionRect).
struct O2DBoundsAccumulator {
  CRect box;
  bool any = false;
  void Add(const CRect& r) {
    if (!any) {
      box = r;
      any = true;
      return;
    }
    box.Include(r.TopLeft());
    box.Include(r.BottomRight());
  }
};
