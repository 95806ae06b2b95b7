#include "platform/geometry/O2DLtBase.h"

#include <algorithm>
#include <cmath>

#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DArchive.h"
#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DNumberText.h"
#include "platform/kernel/CVariant.h"
#include "platform/geometry/O2DLtGeneral.h"

void O2DLtBase::ApplyTo(CPoint& p) const {
  const double x = p.x, y = p.y;
  p = O2DRoundPoint(m11 * x + m12 * y + m13, m21 * x + m22 * y + m23);
}

void O2DLtBase::ApplyTo(CPoint* points, size_t count) const {
  if (IsTranslation()) {
    // Integral moves stay exact and skip the floating point work.
    if (m13 == std::floor(m13) && m23 == std::floor(m23) && std::fabs(m13) < 2e9 && std::fabs(m23) < 2e9) {
      const auto dx = static_cast<int64_t>(m13), dy = static_cast<int64_t>(m23);
      // Sums in 64 bits, saturated like the general path.
      auto sat = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
      for (size_t i = 0; i < count; ++i) points[i] = {sat(points[i].x + dx), sat(points[i].y + dy)};
      return;
    }
  }
  for (size_t i = 0; i < count; ++i) ApplyTo(points[i]);
}

void O2DLtBase::ApplyTo(CRect& r) const {
  double xs[4] = {double(r.left), double(r.right), double(r.left), double(r.right)};
  double ys[4] = {double(r.top), double(r.top), double(r.bottom), double(r.bottom)};
  for (int i = 0; i < 4; ++i) ApplyTo(xs[i], ys[i]);
  r.left = O2DRoundCoord(*std::min_element(xs, xs + 4));
  r.right = O2DRoundCoord(*std::max_element(xs, xs + 4));
  r.top = O2DRoundCoord(*std::min_element(ys, ys + 4));
  r.bottom = O2DRoundCoord(*std::max_element(ys, ys + 4));
}

bool O2DLtBase::IsIdentity() const { return IsTranslation() && m13 == 0 && m23 == 0; }

bool O2DLtBase::IsInvertible() const {
  const double det = GetDeterminant();
  // Relative to the size of the entries, so tiny but regular scales still invert.
  const double mag = std::max({std::fabs(m11), std::fabs(m12), std::fabs(m21), std::fabs(m22)});
  return std::isfinite(det) && mag > 0 && std::fabs(det) > 1e-14 * mag * mag;
}

O2DLtGeneral O2DLtBase::GetInverseAsGeneral() const {
  if (!IsInvertible()) return O2DLtGeneral();
  const double det = GetDeterminant();
  const double i11 = m22 / det, i12 = -m12 / det, i21 = -m21 / det, i22 = m11 / det;
  return O2DLtGeneral(i11, i12, -(i11 * m13 + i12 * m23), i21, i22, -(i21 * m13 + i22 * m23));
}

bool O2DLtBase::IsNearlyEqual(const O2DLtBase& o, double eps) const {
  auto near = [eps](double a, double b) { return std::fabs(a - b) <= eps * std::max(1.0, std::max(std::fabs(a), std::fabs(b))); };
  return near(m11, o.m11) && near(m12, o.m12) && near(m13, o.m13) && near(m21, o.m21) && near(m22, o.m22) &&
         near(m23, o.m23);
}

void O2DLtBase::SerializeMatrix(CArchive& ar) {
  double v[6] = {m11, m12, m13, m21, m22, m23};
  O2DArchive::Doubles(ar, v, 6);
  if (ar.IsLoading()) {
    m11 = v[0]; m12 = v[1]; m13 = v[2];
    m21 = v[3]; m22 = v[4]; m23 = v[5];
  }
}

void O2DLtBase::SerializePair(CArchive& ar, double& a, double& b) {
  double v[2] = {a, b};
  O2DArchive::Doubles(ar, v, 2);
  a = v[0];
  b = v[1];
}

CVariant O2DLtBase::MatrixToVariant() const {
  const double v[6] = {m11, m12, m13, m21, m22, m23};
  return CVariant(O2DNumberText::Format(v, 6));
}

bool O2DLtBase::MatrixFromVariant(const CVariant& var) {
  double v[6];
  if (!O2DNumberText::Parse(var.ToString(), v, 6)) return false;
  m11 = v[0]; m12 = v[1]; m13 = v[2];
  m21 = v[3]; m22 = v[4]; m23 = v[5];
  return true;
}

CVariant O2DLtBase::PairToVariant(double a, double b) {
  const double v[2] = {a, b};
  return CVariant(O2DNumberText::Format(v, 2));
}

bool O2DLtBase::PairFromVariant(const CVariant& var, double& a, double& b) {
  double v[2];
  if (!O2DNumberText::Parse(var.ToString(), v, 2)) return false;
  a = v[0];
  b = v[1];
  return true;
}

namespace {

const wchar_t* const kMatrixNames[6] = {L"m11", L"m12", L"m13", L"m21", L"m22", L"m23"};

bool ReadFinite(IClassProperty* node, const wchar_t* name, double& out) {
  CVariant v;
  if (!node->GetAttribute(name, v) || v.IsEmpty()) return false;
  const double d = v.ToDouble();
  if (!std::isfinite(d)) return false;
  out = d;
  return true;
}

}  // namespace

bool O2DLtBase::MatrixToProperties(IClassProperty* node) const {
  if (!node) return false;
  const double v[6] = {m11, m12, m13, m21, m22, m23};
  for (int i = 0; i < 6; ++i) node->AddAttribute(kMatrixNames[i], CVariant(v[i]));
  return true;
}

bool O2DLtBase::MatrixFromProperties(IClassProperty* node) {
  if (!node) return false;
  double v[6];
  for (int i = 0; i < 6; ++i) {
    if (!ReadFinite(node, kMatrixNames[i], v[i])) return false;
  }
  m11 = v[0]; m12 = v[1]; m13 = v[2];
  m21 = v[3]; m22 = v[4]; m23 = v[5];
  return true;
}

void O2DLtBase::PairToProperties(IClassProperty* node, const wchar_t* na, double a, const wchar_t* nb, double b) {
  node->AddAttribute(na, CVariant(a));
  node->AddAttribute(nb, CVariant(b));
}

bool O2DLtBase::PairFromProperties(IClassProperty* node, const wchar_t* na, double& a, const wchar_t* nb, double& b) {
  double va, vb;
  if (!node || !ReadFinite(node, na, va) || !ReadFinite(node, nb, vb)) return false;
  a = va;
  b = vb;
  return true;
}
