#pragma once
// Cuts a source's alpha out of a target's: target alpha a and source alpha s
// give a - s when a > s, else 0. `rect` places the source in target pixels
// (null: the whole target).
//
// Each row of source alphas goes through a small buffer, so the loops are
// compiled once per layout rather than once per pair of layouts.

#include <cstdint>
#include <vector>

#include "platform/kernel/bitmap/PixelRect.h"
#include "render/PixelLoops.h"

namespace SubtractAlphaRows {

template <class S>
[[gnu::noinline]] void Read(S& source, uint16_t* alphas, int32_t width)
{
    for (int32_t k = 0; k < width; ++k) {
        alphas[k] = uint16_t(source.GetAlpha());
        source.Step();
    }
    source.NextRow();
}

template <class T>
[[gnu::noinline]] void Subtract(T& target, const uint16_t* alphas, int32_t width)
{
    using Channel = typename T::Channel;
    for (int32_t k = 0; k < width; ++k) {
        const auto a = target.GetAlpha();
        const auto s = alphas[k];
        target.SetAlpha(a > s ? Channel(a - s) : Channel(0));
        target.Step();
    }
    target.NextRow();
}

} // namespace SubtractAlphaRows

struct SubtractAlphaOp {
    const Kernel::PixelRect* rect = nullptr;

    template <class T, class S>
    bool operator()(T& target, S& source) const
    {
        target.SetClip(rect);
        PixelLoops::ShareClipSize(target, source);
        target.Begin();
        source.Begin();
        const int32_t w = target.ClipWidth(), h = target.ClipHeight();
        if (w <= 0 || h <= 0)
            return true;
        std::vector<uint16_t> alphas(static_cast<size_t>(w));
        for (int32_t j = 0; j < h; ++j) {
            SubtractAlphaRows::Read(source, alphas.data(), w);
            SubtractAlphaRows::Subtract(target, alphas.data(), w);
        }
        return true;
    }
};
