#include "platform/graphics/pictures/Filter.h"

#include <algorithm>

namespace OrvelGDI {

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
