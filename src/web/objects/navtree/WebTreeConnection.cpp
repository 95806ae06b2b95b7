#include "web/objects/navtree/WebTreeConnection.h"

#include "document/core/PropertyBagHelpers.h"

#include <cwchar>

VT_IMPLEMENT_SERIAL(WebTreeConnection, CObject, VERSIONABLE_SCHEMA | 10)

void WebTreeConnection::Set(const INavSiteSource& site, INavSiteSource::Node node)
{
    m_node = node;
    m_uid = node ? site.GetNodeId(node) : 0;
}

INavSiteSource::Node WebTreeConnection::ResolveExact(const INavSiteSource& site)
{
    if (!m_node && m_uid != 0)
        m_node = site.FindNode(m_uid);
    return m_node;
}

bool WebTreeConnection::GetProperties(IClassProperty* node) const
{
    wchar_t text[17];
    std::swprintf(text, 17, L"%016llx", static_cast<unsigned long long>(m_uid));
    node->AddAttribute(L"uid", CVariant(std::wstring(text)));
    return true;
}

bool WebTreeConnection::SetProperties(IClassProperty* node)
{
    std::wstring text;
    if (!PropReadString(node, L"uid", text))
        return true;
    wchar_t* end = nullptr;
    unsigned long long value = std::wcstoull(text.c_str(), &end, 16);
    if (text.empty() || text.size() > 16 || (end && *end))
        return false;
    m_uid = value;
    m_node = nullptr;
    return true;
}
