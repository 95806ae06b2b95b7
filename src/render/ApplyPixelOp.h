#pragma once
// Runs a pixel operation over a bitmap (or a target and a source bitmap)
// with the iterator classes that match their layouts; each combination is a
// separately compiled loop. The result is the operation's, or false for a
// bitmap of an unknown layout or an unsupported combination.
//
// Operations compute on straight colour: a target that holds premultiplied
// pixels is converted to straight alpha first and stays so afterwards.

#include "platform/kernel/CRefCount.h"

namespace Kernel {
class CBaseBitmap;
}

template <class Op>
bool ApplyPixelOp(Kernel::CBaseBitmap& bitmap, Op& op, bool wide, bool iteratorFlag);

template <class Op>
bool ApplyPixelOp(Kernel::CBaseBitmap& bitmap, Op& op, bool wide)
{
    return ApplyPixelOp(bitmap, op, wide, false);
}

template <class Op>
bool ApplyPixelOpPair(Kernel::CBaseBitmap& target, const Kernel::CBaseBitmap& source, Op& op, bool wide,
                      bool targetIteratorFlag);

template <class Op>
bool ApplyPixelOpPair(Kernel::CBaseBitmap& target, const Kernel::CBaseBitmap& source, Op& op, bool wide)
{
    return ApplyPixelOpPair(target, source, op, wide, false);
}

// The same for bitmaps held through counted pointers; false when either is null.
template <class Op, class T, class S>
bool ApplyPixelOpPair(const Kernel::CPtr<T>& target, const Kernel::CPtr<S>& source, Op& op, bool wide)
{
    return target && source && ApplyPixelOpPair(static_cast<Kernel::CBaseBitmap&>(*target),
                                                static_cast<const Kernel::CBaseBitmap&>(*source), op, wide, false);
}
