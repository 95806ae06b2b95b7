#include "platform/story/CGlyphIndex.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/story/CLayout.h"

namespace Story {

CGlyphIndex::CGlyphIndex(std::wstring entry, std::wstring subEntry)
    : m_entry(std::move(entry)), m_subEntry(std::move(subEntry))
{
}

void CGlyphIndex::SetEntry(std::wstring entry, std::wstring subEntry)
{
    m_entry = std::move(entry);
    m_subEntry = std::move(subEntry);
}

void CGlyphIndex::SetSortKeys(std::wstring key, std::wstring subKey, bool use)
{
    m_sortKey = std::move(key);
    m_subSortKey = std::move(subKey);
    m_useSortKeys = use;
}

std::wstring CGlyphIndex::Expand() const
{
    const CLayout* layout = GetExpandingLayout();
    if (!layout || !layout->IsShowIndex())
        return {};
    std::wstring shown = L"{" + m_entry;
    if (!m_subEntry.empty())
        shown += L":" + m_subEntry;
    return shown + L"}";
}

bool CGlyphIndex::WriteProperties(IClassProperty* node) const
{
    node->AddAttribute(L"Entry", CVariant(m_entry));
    if (!m_subEntry.empty())
        node->AddAttribute(L"Sub", CVariant(m_subEntry));
    if (!m_sortKey.empty())
        node->AddAttribute(L"Key", CVariant(m_sortKey));
    if (!m_subSortKey.empty())
        node->AddAttribute(L"SubKey", CVariant(m_subSortKey));
    node->AddAttribute(L"UseKeys", CVariant(int32_t(m_useSortKeys)));
    node->AddAttribute(L"HasRef", CVariant(int32_t(m_hasRef)));
    return true;
}

bool CGlyphIndex::ReadProperties(IClassProperty* node)
{
    m_entry = node->GetAttributeStr(L"Entry");
    m_subEntry = node->GetAttributeStr(L"Sub");
    m_sortKey = node->GetAttributeStr(L"Key");
    m_subSortKey = node->GetAttributeStr(L"SubKey");
    m_useSortKeys = node->GetAttributeInt(L"UseKeys") != 0;
    m_hasRef = !node->HasAttribute(L"HasRef") || node->GetAttributeInt(L"HasRef") != 0;
    return true;
}

} // namespace Story
