#include "platform/graphics/CCMYKColour.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/GDIPersist.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CCMYKColour, CColour, VERSIONABLE_SCHEMA | 1)

CCMYKColour::CCMYKColour(KYMC kymc, std::wstring name, short tint, uint8_t alpha)
    : CColour(std::move(name), tint, alpha), m_kymc(kymc)
{
}

bool CCMYKColour::EqualValue(const CColour& other) const
{
    return m_kymc == static_cast<const CCMYKColour&>(other).m_kymc;
}

void CCMYKColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    OCFF::Serialize(ar, m_kymc);
}

bool CCMYKColour::GetProperties(IClassProperty* node) const
{
    if (!CColour::GetProperties(node))
        return false;
    node->AddAttribute(L"kymc", CVariant(static_cast<uint32_t>(m_kymc)));
    return true;
}

bool CCMYKColour::SetProperties(IClassProperty* node)
{
    if (!CColour::SetProperties(node))
        return false;
    CVariant v;
    if (!node->GetAttribute(L"kymc", v) || v.IsEmpty())
        return false;
    m_kymc = static_cast<KYMC>(v.ToInt64());
    return true;
}

} // namespace OrvelGDI
