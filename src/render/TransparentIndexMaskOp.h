#pragma once
// Writes an 8-bit grey mask: 255 where the source's stored pixel equals the
// transparent palette index `key`, else 0. Only a grey (type 1) mask is supported.

#include <cstdint>

#include "platform/kernel/bitmap/PixelIterators.h"
#include "render/PixelLoops.h"

struct TransparentIndexMaskOp {
    uint8_t key = 0;

    using Target = Kernel::IterMONO;

    template <class S>
    bool operator()(Kernel::IterMONO& mask, S& source) const
    {
        using Raw = typename S::Raw;
        PixelLoops::ForEachPixelPair(mask, source, [&] { mask.SetRaw(source.GetRaw() == Raw(key) ? 255 : 0); });
        return true;
    }
};
