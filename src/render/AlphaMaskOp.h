#pragma once
// Writes an 8-bit grey mask: 255 where the source's alpha is 0 (so sources
// without alpha give 255 everywhere), else 0. Only a grey (type 1) mask is supported.

#include "platform/kernel/bitmap/PixelIterators.h"
#include "render/PixelLoops.h"

struct AlphaMaskOp {
    using Target = Kernel::IterMONO;

    template <class S>
    bool operator()(Kernel::IterMONO& mask, S& source) const
    {
        PixelLoops::ForEachPixelPair(mask, source, [&] { mask.SetRaw(source.GetAlpha() == 0 ? 255 : 0); });
        return true;
    }
};
