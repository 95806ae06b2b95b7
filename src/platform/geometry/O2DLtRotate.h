#pragma once
#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/OCAngle.h"

// A rotation about a centre (the origin unless given). Positive angles turn
// from the x axis towards the y axis, which is clockwise on screen.
class O2DLtRotate : public O2DLtBase {
 public:
  O2DLtRotate() = default;
  explicit O2DLtRotate(double radians, O2DDblPoint centre = {});
  explicit O2DLtRotate(OCAngle angle, O2DDblPoint centre = {}) : O2DLtRotate(angle.Radians(), centre) {}

  // The angle in radians, in (-pi, pi].
  double GetAngle() const;
  // The angle in whole hundredths of a degree, in (-18000, 18000].
  int32_t GetDeg() const;
  OCAngle GetOCAngle() const { return OCAngle(GetDeg()); }
  O2DLtRotate GetInverse() const;
  // The archive record keeps the whole matrix, so a centre is kept too.
  void Serialize(CArchive& ar) { SerializeMatrix(ar); }
};
