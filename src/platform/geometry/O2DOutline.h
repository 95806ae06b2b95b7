#pragma once
#include <vector>

#include "platform/geometry/O2DPolyPolygon.h"

// A list of poly-polygons, each with a flag telling whether it is closed
// (filled) or open (only stroked).
class O2DOutline {
 public:
  size_t GetCount() const { return m_items.size(); }
  bool IsEmpty() const { return m_items.empty(); }
  const O2DPolyPolygon& GetAt(size_t i) const { return m_items[i].polygons; }
  O2DPolyPolygon& GetAt(size_t i) { return m_items[i].polygons; }
  bool IsClosed(size_t i) const { return m_items[i].closed; }

  O2DPolyPolygon& Add(O2DPolyPolygon polygons, bool closed);
  void RemoveAll() { m_items.clear(); }
  CRect GetBBox() const;
  void Transform(const O2DLtBase& t);

  bool operator==(const O2DOutline&) const = default;

 private:
  struct Item {
    O2DPolyPolygon polygons;
    bool closed = true;
    bool operator==(const Item&) const = default;
  };
  std::vector<Item> m_items;
};
