#pragma once
// Cuts a source's alpha out of a target's: target alpha a and source alpha s
// give a - s when a > s, else 0. `rect` places the source in target pixels
// (null: the whole target).

#include "platform/kernel/bitmap/PixelRect.h"
#include "render/PixelLoops.h"

struct SubtractAlphaOp {
    const Kernel::PixelRect* rect = nullptr;

    template <class T, class S>
    bool operator()(T& target, S& source) const
    {
        target.SetClip(rect);
        PixelLoops::ForEachPixelPair(target, source, [&] {
            const auto a = target.GetAlpha();
            const auto s = source.GetAlpha();
            target.SetAlpha(a > s ? typename T::Channel(a - s) : typename T::Channel(0));
        });
        return true;
    }
};
