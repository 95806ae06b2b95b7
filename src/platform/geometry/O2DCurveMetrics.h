#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/geometry/O2DDblPoint.h"

class O2DCurve;

// Arc-length measure of one curve: its length, the point and tangent at a
// distance along it, and the distance along it of the point nearest to a
// given point. The curve is measured on a polyline within a quarter unit.
class O2DCurveMetrics {
 public:
  O2DCurveMetrics() = default;

  // Measures the curve; with `reversed` distances run from its last point.
  void Set(const O2DCurve& curve, bool reversed = false);
  std::unique_ptr<O2DCurveMetrics> Clone() const { return std::make_unique<O2DCurveMetrics>(*this); }

  bool IsClosed() const { return m_closed; }
  // The distance along the curve of each point of the polyline it was measured on, in order.
  const std::vector<double>& GetVertexDistances() const { return m_cumulative; }
  bool IsEmpty() const { return m_points.empty(); }
  size_t GetSegmentCount() const { return m_segStart.empty() ? 0 : m_segStart.size() - 1; }
  // The whole length (segment -1) or the length of one segment.
  double GetLength(int segment = -1) const;

  // The point and the tangent angle (radians, from +x towards +y) at
  // `distance` along the curve. A distance outside 0..length cannot be
  // placed, except on a closed curve when `wrap` is set: it then goes round.
  // At a corner the tangent is that of the way onwards (of the way in at the end).
  bool GetDataAtDistance(O2DDblPoint* point, double* angle, double distance, bool wrap = true) const;
  // The distance along the curve of the curve point nearest to p, looking
  // only at segments firstSegment..lastSegment (-1: from the start / to the end).
  bool GetDistanceAtPoint(double* distance, O2DDblPoint p, O2DDblPoint* nearest = nullptr, int firstSegment = -1,
                          int lastSegment = -1) const;

 private:
  std::vector<O2DDblPoint> m_points;
  std::vector<double> m_cumulative;  // length from the start to each point
  std::vector<size_t> m_segStart;    // first point of each segment, then the end
  bool m_closed = false;
};
