#pragma once
// Washes a picture out towards white: each channel v of 8 bits becomes 255
// when v >= 128, else v + 128; alpha becomes 0. 16-bit channels are faded
// by their high byte.

#include "platform/kernel/bitmap/PixelColour.h"
#include "render/PixelLoops.h"

struct FadeOp {
    template <class It>
    bool operator()(It& it) const
    {
        using Colour = typename It::Colour;
        constexpr int shift = It::kWide ? 8 : 0;
        const auto fade = [](uint32_t v) {
            v >>= shift;
            return (v >= 128 ? 255u : v + 128) << shift;
        };
        PixelLoops::ForEachPixel(it, [&](int32_t, int32_t) {
            const Colour c = it.GetColour();
            it.SetColour(Kernel::MakePixelColour<Colour>(fade(Kernel::PixelRed(c)), fade(Kernel::PixelGreen(c)),
                                                         fade(Kernel::PixelBlue(c)), 0));
        });
        return true;
    }
};
