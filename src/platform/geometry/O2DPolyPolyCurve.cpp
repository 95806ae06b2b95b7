#include "platform/geometry/O2DPolyPolyCurve.h"

#include <algorithm>
#include <iterator>

#include "platform/classlib/CArchive.h"
#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DArchive.h"

bool O2DPolyPolyCurve::IsEmpty() const {
  return std::none_of(m_items.begin(), m_items.end(), [](const O2DPolyCurve& c) { return c.HasPoints(); });
}

void O2DPolyPolyCurve::AddRect(const CRect& r) { m_items.emplace_back().AddRect(r); }

void O2DPolyPolyCurve::AppendPilfer(O2DPolyPolyCurve& other) {
  if (&other == this) return;
  m_items.insert(m_items.end(), std::make_move_iterator(other.m_items.begin()),
                 std::make_move_iterator(other.m_items.end()));
  other.m_items.clear();
}

CRect O2DPolyPolyCurve::GetBBox(const O2DLtBase* t) const {
  O2DBoundsAccumulator acc;
  for (const auto& pc : m_items) {
    if (!pc.HasPoints()) continue;
    if (!t) {
      acc.Add(pc.GetBBox());
      continue;
    }
    O2DPolyCurve moved = pc;
    moved.Transform(*t);
    acc.Add(moved.GetBBox());
  }
  return acc.box;
}

void O2DPolyPolyCurve::Transform(const O2DLtBase& t) {
  for (auto& pc : m_items) pc.Transform(t);
}

void O2DPolyPolyCurve::Serialize(CArchive& ar) {
  // Each record takes at least a schema, a flag or count, and a count.
  O2DArchive::Records(ar, m_items, 6);
}
