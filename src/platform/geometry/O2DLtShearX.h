#pragma once
#include "platform/geometry/O2DLtBase.h"

// A horizontal shear: x' = x + k y.
class O2DLtShearX : public O2DLtBase {
 public:
  O2DLtShearX() = default;
  explicit O2DLtShearX(double k) : O2DLtBase(1, k, 0, 0, 1, 0) {}
  double GetFactor() const { return m12; }
};
