#include "platform/story/CGlyphIndex.h"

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

} // namespace Story
