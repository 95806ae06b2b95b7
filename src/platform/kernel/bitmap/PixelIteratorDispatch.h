#pragma once
// Calls a generic function with the iterator class that matches a bitmap's
// layout, so that each loop is compiled once per layout.

#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/kernel/bitmap/PixelIterators.h"

#include <tuple>

namespace Kernel {

#define VT_RUN(Getter)                                                                              \
    {                                                                                               \
        std::tuple its{bitmaps.Getter(flag)...};                                                    \
        return std::apply(call, its);                                                               \
    }

namespace PixelDispatchDetail {

// One iterator of the first bitmap's layout over each bitmap, handed to `call`.
template <class Call, class... Bitmaps>
bool WithIterators(int type, bool wide, bool flag, Call&& call, const Bitmaps&... bitmaps)
{
    switch (type) {
    case 1: VT_RUN(GetIteratorMONO)
    case 2: case 3: case 4: VT_RUN(GetIteratorRGB1_2_4)
    case 5: VT_RUN(GetIteratorRGB8)
    case 6: VT_RUN(GetIteratorRGB16)
    case 7: VT_RUN(GetIteratorRGB24)
    case 8: VT_RUN(GetIteratorRGB32)
    case 9: VT_RUN(GetIteratorBGR16)
    case 10: VT_RUN(GetIteratorBGR24)
    case 11: VT_RUN(GetIteratorBGR32)
    case 12: VT_RUN(GetIteratorCMYK_32)
    case 13: VT_RUN(GetIteratorCMYKA_40)
    case 14: VT_RUN(GetIteratorCMYKA_32_8)
    case 15: if (wide) VT_RUN(GetIteratorRGB48W) else VT_RUN(GetIteratorRGB48)
    case 16: if (wide) VT_RUN(GetIteratorBGR48W) else VT_RUN(GetIteratorBGR48)
    case 17: if (wide) VT_RUN(GetIteratorRGB64W) else VT_RUN(GetIteratorRGB64)
    case 18: if (wide) VT_RUN(GetIteratorBGR64W) else VT_RUN(GetIteratorBGR64)
    case 19: if (wide) VT_RUN(GetIteratorMONO16W) else VT_RUN(GetIteratorMONO16)
    case 20: VT_RUN(GetIteratorMONOA)
    case 21: if (wide) VT_RUN(GetIteratorMONOA32W) else VT_RUN(GetIteratorMONOA32)
    default: return false;
    }
}

} // namespace PixelDispatchDetail

#undef VT_RUN

// The 16-bit layouts give their wide iterator when `wide` is true. False for
// an unknown layout, without calling.
template <class Call>
bool WithPixelIterator(const CBaseBitmap& bitmap, bool wide, bool flag, Call&& call)
{
    return PixelDispatchDetail::WithIterators(bitmap.GetIteratorType(), wide, flag, call, bitmap);
}

// Two bitmaps of one layout (a copy in another shape, say): `call` gets an
// iterator of the same class over each, so the loop is compiled once per
// layout rather than once per pair of layouts. False when the layouts differ.
template <class Call>
bool WithSamePixelIterators(const CBaseBitmap& a, const CBaseBitmap& b, bool wide, bool flag, Call&& call)
{
    if (a.GetIteratorType() != b.GetIteratorType())
        return false;
    return PixelDispatchDetail::WithIterators(a.GetIteratorType(), wide, flag, call, a, b);
}

// The wide iterators only; false without calling for any other layout.
template <class Call>
bool WithWidePixelIterator(const CBaseBitmap& bitmap, bool flag, Call&& call)
{
    switch (bitmap.GetIteratorType()) {
    case 15: case 16: case 17: case 18: case 19: case 21:
        return WithPixelIterator(bitmap, true, flag, call);
    default:
        return false;
    }
}

} // namespace Kernel
