#include "web/export/publish/WebAddressHistory.h"

#include "platform/system/OCRegistry.h"

#include <algorithm>

namespace {

constexpr wchar_t kSection[] = L"Web";

} // namespace

WebAddressHistory::WebAddressHistory(OCRegistry* store) : m_store(store)
{
    Load();
}

WebAddressHistory::WebAddressHistory(OCRegistry* store, std::wstring entryName)
    : m_store(store), m_entryName(std::move(entryName))
{
    Load();
}

void WebAddressHistory::Load()
{
    if (!m_store)
        return;
    for (int n = 1; n <= kMaxEntries; ++n) {
        std::wstring url;
        if (!m_store->Get(kSection, m_entryName + std::to_wstring(n), url))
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
        m_store->Set(kSection, m_entryName + std::to_wstring(i + 1), m_entries[i]);
}
