#pragma once
// Options that travel with importing a picture into a document resource and
// with exporting a bitmap to a picture file.

#include <cstdint>

#include "platform/graphics/pictures/PictureFormat.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"

namespace OrvelGDI {

class Filter {
public:
    struct tagImportInfo {
        // Level of detail to keep in memory: 0 is full size, each step halves the sides.
        int subsamplingIndex = 0;
        bool ignoreICCProfile = false;
    };

    struct tagExportInfo {
        PictureFormat format = PictureFormat::kPNG;
        PictureWriteOptions options;
        // Transparency kept in the file; for palette formats one colour stands for it.
        bool transparent = true;
        uint32_t transparentColour = 0xFFFFFF; // red in the low byte

        // Transparency that only a palette entry can carry (GIF).
        bool IsPalTransparent() const { return transparent && format == PictureFormat::kGIF; }
        void SetTransparent(bool on) { transparent = on; }
    };

    // The largest size of the same aspect that fits max × max, never enlarged.
    static Kernel::PixelSize GetThumbnailSize(Kernel::PixelSize size, int32_t max);
};

} // namespace OrvelGDI
