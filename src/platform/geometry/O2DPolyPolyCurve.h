#pragma once
#include <vector>

#include "platform/geometry/O2DPolyCurve.h"

// A list of poly-curves, such as the outlines of several objects.
class O2DPolyPolyCurve {
 public:
  size_t GetSize() const { return m_items.size(); }
  // True when no poly-curve holds a point.
  bool IsEmpty() const;
  O2DPolyCurve& GetAt(size_t i) { return m_items[i]; }
  const O2DPolyCurve& GetAt(size_t i) const { return m_items[i]; }

  O2DPolyCurve& Add(const O2DPolyCurve& c) { m_items.push_back(c); return m_items.back(); }
  O2DPolyCurve& Add(O2DPolyCurve&& c) { m_items.push_back(std::move(c)); return m_items.back(); }
  // Adds a poly-curve holding the closed rectangle.
  void AddRect(const CRect& r);
  void RemoveAll() { m_items.clear(); }
  // Moves the other list's poly-curves to the end of this one, leaving it empty.
  void AppendPilfer(O2DPolyPolyCurve& other);

  // The box of every point; (0,0,0,0) when empty. With a transform, the box
  // of the transformed curves.
  CRect GetBBox(const O2DLtBase* t = nullptr) const;
  void Transform(const O2DLtBase& t);

  // The archive record: schema, the count, then each poly-curve's record.
  void Serialize(CArchive& ar);

  bool operator==(const O2DPolyPolyCurve&) const = default;

 private:
  std::vector<O2DPolyCurve> m_items;
};
