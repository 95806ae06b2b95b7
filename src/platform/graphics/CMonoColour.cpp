#include "platform/graphics/CMonoColour.h"

namespace OrvelGDI {

VT_IMPLEMENT_DYNCREATE(CMonoColour, CColour)

CMonoColour::CMonoColour(uint8_t level, short tint, std::wstring name)
    : CColour(std::move(name), tint, 255), m_level(level)
{
}

bool CMonoColour::EqualValue(const CColour& other) const
{
    return m_level == static_cast<const CMonoColour&>(other).m_level;
}

} // namespace OrvelGDI
