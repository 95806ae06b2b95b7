#include "web/export/publish/QuickPublishConfig.h"

#include "platform/common/OCStringConv.h"
#include "platform/net/FTPAccountManager.h"
#include "platform/system/OCRegistry.h"
#include "web/export/publish/IQuickPublishSite.h"

#include <algorithm>

namespace {

constexpr wchar_t kEmptyAddress[] = L"http://";

} // namespace

QuickPublishConfig::QuickPublishConfig(IQuickPublishSite& site, FTPAccountManager& accounts, OCRegistry* history,
                                       std::vector<std::wstring> browsers)
    : m_site(site), m_manager(accounts), m_browsers(std::move(browsers)), m_history(history)
{
}

void QuickPublishConfig::Open()
{
    m_manager.SetFTPInfoContainer(&m_site);
    siteUrl = m_site.GetSiteUrl();
    if (siteUrl.empty())
        siteUrl = kEmptyAddress;

    selectedBrowser = m_browsers.empty() ? -1 : 0;
    for (size_t i = 0; i < m_browsers.size(); ++i) {
        if (m_browsers[i] == m_site.GetBrowserName())
            selectedBrowser = static_cast<int>(i);
    }

    m_manager.LoadFTPAccountDetails(m_accounts);
    const std::wstring lastUsed = m_manager.LoadLastFTPUsed();
    accountsEnabled = !m_accounts.empty();
    if (m_accounts.empty()) {
        SelectAccount(-1);
        return;
    }
    if (preferredAccount.empty())
        preferredAccount = lastUsed;
    int choice = 0;
    if (!preferredAccount.empty()) {
        // The first account whose name begins with the preferred one.
        const std::wstring wanted = OCAsciiLower(preferredAccount);
        for (size_t i = 0; i < m_accounts.size(); ++i) {
            if (OCAsciiLower(m_accounts[i].GetFriendlyName()).rfind(wanted, 0) == 0) {
                choice = static_cast<int>(i);
                break;
            }
        }
    }
    SelectAccount(choice);
}

void QuickPublishConfig::SelectAccount(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_accounts.size()) {
        selectedAccount = -1;
        userName.clear();
        password.clear();
        accountLocation.clear();
        passwordEnabled = false;
        return;
    }
    selectedAccount = index;
    const CFTPInfo& account = m_accounts[static_cast<size_t>(index)];
    m_manager.SaveLastFTPUsed(account.GetFriendlyName());
    m_site.SetFTPAccount(&account);
    userName = account.GetUsername();
    password = account.GetPassword();
    passwordEnabled = !account.GetSavePassword();
    // As the upload addresses it: a server given with its protocol keeps it.
    std::string base = account.GetBaseUrl();
    if (base.size() > 1 && base.back() == '/' && base[base.size() - 2] != '/')
        base.pop_back();
    accountLocation = base.empty() ? account.GetServer() : OCFromUtf8(base);
}

bool QuickPublishConfig::Commit(bool (*confirmMismatch)(const std::wstring&, const std::wstring&))
{
    if (selectedAccount >= 0) {
        std::wstring accountUrl = m_accounts[static_cast<size_t>(selectedAccount)].GetHttpUrl();
        if (!accountUrl.empty() && accountUrl.back() != L'/')
            accountUrl += L'/';
        // Compared as stored: '/' separators and a trailing '/', so the same
        // address typed without its last '/' is no mismatch.
        std::wstring typed = OCAsciiLower(siteUrl) == kEmptyAddress ? std::wstring() : siteUrl;
        std::replace(typed.begin(), typed.end(), L'\\', L'/');
        if (!typed.empty() && typed.back() != L'/')
            typed += L'/';
        if (!accountUrl.empty() && !typed.empty() && accountUrl != typed) {
            m_site.SetSiteUrl(typed);
            const bool goOn = confirmMismatch && confirmMismatch(accountUrl, typed);
            siteUrl = m_site.GetSiteUrl().empty() ? std::wstring(kEmptyAddress) : m_site.GetSiteUrl();
            if (!goOn)
                return false;
        }
    }

    std::wstring url = siteUrl;
    std::replace(url.begin(), url.end(), L'\\', L'/');
    if (OCAsciiLower(url) == kEmptyAddress)
        url.clear();
    m_history.Add(url);
    if (!url.empty() && url.back() != L'/')
        url += L'/';
    m_site.SetSiteUrl(url);

    if (selectedBrowser >= 0 && static_cast<size_t>(selectedBrowser) < m_browsers.size())
        m_site.SetBrowserName(m_browsers[static_cast<size_t>(selectedBrowser)]);

    if (selectedAccount >= 0) {
        CFTPInfo& account = m_accounts[static_cast<size_t>(selectedAccount)];
        account.SetUsername(userName);
        account.SetPassword(password);
        m_manager.SaveLastFTPUsed(account.GetFriendlyName());
        m_manager.SaveAccountDetails(m_accounts);
        m_site.SetFTPAccount(&account);
    }
    return true;
}
