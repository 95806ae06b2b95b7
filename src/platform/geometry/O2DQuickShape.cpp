#include "platform/geometry/O2DQuickShape.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DArchive.h"
#include "platform/geometry/O2DOutline.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DQuickShapeDef.h"

VT_IMPLEMENT_SERIAL(O2DQuickShape, CObject, 1)

namespace {

constexpr int kPercentUnit = 26;
constexpr int kWholeNumberUnit = 12;

}  // namespace

O2DQuickShape::O2DQuickShape() { SetType(0); }

bool O2DQuickShape::SetType(int type) {
  const O2DQuickShapeDef* def = O2DQuickShapeDefs::Find(type);
  if (!def) return false;
  m_def = def;
  ResetParams();
  return true;
}

int O2DQuickShape::GetType() const { return m_def->type; }

const wchar_t* O2DQuickShape::GetName() const { return m_def->name; }

void O2DQuickShape::ResetParams() {
  m_params.clear();
  for (const auto& pd : m_def->params) m_params.push_back({pd.minimum, pd.maximum, pd.defaultValue, pd.edge});
}

O2DQuickShapeParam O2DQuickShape::GetParam(int i) const {
  return i >= 0 && i < GetParamCount() ? m_params[static_cast<size_t>(i)] : O2DQuickShapeParam{};
}

void O2DQuickShape::SetParam(int i, const O2DQuickShapeParam& p) {
  if (i >= 0 && i < GetParamCount()) m_params[static_cast<size_t>(i)].SetValue(p.value);
}

const wchar_t* O2DQuickShape::GetParamName(int i) const {
  return i >= 0 && i < GetParamCount() ? m_def->params[static_cast<size_t>(i)].name : L"";
}

const wchar_t* O2DQuickShape::GetParamDescription(int i) const {
  return i >= 0 && i < GetParamCount() ? m_def->params[static_cast<size_t>(i)].description : L"";
}

OCUnit O2DQuickShape::GetUnitValue(int i) const {
  if (i < 0 || i >= GetParamCount()) return OCUnit(0, OCUnit::UnitId(kWholeNumberUnit));
  const double v = m_params[static_cast<size_t>(i)].value;
  if (m_def->params[static_cast<size_t>(i)].isCount) return OCUnit(v, OCUnit::UnitId(kWholeNumberUnit));
  return OCUnit(v / 10.0, OCUnit::UnitId(kPercentUnit));
}

void O2DQuickShape::SetUnitValue(int i, const OCUnit& value) {
  if (i < 0 || i >= GetParamCount()) return;
  const bool count = m_def->params[static_cast<size_t>(i)].isCount;
  const double v = count ? value.GetValue() : value.GetValue() * 10.0;
  if (!std::isfinite(v)) return;
  m_params[static_cast<size_t>(i)].SetValue(static_cast<int32_t>(std::lround(std::clamp(v, -2e9, 2e9))));
}

bool O2DQuickShape::CanLockRadii() const {
  return std::any_of(m_def->params.begin(), m_def->params.end(), [](const auto& p) { return p.lockable; });
}

void O2DQuickShape::SetLockRadii(bool lock, const CRect& referenceBox) {
  m_locked = lock && CanLockRadii();
  m_lockWidth = m_locked ? std::abs(referenceBox.Width()) : 0;
  m_lockHeight = m_locked ? std::abs(referenceBox.Height()) : 0;
}

bool O2DQuickShape::IsParamLinked(int i) const {
  return i >= 0 && i < GetParamCount() && m_def->params[static_cast<size_t>(i)].lockable;
}

std::vector<double> O2DQuickShape::EffectiveValues(const CRect& rect) const {
  std::vector<double> v(m_params.size());
  const double refMin = std::min(m_lockWidth, m_lockHeight);
  const double boxMin = std::min(std::abs(double(rect.Width())), std::abs(double(rect.Height())));
  for (size_t i = 0; i < m_params.size(); ++i) {
    v[i] = m_params[i].value;
    // A locked size keeps its length: its share grows as the box shrinks.
    if (m_locked && m_def->params[i].lockable && boxMin > 0 && refMin > 0) {
      v[i] = std::min<double>(v[i] * refMin / boxMin, m_params[i].maximum);
    }
  }
  return v;
}

void O2DQuickShape::GetOutline(O2DPolyCurve& out, const CRect& rect) const {
  out.DeleteAll();
  if (rect.Width() == 0 || rect.Height() == 0) return;
  m_def->build(EffectiveValues(rect), rect, out);
}

void O2DQuickShape::GetOutline(O2DOutline& out, const CRect& rect, double tolerance) const {
  out.RemoveAll();
  O2DPolyCurve pc;
  GetOutline(pc, rect);
  O2DPolyPolygon closed, open;
  for (const O2DCurve& c : pc) {
    if (!c.IsEmpty()) c.ExpandAdaptive(c.IsClosed() ? closed : open, tolerance);
  }
  if (!closed.IsEmpty()) out.Add(std::move(closed), true);
  if (!open.IsEmpty()) out.Add(std::move(open), false);
}

void O2DQuickShape::GetConnectionPoints(const CRect& rect, std::vector<CPoint>& points) const {
  const CRect r = rect.Normalized();
  const CPoint c = r.CenterPoint();
  points = {{c.x, r.top}, {r.right, c.y}, {c.x, r.bottom}, {r.left, c.y}};
  O2DOutline outline;
  GetOutline(outline, rect);
  // The furthest crossings of the outline's edges with the two centre lines.
  double top = 0, bottom = 0, left = 0, right = 0;
  bool vertical = false, horizontal = false;
  for (size_t k = 0; k < outline.GetCount(); ++k) {
    const O2DPolyPolygon& poly = outline.GetAt(k);
    const bool closed = outline.IsClosed(k);
    for (size_t i = 0; i < poly.GetPolygonCount(); ++i) {
      const CPoint* p = poly.GetPoints(i);
      const size_t n = poly.GetPointCount(i);
      for (size_t e = 0; e + 1 < n + (closed ? 1 : 0); ++e) {
        const O2DDblPoint a = p[e], b = p[(e + 1) % n];
        if ((a.x - c.x) * (b.x - c.x) <= 0 && a.x != b.x) {
          const double y = a.y + (b.y - a.y) * (c.x - a.x) / (b.x - a.x);
          top = vertical ? std::min(top, y) : y;
          bottom = vertical ? std::max(bottom, y) : y;
          vertical = true;
        }
        if ((a.y - c.y) * (b.y - c.y) <= 0 && a.y != b.y) {
          const double x = a.x + (b.x - a.x) * (c.y - a.y) / (b.y - a.y);
          left = horizontal ? std::min(left, x) : x;
          right = horizontal ? std::max(right, x) : x;
          horizontal = true;
        }
      }
    }
  }
  if (vertical) {
    points[0].y = static_cast<int32_t>(std::lround(top));
    points[2].y = static_cast<int32_t>(std::lround(bottom));
  }
  if (horizontal) {
    points[3].x = static_cast<int32_t>(std::lround(left));
    points[1].x = static_cast<int32_t>(std::lround(right));
  }
}

bool O2DQuickShape::operator==(const O2DQuickShape& o) const {
  return m_def == o.m_def && m_params == o.m_params && m_locked == o.m_locked && m_lockWidth == o.m_lockWidth &&
         m_lockHeight == o.m_lockHeight;
}

void O2DQuickShape::Serialize(CArchive& ar) {
  O2DArchive::Schema(ar, 1);
  if (ar.IsStoring()) {
    ar << static_cast<int32_t>(GetType()) << m_locked << m_lockWidth << m_lockHeight;
    ar.WriteCount(m_params.size());
    for (const auto& p : m_params) ar << p.value;
    return;
  }
  int32_t type = 0, w = 0, h = 0;
  bool locked = false;
  ar >> type >> locked >> w >> h;
  const uint64_t n = ar.ReadCount(sizeof(int32_t));
  std::vector<int32_t> values(static_cast<size_t>(n));
  for (auto& v : values) ar >> v;
  O2DQuickShape loaded;
  if (!loaded.SetType(type)) ar.ThrowArchive(CArchiveException::genericException);
  for (size_t i = 0; i < values.size() && i < loaded.m_params.size(); ++i) loaded.m_params[i].SetValue(values[i]);
  loaded.m_locked = locked && loaded.CanLockRadii();
  loaded.m_lockWidth = std::max(0, w);
  loaded.m_lockHeight = std::max(0, h);
  *this = loaded;
}

bool O2DQuickShape::GetProperties(IClassProperty* node) const {
  if (!node) return false;
  node->AddAttribute(L"Type", CVariant(static_cast<int32_t>(GetType())));
  std::wstring values;
  for (size_t i = 0; i < m_params.size(); ++i) {
    if (i) values += L' ';
    values += std::to_wstring(m_params[i].value);
  }
  node->AddAttribute(L"Values", CVariant(values));
  if (m_locked) {
    node->AddAttribute(L"Lock", CVariant(true));
    node->AddAttribute(L"LockWidth", CVariant(m_lockWidth));
    node->AddAttribute(L"LockHeight", CVariant(m_lockHeight));
  }
  return true;
}

bool O2DQuickShape::SetProperties(IClassProperty* node) {
  if (!node) return false;
  CVariant type;
  if (!node->GetAttribute(L"Type", type)) return false;
  O2DQuickShape loaded;
  if (!loaded.SetType(type.ToInt())) return false;
  std::wistringstream in(node->GetAttributeStr(L"Values"));
  in.imbue(std::locale::classic());
  int32_t v = 0;
  for (size_t i = 0; i < loaded.m_params.size() && (in >> v); ++i) loaded.m_params[i].SetValue(v);
  CVariant lock;
  if (node->GetAttribute(L"Lock", lock) && lock.ToBool() && loaded.CanLockRadii()) {
    loaded.m_locked = true;
    loaded.m_lockWidth = std::max<int32_t>(0, node->GetAttributeInt(L"LockWidth"));
    loaded.m_lockHeight = std::max<int32_t>(0, node->GetAttributeInt(L"LockHeight"));
  }
  *this = loaded;
  return true;
}
