#include "platform/graphics/pictures/Filter.h"

#include <algorithm>

namespace OrvelGDI {

namespace {

OCGuid Guid(const wchar_t* text)
{
    OCGuid g;
    GuidFromString(text, g);
    return g;
}

} // namespace

const std::vector<Filter>& Filter::All()
{
    // The usual container-format identifiers of these formats.
    static const std::vector<Filter> filters{
        {PictureFormat::kPNG, Guid(L"1B7CFAF4-713F-473C-BBCD-6137425FAEAF")},
        {PictureFormat::kJPEG, Guid(L"19E4A5AA-5662-4FC5-A0C0-1758028E1057")},
        {PictureFormat::kGIF, Guid(L"1F8A5601-7D4D-4CBD-9C82-1BC8D4EEB9A5")},
        {PictureFormat::kBMP, Guid(L"0AF1D87E-FCFE-4188-BDEB-A7906471CBE3")},
        {PictureFormat::kTIFF, Guid(L"163BCC30-E2E9-4F0B-961D-A3E9FDB788A3")},
        {PictureFormat::kWebP, Guid(L"E094B0E2-67F2-45B3-B0EA-115337CA7CF3")},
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
