#include "platform/graphics/CRGBColour.h"

namespace OrvelGDI {

VT_IMPLEMENT_DYNCREATE(CRGBColour, CColour)

CRGBColour::CRGBColour(COLORREF rgb, std::wstring name, short tint, uint8_t alpha)
    : CColour(std::move(name), tint, alpha), m_rgb(rgb & 0xFFFFFFu)
{
}

bool CRGBColour::EqualValue(const CColour& other) const
{
    return m_rgb == static_cast<const CRGBColour&>(other).m_rgb;
}

} // namespace OrvelGDI
