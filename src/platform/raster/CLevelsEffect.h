#pragma once
// Computes levels from a picture: automatic contrast stretches the colours
// together, automatic levels each colour channel on its own, both ignoring
// the darkest and lightest 0.1% of the visible pixels.

#include "platform/kernel/bitmap/PixelRect.h"

namespace Kernel {
class CBaseBitmap;
}
class CLevelsParams;

class CLevelsEffect {
public:
    static constexpr double kClipFraction = 0.001;

    // The parameters it fills; not owned.
    explicit CLevelsEffect(CLevelsParams* params) : m_params(params) {}

    // Sets channel 0's input points from the bitmap (within `rect` when given,
    // only where `mask` is non-zero when given; the mask's pixel (0, 0) lies
    // at `maskRect`'s top-left). False when no pixel counts.
    bool AutoContrast(const Kernel::CBaseBitmap& bitmap, const Kernel::PixelRect* rect = nullptr,
                      const Kernel::CBaseBitmap* mask = nullptr, const Kernel::PixelRect* maskRect = nullptr);
    // The same per colour channel (1-3), leaving channel 0 alone.
    bool AutoLevels(const Kernel::CBaseBitmap& bitmap, const Kernel::PixelRect* rect = nullptr,
                    const Kernel::CBaseBitmap* mask = nullptr, const Kernel::PixelRect* maskRect = nullptr);

private:
    bool Compute(const Kernel::CBaseBitmap& bitmap, const Kernel::PixelRect* rect, const Kernel::CBaseBitmap* mask,
                 const Kernel::PixelRect* maskRect, bool together);
    CLevelsParams* m_params;
};
