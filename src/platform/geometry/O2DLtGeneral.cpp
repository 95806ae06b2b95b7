#include "platform/geometry/O2DLtGeneral.h"

#include <cmath>

#include "platform/kernel/CVariant.h"

namespace {

O2DLtGeneral Compose(const O2DLtBase& a, const O2DLtBase& b) {
  return O2DLtGeneral(b.GetM11() * a.GetM11() + b.GetM12() * a.GetM21(),
                      b.GetM11() * a.GetM12() + b.GetM12() * a.GetM22(),
                      b.GetM11() * a.GetM13() + b.GetM12() * a.GetM23() + b.GetM13(),
                      b.GetM21() * a.GetM11() + b.GetM22() * a.GetM21(),
                      b.GetM21() * a.GetM12() + b.GetM22() * a.GetM22(),
                      b.GetM21() * a.GetM13() + b.GetM22() * a.GetM23() + b.GetM23());
}

}  // namespace

O2DLtGeneral operator*(const O2DLtBase& a, const O2DLtBase& b) { return Compose(a, b); }

void O2DLtGeneral::Set(const CRect& from, const CRect& to) {
  const double fw = double(from.right) - from.left, fh = double(from.bottom) - from.top;
  const double sx = fw != 0 ? (double(to.right) - to.left) / fw : 1.0;
  const double sy = fh != 0 ? (double(to.bottom) - to.top) / fh : 1.0;
  Set(sx, 0, to.left - from.left * sx, 0, sy, to.top - from.top * sy);
}

O2DLtGeneral& O2DLtGeneral::Combine(const O2DLtBase& next) {
  *this = Compose(*this, next);
  return *this;
}

O2DLtGeneral& O2DLtGeneral::PreCombine(const O2DLtBase& before) {
  *this = Compose(before, *this);
  return *this;
}

void O2DLtGeneral::PolarDecompose(O2DLtScale& scale, O2DLtRotate& rotation, O2DLtTranslate* translation) const {
  const bool mirrored = GetDeterminant() < 0;
  // Work on the linear part with x mirrored away, so the rotation is proper.
  const double a = mirrored ? -m11 : m11, b = m12, c = mirrored ? -m21 : m21, d = m22;
  const double angle = std::atan2(c - b, a + d);
  const double cs = std::cos(angle), sn = std::sin(angle);
  // P = R^T A' holds the stretch along each axis on its diagonal.
  const double p11 = cs * a + sn * c;
  const double p22 = -sn * b + cs * d;
  scale = O2DLtScale(mirrored ? -p11 : p11, p22);
  rotation = O2DLtRotate(angle);
  if (translation) *translation = O2DLtTranslate(m13, m23);
}

O2DLtScale O2DLtGeneral::GetScale() const {
  O2DLtScale s;
  O2DLtRotate r;
  PolarDecompose(s, r);
  return s;
}

O2DLtRotate O2DLtGeneral::GetRotation() const {
  O2DLtScale s;
  O2DLtRotate r;
  PolarDecompose(s, r);
  return r;
}

bool O2DLtGeneral::Decompose(O2DLtTranslate& translation, O2DLtScale& scale) const {
  translation = O2DLtTranslate(m13, m23);
  scale = O2DLtScale(m11, m22);
  return IsAxisAligned();
}

void O2DLtGeneral::DecomposeGeometrically(O2DLtTranslate& translation, O2DLtScale& scale, O2DLtRotate& rotation,
                                          double& shear) const {
  // A = R * [[sx, k], [0, sy]] with k = shear * sy.
  const double sx = std::hypot(m11, m21);
  const double angle = sx > 0 ? std::atan2(m21, m11) : 0.0;
  const double cs = std::cos(angle), sn = std::sin(angle);
  const double k = cs * m12 + sn * m22;
  const double sy = -sn * m12 + cs * m22;
  scale = O2DLtScale(sx, sy);
  rotation = O2DLtRotate(angle);
  shear = sy != 0 ? k / sy : 0.0;
  translation = O2DLtTranslate(m13, m23);
}

CVariant O2DLtGeneral::ToVariant() const { return MatrixToVariant(); }
