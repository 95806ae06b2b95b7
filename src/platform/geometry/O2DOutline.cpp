#include "platform/geometry/O2DOutline.h"

#include "platform/geometry/O2DCoord.h"

O2DPolyPolygon& O2DOutline::Add(O2DPolyPolygon polygons, bool closed) {
  m_items.push_back({std::move(polygons), closed});
  return m_items.back().polygons;
}

CRect O2DOutline::GetBBox() const {
  O2DBoundsAccumulator acc;
  for (const auto& it : m_items) {
    if (!it.polygons.IsEmpty()) acc.Add(it.polygons.GetBBox());
  }
  return acc.box;
}

void O2DOutline::Transform(const O2DLtBase& t) {
  for (auto& it : m_items) it.polygons.Transform(t);
}
