#include "platform/raster/CHueSaturationParams.h"

#include <algorithm>
#include <cmath>

#include "platform/classlib/CArchive.h"
#include "platform/kernel/HSL.h"
#include "platform/raster/ChannelTables.h"

VT_IMPLEMENT_SERIAL(CHueSaturationParams, CFilterParams, VERSIONABLE_SCHEMA | 1)

namespace {

uint8_t ToByte(double v) { return uint8_t(std::clamp(std::lround(v * 255.0), 0L, 255L)); }

} // namespace

CHueSaturationParams::CHueSaturationParams(int hue, int saturation, int lightness)
    : m_hue(std::clamp(hue, -180, 180)), m_saturation(std::clamp(saturation, -100, 100)),
      m_lightness(std::clamp(lightness, -100, 100))
{
}

void CHueSaturationParams::Map(uint8_t& r8, uint8_t& g8, uint8_t& b8) const
{
    Kernel::HSL c = Kernel::RGBToHSL(r8 / 255.0, g8 / 255.0, b8 / 255.0);
    const bool chromatic = c.s > 0;
    c.h = std::fmod(c.h + m_hue / 360.0 + 1.0, 1.0);
    c.s = std::clamp(m_saturation >= 0 ? c.s + (1 - c.s) * m_saturation / 100.0 * (chromatic ? 1 : 0)
                                        : c.s * (1 + m_saturation / 100.0),
                     0.0, 1.0);
    c.l = m_lightness >= 0 ? c.l + (1 - c.l) * m_lightness / 100.0 : c.l * (1 + m_lightness / 100.0);
    double r, g, b;
    Kernel::HSLToRGB(c, r, g, b);
    r8 = ToByte(r);
    g8 = ToByte(g);
    b8 = ToByte(b);
}

bool CHueSaturationParams::Apply(Kernel::CBaseBitmap& bitmap) const
{
    return RasterTables::ForEachPixel(bitmap, [&](uint8_t& r, uint8_t& g, uint8_t& b, uint8_t&) { Map(r, g, b); });
}

void CHueSaturationParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_hue << m_saturation << m_lightness;
    } else {
        ar >> m_hue >> m_saturation >> m_lightness;
        *this = CHueSaturationParams(m_hue, m_saturation, m_lightness);
    }
}
