#include "text/GlyphFieldWizardString.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/story/CLayout.h"
#include "text/FieldNames.h"

#include <functional>

namespace {

const wchar_t kNameKey[] = L"name";
const wchar_t kTextKey[] = L"wizard";
const wchar_t kWizardPrefixKey[] = L"prefix";
const wchar_t kWizardPostfixKey[] = L"postfix";

void WriteString(IClassProperty* node, const wchar_t* key, const std::wstring& value)
{
    if (!value.empty() || node->GetSaveDefaults())
        node->AddAttribute(key, CVariant(value));
}

void ReadString(IClassProperty* node, const wchar_t* key, std::wstring& value)
{
    if (node->HasAttribute(key))
        value = node->GetAttributeStr(key);
    else if (node->GetLoadDefaults())
        value.clear();
}

} // namespace

bool GlyphFieldWizardString::IsEmailField() const
{
    return m_name.size() >= 3 && SameFieldName(m_name.substr(0, 3), L"[e]");
}

std::wstring GlyphFieldWizardString::GetValue() const
{
    return m_text.empty() ? std::wstring() : m_prefix + m_text + m_postfix;
}

std::wstring GlyphFieldWizardString::Expand() const
{
    const Story::CLayout* layout = GetExpandingLayout();
    if (layout && layout->IsShowFieldDescription())
        return GetDescription();
    return GetValue();
}

bool GlyphFieldWizardString::IsEqual(const GlyphFieldWizardString& other) const
{
    return m_name == other.m_name && m_text == other.m_text && m_prefix == other.m_prefix
           && m_postfix == other.m_postfix;
}

size_t GlyphFieldWizardString::GetHash() const
{
    size_t h = 0;
    for (const std::wstring* s : {&m_name, &m_text, &m_prefix, &m_postfix})
        h = h * 31 + std::hash<std::wstring>{}(*s);
    return h;
}

bool GlyphFieldWizardString::WriteProperties(IClassProperty* node) const
{
    WriteString(node, kNameKey, m_name);
    WriteString(node, kTextKey, m_text);
    WriteString(node, kWizardPrefixKey, m_prefix);
    WriteString(node, kWizardPostfixKey, m_postfix);
    return true;
}

bool GlyphFieldWizardString::ReadProperties(IClassProperty* node)
{
    ReadString(node, kNameKey, m_name);
    ReadString(node, kTextKey, m_text);
    ReadString(node, kWizardPrefixKey, m_prefix);
    ReadString(node, kWizardPostfixKey, m_postfix);
    return true;
}
