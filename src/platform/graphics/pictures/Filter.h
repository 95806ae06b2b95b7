#pragma once
// A picture format as the filter manager offers it (its container-format
// identifier travels with bitmaps and resources), and the options that
// travel with importing a picture into a document resource and with
// exporting a bitmap to a picture file.

#include <cstdint>
#include <vector>

#include "platform/common/OCGuid.h"
#include "platform/graphics/pictures/PictureFormat.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"

namespace OrvelGDI {

class Filter {
public:
    Filter(PictureFormat format, const OCGuid& container) : m_format(format), m_container(container) {}

    PictureFormat GetFormat() const { return m_format; }
    const OCGuid& GetContainerFormat() const { return m_container; }
    // Every format with a filter is a raster format that the codecs read and write.
    bool CanConvertToRaster() const { return true; }

    // The filters of every format the codecs handle, one each, and the HD
    // Photo container's, which stores PNG (ForFormat answers the PNG filter).
    static const std::vector<Filter>& All();
    // The filter of a format or of a container-format identifier; null when none.
    static const Filter* ForFormat(PictureFormat format);
    static const Filter* ForContainer(const OCGuid& container);

    struct tagImportInfo {
        // Level of detail to keep in memory: 0 is full size, each step halves the sides.
        int subsamplingIndex = 0;
        bool ignoreICCProfile = false;
        void SetSubsamplingIndex(int index) { subsamplingIndex = index < 0 ? 0 : index; }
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

private:
    PictureFormat m_format;
    OCGuid m_container;
};

} // namespace OrvelGDI
