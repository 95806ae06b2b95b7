#include "platform/graphics/CCMYKColour.h"

namespace OrvelGDI {

VT_IMPLEMENT_DYNCREATE(CCMYKColour, CColour)

CCMYKColour::CCMYKColour(KYMC kymc, std::wstring name, short tint, uint8_t alpha)
    : CColour(std::move(name), tint, alpha), m_kymc(kymc)
{
}

bool CCMYKColour::EqualValue(const CColour& other) const
{
    return m_kymc == static_cast<const CCMYKColour&>(other).m_kymc;
}

} // namespace OrvelGDI
