#pragma once
// Cuts a source's alpha out of a target's: target alpha a and source alpha s
// give a - s when a > s, else 0. `rect` places the source in target pixels
// (null: the whole target).
//
// The source's alphas are read into a buffer first and then cut out of the
// target, so its loops are compiled once per layout rather than once per pair
// of layouts: ApplyPixelOpPair is specialised for it below.

#include "platform/kernel/bitmap/PixelRect.h"
#include "render/ApplyPixelOp.h"

struct SubtractAlphaOp {
    const Kernel::PixelRect* rect = nullptr;
};

template <>
bool ApplyPixelOpPair<SubtractAlphaOp>(Kernel::CBaseBitmap& target, const Kernel::CBaseBitmap& source,
                                       SubtractAlphaOp& op, bool wide, bool targetIteratorFlag);
template <>
bool ApplyPixelOpPair<const SubtractAlphaOp>(Kernel::CBaseBitmap& target, const Kernel::CBaseBitmap& source,
                                             const SubtractAlphaOp& op, bool wide, bool targetIteratorFlag);
