#include "platform/graphics/CMonoColour.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/GDIPersist.h"

#include <algorithm>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CMonoColour, CColour, VERSIONABLE_SCHEMA | 1)

CMonoColour::CMonoColour(uint8_t level, short tint, std::wstring name)
    : CColour(std::move(name), tint, 255), m_level(level)
{
}

bool CMonoColour::EqualValue(const CColour& other) const
{
    return m_level == static_cast<const CMonoColour&>(other).m_level;
}

void CMonoColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    OCFF::Serialize(ar, m_level);
}

bool CMonoColour::GetProperties(IClassProperty* node) const
{
    if (!CColour::GetProperties(node))
        return false;
    node->AddAttribute(L"level", CVariant(static_cast<int32_t>(m_level)));
    return true;
}

bool CMonoColour::SetProperties(IClassProperty* node)
{
    if (!CColour::SetProperties(node))
        return false;
    if (!node->HasAttribute(L"level"))
        return false;
    m_level = static_cast<uint8_t>(std::clamp<long>(node->GetAttributeInt(L"level"), 0, 255));
    return true;
}

} // namespace OrvelGDI
