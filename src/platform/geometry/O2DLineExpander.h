#pragma once
#include <cstddef>
#include <vector>

#include "platform/geometry/O2DDblPoint.h"

// Builds polylines parallel to a given polyline, the edges of a stroke.
class O2DLineExpander {
 public:
  // Join styles as O2DShapeMan numbers them: miter 0, round 1, bevel 2.
  void SetJoinStyle(int join) { m_join = join; }
  // Caps only matter to whole strokes; kept for the stroke builders.
  void SetCapStyle(int cap) { m_cap = cap; }
  int GetCapStyle() const { return m_cap; }
  // Longest miter, as a multiple of the offset, before a join is bevelled.
  void SetMiterLimit(double limit) { m_miterLimit = limit < 1 ? 1 : limit; }
  void SetEnsureConvex(bool on) { m_ensureConvex = on; }
  void SetDirectionTest(bool on) { m_directionTest = on; }

  // The polyline moved sideways by `offset`: positive to the right of the
  // direction of travel on screen (inside a clockwise outline), negative to
  // the left. Repeated points are skipped; a closed polyline gives a closed
  // one (without repeating its first point). Fewer than two distinct points
  // give nothing.
  void GenerateOffsetPolyline(const CPoint* points, size_t count, bool closed, double offset,
                              std::vector<O2DDblPoint>& out) const;

 private:
  void Join(O2DDblPoint at, O2DDblPoint n0, O2DDblPoint n1, O2DDblPoint d0, O2DDblPoint d1, double offset,
            std::vector<O2DDblPoint>& out) const;

  int m_join = 0;
  int m_cap = 0;
  double m_miterLimit = 4;
  bool m_ensureConvex = false;
  bool m_directionTest = false;
};
