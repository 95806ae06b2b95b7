#include "platform/raster/CHueSaturationParams.h"

#include <algorithm>
#include <cmath>

#include "platform/classlib/CArchive.h"
#include "platform/raster/ChannelTables.h"

VT_IMPLEMENT_SERIAL(CHueSaturationParams, CFilterParams, VERSIONABLE_SCHEMA | 1)

namespace {

double HueToChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

uint8_t ToByte(double v) { return uint8_t(std::clamp(std::lround(v * 255.0), 0L, 255L)); }

} // namespace

CHueSaturationParams::CHueSaturationParams(int hue, int saturation, int lightness)
    : m_hue(std::clamp(hue, -180, 180)), m_saturation(std::clamp(saturation, -100, 100)),
      m_lightness(std::clamp(lightness, -100, 100))
{
}

void CHueSaturationParams::Map(uint8_t& r8, uint8_t& g8, uint8_t& b8) const
{
    const double r = r8 / 255.0, g = g8 / 255.0, b = b8 / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    double h = 0, s = 0, l = (hi + lo) / 2;
    const double d = hi - lo;
    if (d > 0) {
        s = l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
        if (hi == r)
            h = (g - b) / d + (g < b ? 6 : 0);
        else if (hi == g)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
    }
    h = std::fmod(h + m_hue / 360.0 + 1.0, 1.0);
    s = std::clamp(m_saturation >= 0 ? s + (1 - s) * m_saturation / 100.0 * (d > 0 ? 1 : 0) : s * (1 + m_saturation / 100.0), 0.0, 1.0);
    l = m_lightness >= 0 ? l + (1 - l) * m_lightness / 100.0 : l * (1 + m_lightness / 100.0);
    if (s == 0) {
        r8 = g8 = b8 = ToByte(l);
        return;
    }
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
    r8 = ToByte(HueToChannel(p, q, h + 1.0 / 3));
    g8 = ToByte(HueToChannel(p, q, h));
    b8 = ToByte(HueToChannel(p, q, h - 1.0 / 3));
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
