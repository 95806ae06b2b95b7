#include "platform/raster/CBrightnessContrastParams.h"

#include <algorithm>
#include <cmath>

#include "platform/classlib/CArchive.h"
#include "platform/raster/ChannelTables.h"

VT_IMPLEMENT_SERIAL(CBrightnessContrastParams, CFilterParams, VERSIONABLE_SCHEMA | 1)

CBrightnessContrastParams::CBrightnessContrastParams(int brightness, int contrast, int reserved)
    : m_brightness(std::clamp(brightness, -100, 100)), m_contrast(std::clamp(contrast, -100, 100)), m_reserved(reserved)
{
}

uint8_t CBrightnessContrastParams::Map(uint8_t level) const
{
    // Contrast scales around mid-grey: -100 flattens to grey, +100 nearly thresholds.
    const double k = m_contrast > 0 ? 100.0 / (100.0 - m_contrast * 0.99) : (100.0 + m_contrast) / 100.0;
    const double v = (level - 127.5) * k + 127.5 + m_brightness * 1.275;
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

bool CBrightnessContrastParams::Apply(Kernel::CBaseBitmap& bitmap) const
{
    RasterTables::Table table;
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = Map(uint8_t(i));
    return RasterTables::ForEachPixel(bitmap, [&](uint8_t& r, uint8_t& g, uint8_t& b, uint8_t&) {
        r = table[r];
        g = table[g];
        b = table[b];
    });
}

void CBrightnessContrastParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_brightness << m_contrast << m_reserved;
    } else {
        ar >> m_brightness >> m_contrast >> m_reserved;
        m_brightness = std::clamp(m_brightness, -100, 100);
        m_contrast = std::clamp(m_contrast, -100, 100);
    }
}
