#pragma once
// GIF pictures through giflib: the first frame, or every frame composed on
// the logical screen as a browser shows them. Written as one frame with a
// palette (the bitmap's own for an 8-bit palette bitmap, else a median-cut
// one) and a transparent index for pixels under half opacity.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/pictures/CLtBitmap.h"

namespace OrvelGDI {

struct PictureFrame {
    CLtBitmap bitmap;
    int delayMs = 0;
};

class GifCodec {
public:
    // Limits of an animation: frames, and pixels of all composed frames together.
    static constexpr int kMaxFrames = 4096;
    static constexpr int64_t kMaxTotalPixels = int64_t(128) << 20;

    static bool Sniff(std::span<const uint8_t> data);
    // Throws CPictureException.
    static CLtBitmap Read(std::span<const uint8_t> data);
    // Every frame up to the first bad one; throws when not even the first frame can be read.
    static std::vector<PictureFrame> ReadFrames(std::span<const uint8_t> data);
    static std::string Write(const Kernel::CBaseBitmap& bitmap);
};

} // namespace OrvelGDI
