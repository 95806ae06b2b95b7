#pragma once
// Writes a two-valued picture of a source bitmap's alpha into a destination:
// `below` where the source's alpha is under the threshold, `atOrAbove`
// elsewhere. The alpha outline turns an object's rendering into a tracing
// mask this way (white below 128, black at or above).
//
// The source's alphas are read in one pass per source layout and the values
// written in one pass per destination layout, so the loops are compiled per
// layout rather than per pair; the two values are converted to the
// destination's pixel form once.

#include <cstdint>

#include "platform/kernel/CRefCount.h"

namespace Kernel {
class CBaseBitmap;
}
namespace OrvelGDI {
class CLtBitmap;
}

struct AlphaThresholdOp {
    // Colour values: red in bits 0-7, green 8-15, blue 16-23, alpha 24-31; a
    // value whose top byte is 1 names a palette index in its low byte.
    uint32_t below = 0x00FFFFFF;
    uint32_t atOrAbove = 0;
    uint8_t threshold = 128;
};

// Rows and columns are those the two share (the destination is never walked
// past its own size). False, writing nothing, when either bitmap's layout is not handled. The 16-bit
// channel iterators are used when `wideAllowed` and both bitmaps have 16-bit channels.
bool ApplyAlphaThresholdOp(Kernel::CBaseBitmap& dst, const Kernel::CBaseBitmap& src, const AlphaThresholdOp& op,
                           bool wideAllowed, bool dstFlag);
bool ApplyAlphaThresholdOp(Kernel::CBaseBitmap& dst, const Kernel::CBaseBitmap& src, const AlphaThresholdOp& op,
                           bool wideAllowed);
// False when the destination is null.
bool ApplyAlphaThresholdOp(const Kernel::CPtr<OrvelGDI::CLtBitmap>& dst, const Kernel::CBaseBitmap& src,
                           const AlphaThresholdOp& op, bool wideAllowed);

