#include "platform/graphics/pictures/Filter.h"

#include <algorithm>

#include "platform/graphics/pictures/ContainerFormats.h"

namespace OrvelGDI {

const std::vector<Filter>& Filter::All()
{
    static const std::vector<Filter> filters{
        {PictureFormat::kPNG, GUID_ContainerFormatPng},   {PictureFormat::kJPEG, GUID_ContainerFormatJpeg},
        {PictureFormat::kGIF, GUID_ContainerFormatGif},   {PictureFormat::kBMP, GUID_ContainerFormatBmp},
        {PictureFormat::kTIFF, GUID_ContainerFormatTiff}, {PictureFormat::kWebP, GUID_ContainerFormatWebp},
        // The HD Photo container of adjusted and studio-made pictures keeps
        // its identifier, and its pictures are stored as lossless PNG.
        {PictureFormat::kPNG, GUID_ContainerFormatWmp},
    };
    return filters;
}

const Filter* Filter::ForFormat(PictureFormat format)
{
    for (const Filter& f : All())
        if (f.m_format == format)
            return &f;
    return nullptr;
}

const Filter* Filter::ForContainer(const OCGuid& container)
{
    if (container.IsNull())
        return nullptr;
    for (const Filter& f : All())
        if (f.m_container == container)
            return &f;
    return nullptr;
}

Kernel::PixelSize Filter::GetThumbnailSize(Kernel::PixelSize size, int32_t max)
{
    if (size.cx <= 0 || size.cy <= 0 || max <= 0)
        return {};
    if (size.cx <= max && size.cy <= max)
        return size;
    if (size.cx >= size.cy)
        return {max, std::max<int32_t>(1, int32_t((int64_t(size.cy) * max + size.cx / 2) / size.cx))};
    return {std::max<int32_t>(1, int32_t((int64_t(size.cx) * max + size.cy / 2) / size.cy)), max};
}

} // namespace OrvelGDI
