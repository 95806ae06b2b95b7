#include "text/GlyphFieldUserDetails.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/story/CLayout.h"
#include "text/UserDetailsField.h"

namespace {

const wchar_t kFormatKey[] = L"format";
const wchar_t kDetailsKey[] = L"details";
const wchar_t kPrefixKey[] = L"prefix";
const wchar_t kPostfixKey[] = L"postfix";

} // namespace

GlyphFieldUserDetails::GlyphFieldUserDetails(int field) : m_field(field), m_value(GetUserDetailsValue(field)) {}

std::wstring GlyphFieldUserDetails::GetValue() const
{
    return GetUserDetailsValue(m_field);
}

std::wstring GlyphFieldUserDetails::GetDescription() const
{
    return L"{" + std::wstring(UserDetailsField::GetLabel(m_field)) + L"}";
}

std::wstring GlyphFieldUserDetails::Expand() const
{
    const Story::CLayout* layout = GetExpandingLayout();
    if (layout && (layout->IsShowFieldDescription() || layout->IsShowVariable()))
        return GetDescription();
    return m_value.empty() ? std::wstring() : m_prefix + m_value + m_postfix;
}

bool GlyphFieldUserDetails::IsHideTrailingBreak(const Story::CLayout& layout) const
{
    return !layout.IsShowFieldDescription() && GetValue().empty();
}

bool GlyphFieldUserDetails::IsEqual(const GlyphFieldUserDetails& other, int flags) const
{
    return m_field == other.m_field && m_prefix == other.m_prefix && m_postfix == other.m_postfix
           && ((flags & kIgnoreValue) || m_value == other.m_value);
}

bool GlyphFieldUserDetails::WriteProperties(IClassProperty* node) const
{
    const bool all = node->GetSaveDefaults();
    if (m_field != 0 || all)
        node->AddAttribute(kFormatKey, CVariant(UserDetailsField::GetName(m_field)));
    for (const auto& [key, value] : {std::pair{kDetailsKey, &m_value}, std::pair{kPrefixKey, &m_prefix},
                                     std::pair{kPostfixKey, &m_postfix}})
        if (!value->empty() || all)
            node->AddAttribute(key, CVariant(*value));
    return true;
}

bool GlyphFieldUserDetails::ReadProperties(IClassProperty* node)
{
    const int field = node->HasAttribute(kFormatKey) ? UserDetailsField::FromName(node->GetAttributeStr(kFormatKey)) : -1;
    if (field >= 0)
        m_field = field;
    else if (node->GetLoadDefaults() || !node->HasAttribute(kFormatKey))
        m_field = 0;  // "UserName" is the default and is not written
    for (const auto& [key, value] : {std::pair{kDetailsKey, &m_value}, std::pair{kPrefixKey, &m_prefix},
                                     std::pair{kPostfixKey, &m_postfix}})
        if (node->HasAttribute(key))
            *value = node->GetAttributeStr(key);
        else if (node->GetLoadDefaults())
            value->clear();
    return true;
}
