#pragma once
// Resizes pictures with a separable filter (nearest, bilinear, Catmull-Rom
// bicubic or Lanczos-3), stretched when shrinking so that every source pixel
// counts. By default it works on premultiplied colour in the pictures' own
// (sRGB) encoding, as cairo composes them; in linear light, fine detail
// keeps its brightness when shrunk (a black and white checkerboard becomes
// the grey the eye sees, not a darker one), at some cost in speed.

#include <cstdint>

#include "platform/graphics/pictures/ResampleMethod.h"

namespace Kernel {
class CBaseBitmap;
}

namespace OrvelGDI {

class CBitmapResampler {
public:
    // `threads` 0 uses every processor for large pictures.
    explicit CBitmapResampler(ResampleMethod method = ResampleMethod::kLanczos3, int threads = 0,
                              bool linearLight = false);

    // Writes `source` resized to width × height into `target` in the
    // premultiplied working format (type 11). Sources of other layouts are
    // converted first. False for an empty source or an impossible size.
    bool Resample(const Kernel::CBaseBitmap& source, int32_t width, int32_t height, Kernel::CBaseBitmap& target) const;

private:
    ResampleMethod m_method;
    int m_threads;
    bool m_linearLight;
};

} // namespace OrvelGDI
