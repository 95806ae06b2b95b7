#include "platform/raster/CLevelsEffect.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/raster/CLevelsParams.h"

namespace {

using Histogram = std::array<uint64_t, 256>;

// The lowest and highest levels once `clip` of the counts is dropped at each end.
bool Bounds(const Histogram& h, int& low, int& high)
{
    uint64_t total = 0;
    for (uint64_t n : h)
        total += n;
    if (!total)
        return false;
    const uint64_t clip = uint64_t(double(total) * CLevelsEffect::kClipFraction);
    uint64_t seen = 0;
    for (low = 0; low < 255; ++low)
        if ((seen += h[size_t(low)]) > clip)
            break;
    seen = 0;
    for (high = 255; high > 0; --high)
        if ((seen += h[size_t(high)]) > clip)
            break;
    if (high <= low) // a flat picture stays as it is
        low = 0, high = 255;
    return true;
}

} // namespace

bool CLevelsEffect::AutoContrast(const Kernel::CBaseBitmap& bitmap, const Kernel::PixelRect* rect,
                                 const Kernel::CBaseBitmap* mask, const Kernel::PixelRect* maskRect)
{
    return Compute(bitmap, rect, mask, maskRect, true);
}

bool CLevelsEffect::AutoLevels(const Kernel::CBaseBitmap& bitmap, const Kernel::PixelRect* rect,
                               const Kernel::CBaseBitmap* mask, const Kernel::PixelRect* maskRect)
{
    return Compute(bitmap, rect, mask, maskRect, false);
}

bool CLevelsEffect::Compute(const Kernel::CBaseBitmap& input, const Kernel::PixelRect* rect,
                            const Kernel::CBaseBitmap* mask, const Kernel::PixelRect* maskRect, bool together)
{
    if (!m_params || input.IsEmpty())
        return false;
    Kernel::CBaseBitmap straight;
    if (!OrvelGDI::ConvertBitmap(input, Kernel::kIterBGR32, straight, false))
        return false;
    Kernel::PixelRect area{0, 0, straight.GetWidth(), straight.GetHeight()};
    if (rect && !rect->IsEmpty())
        area = {std::max(0, rect->left), std::max(0, rect->top), std::min(area.right, rect->right),
                std::min(area.bottom, rect->bottom)};
    Kernel::CBaseBitmap grey;
    if (mask && !OrvelGDI::ConvertBitmap(*mask, Kernel::kIterMONO, grey, false))
        return false;
    const int32_t mx = maskRect ? maskRect->left : 0, my = maskRect ? maskRect->top : 0;

    Histogram channels[3] = {};
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const uint8_t* p = straight.GetRow(y) + size_t(area.left) * 4;
        for (int32_t x = area.left; x < area.right; ++x, p += 4) {
            if (p[3] == 0)
                continue;
            if (mask) {
                const int32_t u = x - mx, v = y - my;
                if (u < 0 || v < 0 || u >= grey.GetWidth() || v >= grey.GetHeight() || grey.GetRow(v)[u] == 0)
                    continue;
            }
            ++channels[0][p[2]];
            ++channels[1][p[1]];
            ++channels[2][p[0]];
        }
    }
    if (together) {
        Histogram all = {};
        for (const Histogram& h : channels)
            for (size_t i = 0; i < 256; ++i)
                all[i] += h[i];
        int low, high;
        if (!Bounds(all, low, high))
            return false;
        m_params->SetInput1(0, low);
        m_params->SetInput2(0, high);
        return true;
    }
    for (int c = 0; c < 3; ++c) {
        int low, high;
        if (!Bounds(channels[c], low, high))
            return false;
        m_params->SetInput1(c + 1, low);
        m_params->SetInput2(c + 1, high);
    }
    return true;
}
