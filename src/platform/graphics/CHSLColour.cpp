#include "platform/graphics/CHSLColour.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/GDIPersist.h"
#include "platform/kernel/HSL.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CHSLColour, CColour, VERSIONABLE_SCHEMA | 1)

namespace {

unsigned ToByte(double v)
{
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

} // namespace

CHSLColour::CHSLColour(double hue, double saturation, double lightness, std::wstring name, short tint,
                       uint8_t alpha)
    : CColour(std::move(name), tint, alpha)
{
    Set(hue, saturation, lightness);
}

void CHSLColour::Set(double hue, double saturation, double lightness)
{
    const auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
    hue = std::fmod(finite(hue), 360.0);
    saturation = finite(saturation);
    lightness = finite(lightness);
    m_hue = hue < 0 ? hue + 360.0 : hue;
    m_saturation = std::clamp(saturation, 0.0, 1.0);
    m_lightness = std::clamp(lightness, 0.0, 1.0);
}

COLORREF CHSLColour::GetUntintedRGB() const
{
    double r, g, b;
    Kernel::HSLToRGB({m_hue / 360.0, m_saturation, m_lightness}, r, g, b);
    return MakeRGB(ToByte(r), ToByte(g), ToByte(b));
}

CHSLColour CHSLColour::FromRGB(COLORREF rgb)
{
    const Kernel::HSL c = Kernel::RGBToHSL(RedOf(rgb) / 255.0, GreenOf(rgb) / 255.0, BlueOf(rgb) / 255.0);
    return CHSLColour(c.h * 360.0, c.s, c.l);
}

bool CHSLColour::EqualValue(const CColour& other) const
{
    const auto& o = static_cast<const CHSLColour&>(other);
    return m_hue == o.m_hue && m_saturation == o.m_saturation && m_lightness == o.m_lightness;
}

size_t CHSLColour::ValueHash() const
{
    std::hash<double> hd;
    return HashMix(HashMix(hd(m_hue), hd(m_saturation)), hd(m_lightness));
}

void CHSLColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_hue << m_saturation << m_lightness;
    } else {
        const double h = ReadFinite(ar), s = ReadFinite(ar), l = ReadFinite(ar);
        Set(h, s, l);
    }
}

bool CHSLColour::GetProperties(IClassProperty* node) const
{
    if (!CColour::GetProperties(node))
        return false;
    node->AddAttribute(L"hue", CVariant(m_hue));
    node->AddAttribute(L"saturation", CVariant(m_saturation));
    node->AddAttribute(L"lightness", CVariant(m_lightness));
    return true;
}

bool CHSLColour::SetProperties(IClassProperty* node)
{
    if (!CColour::SetProperties(node))
        return false;
    double h, s, l;
    if (!ReadDouble(node, L"hue", h) || !ReadDouble(node, L"saturation", s) || !ReadDouble(node, L"lightness", l))
        return false;
    Set(h, s, l);
    return true;
}

} // namespace OrvelGDI
