#include "platform/graphics/pictures/PictureLimits.h"

#include <string>

#include "platform/graphics/pictures/CPictureException.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"

namespace OrvelGDI::PictureLimits {

void CheckDeclaredSize(int64_t width, int64_t height, size_t dataSize)
{
    if (width <= 0 || height <= 0)
        throw CPictureException(CPictureException::kEmpty, "picture has no pixels");
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (!Kernel::CBaseBitmap::IsSizeAllowed(width, height))
        throw CPictureException(CPictureException::kTooLarge, "picture of " + size + " pixels is too large");
    const int64_t pixels = width * height;
    if (pixels > kFreePixels && pixels / kPixelsPerByte > int64_t(dataSize))
        throw CPictureException(CPictureException::kTooLarge,
                                "picture claims " + size + " pixels in " + std::to_string(dataSize) + " bytes");
}

} // namespace OrvelGDI::PictureLimits
