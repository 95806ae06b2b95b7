#pragma once
// The common record form of a rectangle: left, top, right, bottom, each as a
// 32-bit field, for records that store boxes field by field.

#include "platform/classlib/OCFF.h"
#include "platform/geometry/CRect.h"

namespace OCFF {

inline void Serialize(CArchive& ar, CRect& r)
{
    Serialize(ar, r.left);
    Serialize(ar, r.top);
    Serialize(ar, r.right);
    Serialize(ar, r.bottom);
}

} // namespace OCFF
