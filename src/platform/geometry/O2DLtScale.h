#pragma once
#include <cmath>

#include "platform/geometry/O2DLtBase.h"

// A scale about the origin by (sx, sy).
class O2DLtScale : public O2DLtBase {
 public:
  O2DLtScale() = default;
  O2DLtScale(double sx, double sy) : O2DLtBase(sx, 0, 0, 0, sy, 0) {}
  explicit O2DLtScale(double s) : O2DLtScale(s, s) {}

  double GetScaleX() const { return m11; }
  double GetScaleY() const { return m22; }
  void Set(double sx, double sy) { m11 = sx; m22 = sy; }
  // The geometric mean of the two factors' sizes: the scale of a length
  // whose direction is unknown.
  double GetMeanScale() const { return std::sqrt(std::fabs(m11 * m22)); }
  double ApplyToX(double len) const { return len * m11; }
  double ApplyToY(double len) const { return len * m22; }
  // A zero factor has no inverse and stays as it is (an identity on that axis
  // would be a guess; the caller sees IsInvertible() false first).
  // Archive record and property form: the two factors.
  void Serialize(CArchive& ar) { SerializePair(ar, m11, m22); }
  CVariant ToVariant() const;
  bool FromVariant(const CVariant& v);
  // The property form: attributes "sx" and "sy".
  bool GetProperties(IClassProperty* node) const;
  bool SetProperties(IClassProperty* node);
  O2DLtScale GetInverse() const { return O2DLtScale(m11 != 0 ? 1 / m11 : 0, m22 != 0 ? 1 / m22 : 0); }
};
