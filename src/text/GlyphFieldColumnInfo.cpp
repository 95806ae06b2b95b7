#include "text/GlyphFieldColumnInfo.h"

#include "platform/common/props/IClassProperty.h"

std::wstring GlyphFieldColumnInfo::Expand() const
{
    const Story::CLayout* layout = GetExpandingLayout();
    const Story::CColumn* column = GetExpandingColumn();
    if (!layout || !column)
        return m_wasPlaced ? m_placed : GetDescription();
    std::wstring text;
    if (layout->IsShowFieldDescription() || !layout->GetColumnInfo(*column, m_what, m_kind, text))
        text = GetDescription();
    m_expanded = text;
    return text;
}

void GlyphFieldColumnInfo::OnPlaced(const Story::CColumn&, double, double)
{
    // The paragraph was expanded for this column just before its lines were built.
    m_placed = m_expanded;
    m_wasPlaced = true;
}

bool GlyphFieldColumnInfo::WriteProperties(IClassProperty* node) const
{
    if (m_kind > 0 && m_kind < m_count)
        node->AddAttribute(L"Type", CVariant(std::wstring(m_names[m_kind])));
    return true;
}

bool GlyphFieldColumnInfo::ReadProperties(IClassProperty* node)
{
    const std::wstring name = m_count > 0 ? node->GetAttributeStr(L"Type") : std::wstring();
    for (int kind = 0; kind < m_count; ++kind)
        if (name == m_names[kind])
            m_kind = kind;
    return true;
}
