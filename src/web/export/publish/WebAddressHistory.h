#pragma once
// The addresses the user last viewed or published to, newest first, at most
// ten, kept in the settings ("Web", "WebSiteUrl1" ...). Quick publishing and
// the publish result dialogs share them.
#include <string>
#include <vector>

class OCRegistry;

class WebAddressHistory {
public:
    static constexpr int kMaxEntries = 10;

    // `store` may be null: the history then lives in memory only.
    explicit WebAddressHistory(OCRegistry* store);
    // Another list of the same section: entries "<entryName>1" ... (the
    // folders published to are "LastFolder1" ...).
    WebAddressHistory(OCRegistry* store, std::wstring entryName);
    const std::vector<std::wstring>& GetEntries() const { return m_entries; }
    // Puts the address first (once); empty addresses are not kept.
    void Add(const std::wstring& address);

private:
    void Load();

    OCRegistry* m_store;
    std::wstring m_entryName = L"WebSiteUrl";
    std::vector<std::wstring> m_entries;
};
