#pragma once
#include "platform/geometry/O2DLtBase.h"

// A move by (dx, dy).
class O2DLtTranslate : public O2DLtBase {
 public:
  O2DLtTranslate() = default;
  O2DLtTranslate(double dx, double dy) : O2DLtBase(1, 0, dx, 0, 1, dy) {}
  explicit O2DLtTranslate(CPoint d) : O2DLtTranslate(d.x, d.y) {}

  double GetX() const { return m13; }
  double GetY() const { return m23; }
  void Set(double dx, double dy) { m13 = dx; m23 = dy; }
  // Archive record and property form: the two distances.
  void Serialize(CArchive& ar) { SerializePair(ar, m13, m23); }
  CVariant ToVariant() const;
  bool FromVariant(const CVariant& v);
  O2DLtTranslate GetInverse() const { return O2DLtTranslate(-m13, -m23); }
};
