#include "platform/graphics/CRGBColour.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/GDIPersist.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CRGBColour, CColour, VERSIONABLE_SCHEMA | 1)

CRGBColour::CRGBColour(COLORREF rgb, std::wstring name, short tint, uint8_t alpha)
    : CColour(std::move(name), tint, alpha), m_rgb(rgb & 0xFFFFFFu)
{
}

bool CRGBColour::EqualValue(const CColour& other) const
{
    return m_rgb == static_cast<const CRGBColour&>(other).m_rgb;
}

void CRGBColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    OCFF::Serialize(ar, m_rgb);
    m_rgb &= 0xFFFFFFu;
}

bool CRGBColour::GetProperties(IClassProperty* node) const
{
    if (!CColour::GetProperties(node))
        return false;
    node->AddAttribute(L"rgb", CVariant(static_cast<uint32_t>(m_rgb)));
    return true;
}

bool CRGBColour::SetProperties(IClassProperty* node)
{
    if (!CColour::SetProperties(node))
        return false;
    if (!node->HasAttribute(L"rgb"))
        return false;
    m_rgb = static_cast<COLORREF>(node->GetAttributeInt(L"rgb")) & 0xFFFFFFu;
    return true;
}

} // namespace OrvelGDI
