#pragma once
// Loop helpers shared by the pixel operations.

#include <algorithm>

#include "platform/kernel/bitmap/PixelRect.h"

namespace PixelLoops {

// Begin, then `f` at every pixel of the clip in rows.
template <class It, class F>
void ForEachPixel(It& it, F&& f)
{
    it.Begin();
    const int32_t w = it.ClipWidth(), h = it.ClipHeight();
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t k = 0; k < w; ++k) {
            f(j, k);
            it.Step();
        }
        it.NextRow();
    }
}

// Shrinks both clips to the size they share, keeping each top-left, so that a
// pair loop never walks past the smaller of the two bitmaps.
template <class A, class B>
void ShareClipSize(A& a, B& b)
{
    const int32_t w = std::max(0, std::min(a.ClipWidth(), b.ClipWidth()));
    const int32_t h = std::max(0, std::min(a.ClipHeight(), b.ClipHeight()));
    const Kernel::PixelRect ra{a.clip.left, a.clip.top, a.clip.left + w, a.clip.top + h};
    const Kernel::PixelRect rb{b.clip.left, b.clip.top, b.clip.left + w, b.clip.top + h};
    if (a.ClipWidth() != w || a.ClipHeight() != h)
        a.SetClip(&ra);
    if (b.ClipWidth() != w || b.ClipHeight() != h)
        b.SetClip(&rb);
}

// Begin on both, then `f` at every pixel of a's clip, stepping both.
template <class A, class B, class F>
void ForEachPixelPair(A& a, B& b, F&& f)
{
    ShareClipSize(a, b);
    a.Begin();
    b.Begin();
    const int32_t w = a.ClipWidth(), h = a.ClipHeight();
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t k = 0; k < w; ++k) {
            f();
            a.Step();
            b.Step();
        }
        a.NextRow();
        b.NextRow();
    }
}

} // namespace PixelLoops
