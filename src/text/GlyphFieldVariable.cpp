#include "text/GlyphFieldVariable.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/story/CLayout.h"
#include "text/GlyphFieldVariableStore.h"
#include "text/IStoryRootHost.h"

GlyphFieldVariable::GlyphFieldVariable(IStoryRootHost* document, std::wstring name, int scope)
    : m_document(document), m_name(std::move(name)), m_scope(scope)
{
    RefreshValue();
}

std::wstring GlyphFieldVariable::GetCurrentValue() const
{
    const GlyphFieldVariableStore* store = nullptr;
    if (m_scope == kGlobal)
        store = &GetGlobalVariableStore();
    else if (m_scope == kSite && m_document)
        store = m_document->GetSiteVariables();
    std::wstring value;
    if (store)
        store->Lookup(m_name, value);
    return value;
}

std::wstring GlyphFieldVariable::GetDescription() const
{
    if (m_scope == kGlobal)
        return L"{Global: " + m_name + L"}";
    if (m_scope == kSite)
        return L"{Site: " + m_name + L"}";
    return {};
}

std::wstring GlyphFieldVariable::ExpandResult() const
{
    return m_cached.empty() ? std::wstring() : m_prefix + m_cached + m_postfix;
}

std::wstring GlyphFieldVariable::Expand() const
{
    const Story::CLayout* layout = GetExpandingLayout();
    if (layout && (layout->IsShowFieldDescription() || layout->IsShowVariable()))
        return GetDescription();
    return ExpandResult();
}

bool GlyphFieldVariable::IsHideTrailingBreak(const Story::CLayout& layout) const
{
    return !layout.IsShowFieldDescription() && GetCurrentValue().empty();
}

bool GlyphFieldVariable::IsEqual(const GlyphFieldVariable& other) const
{
    return m_name == other.m_name && m_scope == other.m_scope && m_cached == other.m_cached
           && m_prefix == other.m_prefix && m_postfix == other.m_postfix;
}

bool GlyphFieldVariable::WriteProperties(IClassProperty* node) const
{
    node->AddAttribute(L"tag", CVariant(m_name));
    if (m_scope != kSite)
        node->AddAttribute(L"type", CVariant(int32_t(m_scope)));
    for (const auto& [key, value] : {std::pair{L"details", &m_cached}, {L"prefix", &m_prefix}, {L"postfix", &m_postfix}})
        if (!value->empty())
            node->AddAttribute(key, CVariant(*value));
    return true;
}

bool GlyphFieldVariable::ReadProperties(IClassProperty* node)
{
    m_name = node->GetAttributeStr(L"tag");
    m_scope = node->HasAttribute(L"type") ? int(node->GetAttributeInt(L"type")) : kSite;
    m_cached = node->GetAttributeStr(L"details");
    m_prefix = node->GetAttributeStr(L"prefix");
    m_postfix = node->GetAttributeStr(L"postfix");
    return true;
}
