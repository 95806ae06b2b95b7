#pragma once
// Small questions about the points of a sub-curve that every curve tool
// asks: the role and kind bits of a point's type word, its ends, and the
// arithmetic of integer points.
#include "platform/geometry/O2DCurve.h"

#include <cstdint>

namespace CurvePoints {

inline int Count(const O2DCurve& c) { return static_cast<int>(c.GetPointCount()); }
inline bool InRange(const O2DCurve& c, int i) { return i >= 0 && i < Count(c); }
inline uint16_t Role(const O2DCurve& c, int i) { return c.GetPointType(static_cast<size_t>(i)) & O2DCurve::kRoleMask; }
inline uint16_t Kind(const O2DCurve& c, int i) { return c.GetPointType(static_cast<size_t>(i)) & O2DCurve::kKindMask; }
inline bool IsNode(const O2DCurve& c, int i) { return InRange(c, i) && Role(c, i) == O2DCurve::kNode; }
inline bool IsControl(const O2DCurve& c, int i) { return InRange(c, i) && Role(c, i) != O2DCurve::kNode; }
inline void SetKind(O2DCurve& c, int i, uint16_t kind)
{
    const auto at = static_cast<size_t>(i);
    c.SetPointType(at, static_cast<uint16_t>((c.GetPointType(at) & ~O2DCurve::kKindMask) | kind));
}
inline bool IsEnd(const O2DCurve& c, int i) { return i == 0 || i == Count(c) - 1; }
inline CPoint At(const O2DCurve& c, int i) { return c.GetPoint(static_cast<size_t>(i)); }

inline CPoint Add(CPoint a, CPoint b) { return CPoint(a.x + b.x, a.y + b.y); }
inline CPoint Sub(CPoint a, CPoint b) { return CPoint(a.x - b.x, a.y - b.y); }
// 2a - b: b mirrored through a.
inline CPoint Mirror(CPoint a, CPoint b) { return CPoint(2 * a.x - b.x, 2 * a.y - b.y); }
// Each component scaled and truncated.
inline CPoint Scale(CPoint a, double f)
{
    return CPoint(static_cast<int32_t>(a.x * f), static_cast<int32_t>(a.y * f));
}

} // namespace CurvePoints
