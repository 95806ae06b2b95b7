#include "platform/kernel/bitmap/CmykConverter.h"

#include <algorithm>

namespace Kernel {

uint32_t CmykConverter::ToInk(uint32_t colour) const
{
    const uint32_t c = 255 - (colour & 0xFF);
    const uint32_t m = 255 - ((colour >> 8) & 0xFF);
    const uint32_t y = 255 - ((colour >> 16) & 0xFF);
    const uint32_t k = std::min({c, m, y});
    if (k == 255)
        return 255;
    // Remove the grey component into black, scaling the rest to the remaining range.
    const uint32_t range = 255 - k;
    const uint32_t cc = ((c - k) * 255 + range / 2) / range;
    const uint32_t mm = ((m - k) * 255 + range / 2) / range;
    const uint32_t yy = ((y - k) * 255 + range / 2) / range;
    return (cc << 24) | (mm << 16) | (yy << 8) | k;
}

uint32_t CmykConverter::ToColour(uint32_t ink) const
{
    const uint32_t c = ink >> 24, m = (ink >> 16) & 0xFF, y = (ink >> 8) & 0xFF, k = ink & 0xFF;
    const uint32_t white = 255 - k;
    const uint32_t r = ((255 - c) * white + 127) / 255;
    const uint32_t g = ((255 - m) * white + 127) / 255;
    const uint32_t b = ((255 - y) * white + 127) / 255;
    return r | (g << 8) | (b << 16);
}

const CmykConverter& CmykConverter::Default()
{
    static const CmykConverter converter;
    return converter;
}

} // namespace Kernel
