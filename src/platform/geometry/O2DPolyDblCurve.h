#pragma once
#include <vector>

#include "platform/geometry/O2DDblCurve.h"

class O2DPolyCurve;

// A list of double-precision sub-curves.
class O2DPolyDblCurve {
 public:
  size_t GetSize() const { return m_curves.size(); }
  bool IsEmpty() const { return m_curves.empty(); }
  O2DDblCurve& GetAt(size_t i) { return m_curves[i]; }
  const O2DDblCurve& GetAt(size_t i) const { return m_curves[i]; }
  O2DDblCurve& Add(const O2DDblCurve& c) { m_curves.push_back(c); return m_curves.back(); }
  void DeleteAll() { m_curves.clear(); }

  O2DDblRect GetBBox() const;
  void Transform(const O2DLtBase& t);
  // The curves in whole units, after the transform when one is given.
  O2DPolyCurve GetAsPolyCurve(const O2DLtBase* t = nullptr) const;

  // The archive record: schema, the count, then each sub-curve's record.
  void Serialize(CArchive& ar);

  bool operator==(const O2DPolyDblCurve&) const = default;

 private:
  std::vector<O2DDblCurve> m_curves;
};
