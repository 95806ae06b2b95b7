#include "platform/graphics/pictures/PictureLimits.h"

#include <algorithm>
#include <string>

#include "platform/graphics/pictures/CPictureException.h"
#include "platform/kernel/MemoryManager.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"

namespace OrvelGDI::PictureLimits {

int64_t MaxDecodedPixels()
{
    const int64_t byCap = int64_t(MemoryManager::GetMemoryCap() / 16);
    return std::min({kPageSide * kPageSide, byCap, Kernel::CBaseBitmap::kMaxPixels});
}

void CheckDeclaredSize(int64_t width, int64_t height, size_t dataSize)
{
    if (width <= 0 || height <= 0)
        throw CPictureException(CPictureException::kEmpty, "picture has no pixels");
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (!Kernel::CBaseBitmap::IsSizeAllowed(width, height))
        throw CPictureException(CPictureException::kTooLarge, "picture of " + size + " pixels is too large");
    const int64_t pixels = width * height;
    if (pixels > MaxDecodedPixels())
        throw CPictureException(CPictureException::kTooLarge, "picture of " + size + " pixels is larger than a page shows");
    if (pixels > kFreePixels && pixels / kPixelsPerByte > int64_t(dataSize))
        throw CPictureException(CPictureException::kTooLarge,
                                "picture claims " + size + " pixels in " + std::to_string(dataSize) + " bytes");
}

} // namespace OrvelGDI::PictureLimits
