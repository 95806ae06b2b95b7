#include "web/export/publish/WebAddressHistory.h"

#include "platform/system/OCRegistry.h"

#include <algorithm>

namespace {

constexpr wchar_t kSection[] = L"Web";

std::wstring EntryName(int n)
{
    return L"WebSiteUrl" + std::to_wstring(n);
}

} // namespace

WebAddressHistory::WebAddressHistory(OCRegistry* store) : m_store(store)
{
    if (!m_store)
        return;
    for (int n = 1; n <= kMaxEntries; ++n) {
        std::wstring url;
        if (!m_store->Get(kSection, EntryName(n), url))
            break;
        m_entries.push_back(url);
    }
}

void WebAddressHistory::Add(const std::wstring& address)
{
    if (address.empty())
        return;
    m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), address), m_entries.end());
    m_entries.insert(m_entries.begin(), address);
    if (m_entries.size() > static_cast<size_t>(kMaxEntries))
        m_entries.resize(kMaxEntries);
    if (!m_store)
        return;
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_store->Set(kSection, EntryName(static_cast<int>(i + 1)), m_entries[i]);
}
