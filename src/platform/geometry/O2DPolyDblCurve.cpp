#include "platform/geometry/O2DPolyDblCurve.h"

#include <algorithm>

#include "platform/classlib/CArchive.h"
#include "platform/geometry/O2DArchive.h"
#include "platform/geometry/O2DPolyCurve.h"

O2DDblRect O2DPolyDblCurve::GetBBox() const {
  O2DDblRect box;
  bool any = false;
  for (const auto& c : m_curves) {
    if (c.IsEmpty()) continue;
    const O2DDblRect b = c.GetBBox();
    if (!any) {
      box = b;
      any = true;
    } else {
      box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
             std::max(box.bottom, b.bottom)};
    }
  }
  return box;
}

void O2DPolyDblCurve::Transform(const O2DLtBase& t) {
  for (auto& c : m_curves) c.Transform(t);
}

O2DPolyCurve O2DPolyDblCurve::GetAsPolyCurve(const O2DLtBase* t) const {
  O2DPolyCurve out;
  for (const auto& c : m_curves) out.Add(c.GetAsCurve(t));
  return out;
}

void O2DPolyDblCurve::Serialize(CArchive& ar) { O2DArchive::Records(ar, m_curves, 6); }
