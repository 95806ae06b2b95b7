#pragma once
#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"

// Any affine transform. Composition reads in the order of application:
// a * b applies a first, then b.
class O2DLtGeneral : public O2DLtBase {
 public:
  O2DLtGeneral() = default;
  O2DLtGeneral(double a11, double a12, double a13, double a21, double a22, double a23)
      : O2DLtBase(a11, a12, a13, a21, a22, a23) {}
  O2DLtGeneral(const O2DLtBase& other) : O2DLtBase(other) {}
  // The transform that maps rectangle `from` onto rectangle `to`.
  O2DLtGeneral(const CRect& from, const CRect& to) { Set(from, to); }

  void Set(double a11, double a12, double a13, double a21, double a22, double a23) {
    m11 = a11; m12 = a12; m13 = a13; m21 = a21; m22 = a22; m23 = a23;
  }
  // Maps `from` onto `to` by a scale and a move (flipping when one of them is
  // the wrong way round). An axis along which `from` has no extent keeps
  // scale 1 and only moves, so a degenerate source never gives infinities.
  void Set(const CRect& from, const CRect& to);
  void SetIdentity() { *this = O2DLtGeneral(); }

  // this := this followed by next.
  O2DLtGeneral& Combine(const O2DLtBase& next);
  // this := before followed by this.
  O2DLtGeneral& PreCombine(const O2DLtBase& before);
  O2DLtGeneral& operator*=(const O2DLtBase& next) { return Combine(next); }

  O2DLtGeneral GetInverse() const { return GetInverseAsGeneral(); }

  // The archive record: the six entries as doubles, m11 m12 m13 m21 m22 m23.
  void Serialize(CArchive& ar) { SerializeMatrix(ar); }
  // The property form: the six entries as text in the C locale, in the
  // archive's order. Reading refuses anything but six finite numbers and
  // then leaves the transform as it was.
  CVariant ToVariant() const;
  bool FromVariant(const CVariant& v) { return MatrixFromVariant(v); }
  // The property form: attributes "m11" to "m23" as doubles; all six must
  // be there and finite, else the transform stays as it was.
  bool GetProperties(IClassProperty* node) const { return MatrixToProperties(node); }
  bool SetProperties(IClassProperty* node) { return MatrixFromProperties(node); }

  // Splits the transform into a scale, then a rotation, then a move (the
  // rotation nearest to the linear part). A mirror shows as a negative x
  // scale. Any shear is left out of the answer.
  void PolarDecompose(O2DLtScale& scale, O2DLtRotate& rotation, O2DLtTranslate* translation = nullptr) const;
  O2DLtScale GetScale() const;
  O2DLtRotate GetRotation() const;
  // Splits an axis-aligned transform into a scale followed by a move;
  // answers false (with the diagonal as scale) when it also rotates or shears.
  bool Decompose(O2DLtTranslate& translation, O2DLtScale& scale) const;
  // Exact split: scale, then horizontal shear (x += shear * y), then
  // rotation, then move.
  void DecomposeGeometrically(O2DLtTranslate& translation, O2DLtScale& scale, O2DLtRotate& rotation,
                              double& shear) const;
};

// a followed by b.
O2DLtGeneral operator*(const O2DLtBase& a, const O2DLtBase& b);
