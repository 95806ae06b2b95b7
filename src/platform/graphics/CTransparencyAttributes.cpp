#include "platform/graphics/CTransparencyAttributes.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/GDIPersist.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CTransparencyAttributes, CObject, VERSIONABLE_SCHEMA | 1)

void CTransparencyAttributes::SetTransparencyColour(COLORREF colour)
{
    m_colour = colour & 0xFFFFFFu;
    m_colourBased = true;
}

void CTransparencyAttributes::SetTransparencyIndex(int index)
{
    m_index = index < 0 || index > 255 ? -1 : index;
}

bool CTransparencyAttributes::operator==(const CTransparencyAttributes& other) const
{
    // An unused colour does not make two attributes differ.
    return m_colourBased == other.m_colourBased && (!m_colourBased || m_colour == other.m_colour)
        && m_index == other.m_index;
}

void CTransparencyAttributes::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << m_colourBased << static_cast<uint32_t>(m_colour) << static_cast<int32_t>(m_index);
        return;
    }
    bool colourBased = false;
    uint32_t colour = 0;
    int32_t index = -1;
    ar >> colourBased >> colour >> index;
    m_colourBased = colourBased;
    m_colour = colour & 0xFFFFFFu;
    SetTransparencyIndex(index);
}

bool CTransparencyAttributes::GetProperties(IClassProperty* node) const
{
    if (!node)
        return false;
    node->AddAttribute(L"colourBased", CVariant(m_colourBased));
    node->AddAttribute(L"colour", CVariant(static_cast<int32_t>(m_colour)));
    node->AddAttribute(L"index", CVariant(static_cast<int32_t>(m_index)));
    return true;
}

bool CTransparencyAttributes::SetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    m_colourBased = ReadInt(node, L"colourBased", 0) != 0;
    m_colour = static_cast<COLORREF>(ReadInt(node, L"colour", 0)) & 0xFFFFFFu;
    SetTransparencyIndex(static_cast<int>(ReadInt(node, L"index", -1)));
    return true;
}

} // namespace OrvelGDI
