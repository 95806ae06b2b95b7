#pragma once
// The quick-publish configuration: the site's address, the browser, the FTP
// account with its user name and password. The dialog shows these fields
// and calls these steps; the logic lives here so it runs without a window.
#include "platform/net/CFTPInfo.h"
#include "web/export/publish/WebAddressHistory.h"

#include <string>
#include <vector>

class FTPAccountManager;
class IQuickPublishSite;
class OCRegistry;

class QuickPublishConfig {
public:
    // `history` keeps the address history ("Web", "WebSiteUrl%d"); may be null.
    QuickPublishConfig(IQuickPublishSite& site, FTPAccountManager& accounts, OCRegistry* history,
                       std::vector<std::wstring> browsers);

    // Opening: fills every list and selects as the document remembers.
    void Open();
    // A new account selection (-1 for none).
    void SelectAccount(int index);
    // OK: false when the dialog must stay open (a base-address mismatch the
    // user did not accept: `confirmMismatch` answers whether to go on).
    bool Commit(bool (*confirmMismatch)(const std::wstring& accountUrl, const std::wstring& siteUrl) = nullptr);

    // The dialog's fields.
    std::wstring siteUrl;
    std::wstring preferredAccount;
    std::wstring userName;
    std::wstring password;
    std::wstring accountLocation;
    bool passwordEnabled = false;
    bool accountsEnabled = false;
    int selectedBrowser = -1;
    int selectedAccount = -1;

    const std::vector<std::wstring>& GetHistory() const { return m_history.GetEntries(); }
    const std::vector<std::wstring>& GetBrowsers() const { return m_browsers; }
    const std::vector<CFTPInfo>& GetAccounts() const { return m_accounts; }

private:
    IQuickPublishSite& m_site;
    FTPAccountManager& m_manager;
    std::vector<std::wstring> m_browsers;
    WebAddressHistory m_history;
    std::vector<CFTPInfo> m_accounts;
};
