#pragma once
// Composes partly transparent pixels over a solid background. Fully
// transparent pixels become the background when `fillTransparent`, else stay
// and set `foundTransparent`.

#include <cstdint>

#include "platform/kernel/bitmap/PixelColour.h"
#include "render/PixelLoops.h"

struct FlattenOp {
    uint32_t background = 0xFFFFFF; // red in the low byte; the top byte is not used
    bool fillTransparent = false;
    bool foundTransparent = false;

    template <class It>
    bool operator()(It& it)
    {
        using Colour = typename It::Colour;
        constexpr uint64_t max = It::kChannelMax;
        constexpr uint32_t scale = It::kWide ? 256 : 1;
        const uint64_t bg[3] = {(background & 0xFF) * scale, ((background >> 8) & 0xFF) * scale,
                                ((background >> 16) & 0xFF) * scale};
        foundTransparent = false;
        PixelLoops::ForEachPixel(it, [&](int32_t, int32_t) {
            const uint64_t a = it.GetAlpha();
            if (a == max)
                return;
            if (a > 0) {
                const Colour c = it.GetColour();
                const auto mix = [&](uint64_t v, int i) { return uint32_t((v * a + bg[i] * (max - a)) / max); };
                it.SetColour(Kernel::MakePixelColour<Colour>(mix(Kernel::PixelRed(c), 0), mix(Kernel::PixelGreen(c), 1),
                                                             mix(Kernel::PixelBlue(c), 2), uint32_t(max)));
            } else if (fillTransparent) {
                it.SetColour(Kernel::MakePixelColour<Colour>(uint32_t(bg[0]), uint32_t(bg[1]), uint32_t(bg[2]),
                                                             uint32_t(max)));
            } else {
                foundTransparent = true;
            }
        });
        return true;
    }
};
