#pragma once
// Checks a picture's declared size before anything is allocated for it.

#include <cstddef>
#include <cstdint>

namespace OrvelGDI::PictureLimits {

// Pixels any picture may declare whatever its data size.
constexpr int64_t kFreePixels = int64_t(4) << 20;
// Beyond that, at most this many pixels per byte of data: more than any real
// compressor achieves on a real picture, far less than a forged header claims.
constexpr int64_t kPixelsPerByte = 8192;

// The side of the largest picture a page shows at full detail.
constexpr int64_t kPageSide = 8192;
// The most pixels a decoded picture may have: what a page shows, and no
// more than a sixteenth of the memory manager's cap (four bytes a pixel, and
// room for the copies drawing makes).
int64_t MaxDecodedPixels();

// Throws CPictureException (kEmpty or kTooLarge) unless width × height pixels
// can be decoded from `dataSize` bytes within the bitmap limits.
void CheckDeclaredSize(int64_t width, int64_t height, size_t dataSize);

} // namespace OrvelGDI::PictureLimits
