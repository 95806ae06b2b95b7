#include "platform/geometry/O2DPolyCurveMetrics.h"

#include "platform/geometry/O2DPolyCurve.h"

void O2DPolyCurveMetrics::Set(const O2DPolyCurve& curve) {
  m_curves.assign(curve.GetSize(), O2DCurveMetrics());
  for (size_t i = 0; i < curve.GetSize(); ++i) m_curves[i].Set(curve.GetAt(i));
}

double O2DPolyCurveMetrics::GetLength(int subCurve) const {
  if (subCurve >= 0) return static_cast<size_t>(subCurve) < m_curves.size() ? m_curves[static_cast<size_t>(subCurve)].GetLength() : 0;
  double sum = 0;
  for (const auto& m : m_curves) sum += m.GetLength();
  return sum;
}

bool O2DPolyCurveMetrics::GetDistanceAtPoint(O2DDblPoint p, double& distance, int& subCurve) const {
  double best = -1;
  for (size_t i = 0; i < m_curves.size(); ++i) {
    double d;
    O2DDblPoint q;
    if (!m_curves[i].GetDistanceAtPoint(&d, p, &q)) continue;
    const double gap = (q - p).Length();
    if (best < 0 || gap < best) {
      best = gap;
      distance = d;
      subCurve = static_cast<int>(i);
    }
  }
  return best >= 0;
}
