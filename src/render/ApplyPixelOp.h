#pragma once
// Runs a pixel operation over a bitmap (or a target and a source bitmap)
// with the iterator classes that match their layouts; each combination is a
// separately compiled loop. The result is the operation's, or false for a
// bitmap of an unknown layout or an unsupported combination.
//
// Operations compute on straight colour: a target that holds premultiplied
// pixels is converted to straight alpha first and stays so afterwards.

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
