#pragma once
#include <vector>

#include "platform/geometry/O2DCurveMetrics.h"

class O2DPolyCurve;

// Arc-length measures of every sub-curve of a poly-curve.
class O2DPolyCurveMetrics {
 public:
  void Set(const O2DPolyCurve& curve);
  size_t GetCount() const { return m_curves.size(); }
  const O2DCurveMetrics& GetAt(size_t i) const { return m_curves[i]; }
  // The length of one sub-curve, or of all of them together (-1).
  double GetLength(int subCurve = -1) const;
  // The distance along the sub-curve that passes nearest to p, and its index.
  bool GetDistanceAtPoint(O2DDblPoint p, double& distance, int& subCurve) const;

 private:
  std::vector<O2DCurveMetrics> m_curves;
};
