#pragma once
#include <cstddef>

#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblPoint.h"

class CArchive;
class IClassProperty;
class CVariant;
class O2DLtGeneral;

// An affine transform of the plane as a 2 x 3 matrix:
//   x' = m11 x + m12 y + m13,   y' = m21 x + m22 y + m23.
// Document y runs downwards, so a positive rotation turns clockwise on screen.
// Every kind of transform keeps the same matrix; the derived classes only
// build it and answer their own measures.
class O2DLtBase {
 public:
  O2DLtBase() = default;
  O2DLtBase(double a11, double a12, double a13, double a21, double a22, double a23)
      : m11(a11), m12(a12), m13(a13), m21(a21), m22(a22), m23(a23) {}

  double GetM11() const { return m11; }
  double GetM12() const { return m12; }
  double GetM13() const { return m13; }
  double GetM21() const { return m21; }
  double GetM22() const { return m22; }
  double GetM23() const { return m23; }

  void ApplyTo(double& x, double& y) const {
    const double nx = m11 * x + m12 * y + m13;
    y = m21 * x + m22 * y + m23;
    x = nx;
  }
  void ApplyTo(O2DDblPoint& p) const { ApplyTo(p.x, p.y); }
  // Integer points are rounded to the nearest unit.
  void ApplyTo(CPoint& p) const;
  void ApplyTo(CPoint* points, size_t count) const;
  // The rectangle becomes the normalised box of its four mapped corners.
  void ApplyTo(CRect& r) const;
  CPoint Applied(CPoint p) const { ApplyTo(p); return p; }
  CRect Applied(CRect r) const { ApplyTo(r); return r; }

  double GetDeterminant() const { return m11 * m22 - m12 * m21; }
  bool IsIdentity() const;
  bool IsInvertible() const;
  // True when the transform only moves (no scale, rotation or shear).
  bool IsTranslation() const { return m11 == 1 && m12 == 0 && m21 == 0 && m22 == 1; }
  // True when the axes stay parallel to themselves (no rotation or shear).
  bool IsAxisAligned() const { return m12 == 0 && m21 == 0; }

  // The inverse; a singular transform has none and answers the identity.
  O2DLtGeneral GetInverseAsGeneral() const;

  bool IsNearlyEqual(const O2DLtBase& o, double eps = 1e-9) const;
  bool operator==(const O2DLtBase& o) const {
    return m11 == o.m11 && m12 == o.m12 && m13 == o.m13 && m21 == o.m21 && m22 == o.m22 && m23 == o.m23;
  }

 protected:
  // Stored and property forms of the whole matrix.
  void SerializeMatrix(CArchive& ar);
  CVariant MatrixToVariant() const;
  bool MatrixFromVariant(const CVariant& v);
  // The same for two entries (a scale's or a move's pair).
  static void SerializePair(CArchive& ar, double& a, double& b);
  static CVariant PairToVariant(double a, double b);
  static bool PairFromVariant(const CVariant& v, double& a, double& b);
  // Property forms: named double attributes for the entries.
  bool MatrixToProperties(IClassProperty* node) const;
  bool MatrixFromProperties(IClassProperty* node);
  static void PairToProperties(IClassProperty* node, const wchar_t* na, double a, const wchar_t* nb, double b);
  static bool PairFromProperties(IClassProperty* node, const wchar_t* na, double& a, const wchar_t* nb, double& b);

  double m11 = 1, m12 = 0, m13 = 0;
  double m21 = 0, m22 = 1, m23 = 0;
};
