#pragma once
#include <algorithm>

#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DPolyPolygon.h"

// A one-contour region holding the rectangle, clockwise on screen unless asked.
inline O2DPolyPolygon Box(int32_t l, int32_t t, int32_t r, int32_t b, bool clockwise = true) {
  O2DArrayPoint a;
  a.AppendRect(CRect(l, t, r, b));
  if (!clockwise) std::reverse(a.Points().begin(), a.Points().end());
  O2DPolyPolygon p;
  p.AddPolygon(a);
  return p;
}
