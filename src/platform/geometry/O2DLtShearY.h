#pragma once
#include "platform/geometry/O2DLtBase.h"

// A vertical shear: y' = y + k x.
class O2DLtShearY : public O2DLtBase {
 public:
  O2DLtShearY() = default;
  explicit O2DLtShearY(double k) : O2DLtBase(1, 0, 0, k, 1, 0) {}
  double GetFactor() const { return m21; }
};
