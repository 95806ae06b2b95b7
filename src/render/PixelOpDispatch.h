#pragma once
// Definitions of ApplyPixelOp and ApplyPixelOpPair, included by the file of
// each operation, which instantiates them for that operation only.

#include <type_traits>

#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/kernel/bitmap/PixelIteratorDispatch.h"
#include "render/ApplyPixelOp.h"

template <class Op>
bool ApplyPixelOp(Kernel::CBaseBitmap& bitmap, Op& op, bool wide, bool iteratorFlag)
{
    if (bitmap.IsPremultiplied())
        bitmap.Unpremultiply();
    return Kernel::WithPixelIterator(bitmap, wide, iteratorFlag, [&](auto& it) { return op(it); });
}

// An operation that works on one target layout only names its iterator class
// as `Target`; the other layouts are refused without compiling their pairs.
template <class Op, class TargetIt>
constexpr bool TakesPixelTarget()
{
    if constexpr (requires { typename std::remove_const_t<Op>::Target; })
        return std::is_same_v<typename std::remove_const_t<Op>::Target, TargetIt>;
    else
        return true;
}

template <class Op>
bool ApplyPixelOpPair(Kernel::CBaseBitmap& target, const Kernel::CBaseBitmap& source, Op& op, bool wide,
                      bool targetIteratorFlag)
{
    if (target.IsPremultiplied())
        target.Unpremultiply();
    const bool useWide = target.GetBitsPerChannel() == 16 && source.GetBitsPerChannel() == 16 && wide;
    return Kernel::WithPixelIterator(target, useWide, targetIteratorFlag, [&](auto& t) {
        using TargetIt = std::remove_reference_t<decltype(t)>;
        if constexpr (!TakesPixelTarget<Op, TargetIt>())
            return false;
        else if constexpr (TargetIt::kWide)
            return Kernel::WithWidePixelIterator(source, true, [&](auto& s) { return op(t, s); });
        else
            return Kernel::WithPixelIterator(source, false, true, [&](auto& s) { return op(t, s); });
    });
}
