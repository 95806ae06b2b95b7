#pragma once
// Shifts the colour channels by fixed offsets in the channel's own units,
// clamped to its range; alpha becomes 0. With `inside`, only the pixels of
// `rect` change; without, only those outside it (null: every pixel).

#include <algorithm>
#include <cstdint>

#include "platform/kernel/bitmap/PixelColour.h"
#include "platform/kernel/bitmap/PixelRect.h"
#include "render/PixelLoops.h"

struct TintOp {
    int32_t offsetRed = 0;
    int32_t offsetGreen = 0;
    int32_t offsetBlue = 0;
    const Kernel::PixelRect* rect = nullptr;
    bool inside = true;

    template <class It>
    bool operator()(It& it) const
    {
        using Colour = typename It::Colour;
        const int64_t max = It::kChannelMax;
        if (inside)
            it.SetClip(rect);
        const bool all = !rect || inside;
        const auto shift = [&](uint32_t v, int32_t offset) {
            return uint32_t(std::clamp<int64_t>(int64_t(v) + offset, 0, max));
        };
        PixelLoops::ForEachPixel(it, [&](int32_t j, int32_t k) {
            if (!all && j >= rect->top && j < rect->bottom && k >= rect->left && k < rect->right)
                return;
            const Colour c = it.GetColour();
            it.SetColour(Kernel::MakePixelColour<Colour>(shift(Kernel::PixelRed(c), offsetRed),
                                                         shift(Kernel::PixelGreen(c), offsetGreen),
                                                         shift(Kernel::PixelBlue(c), offsetBlue), 0));
        });
        return true;
    }
};
