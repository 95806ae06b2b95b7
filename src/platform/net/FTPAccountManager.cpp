#include "platform/net/FTPAccountManager.h"

#include "platform/net/IPasswordStore.h"
#include "platform/net/OCKeyring.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"

namespace {

constexpr wchar_t kSection[] = L"FTP Accounts";

std::wstring AccountSection(size_t index)
{
    return std::wstring(kSection) + L"\\Account" + std::to_wstring(index);
}

} // namespace

FTPAccountManager& FTPAccountManager::Instance()
{
    static OCKeyring keyring;
    static FTPAccountManager manager(OCAppRegistry::Instance().GetRegistry(0), &keyring);
    return manager;
}

FTPAccountManager::FTPAccountManager(OCRegistry* settings, IPasswordStore* passwords)
    : m_settings(settings), m_passwords(passwords)
{
}

void FTPAccountManager::LoadFTPAccountDetails(std::vector<CFTPInfo>& accounts) const
{
    accounts.clear();
    if (!m_settings)
        return;
    const int count = m_settings->GetInt(kSection, L"Count", 0);
    for (int i = 0; i < count && i < 10000; ++i) {
        const std::wstring section = AccountSection(static_cast<size_t>(i));
        if (!m_settings->HasKey(section))
            continue;
        CFTPInfo info;
        info.SetFriendlyName(m_settings->GetString(section, L"Name"));
        info.SetServer(m_settings->GetString(section, L"Server"));
        info.SetUsername(m_settings->GetString(section, L"User"));
        info.SetSubFolder(m_settings->GetString(section, L"Folder"));
        info.SetHttpUrl(m_settings->GetString(section, L"HttpUrl"));
        info.SetStoreInDocument(m_settings->GetBool(section, L"StoreInDocument"));
        info.SetServerKey(m_settings->GetString(section, L"ServerKey"));
        info.SetKeyFile(m_settings->GetString(section, L"KeyFile"));
        std::wstring password;
        if (m_settings->GetBool(section, L"SavePassword") && m_passwords &&
            m_passwords->Lookup(info.GetFriendlyName(), password)) {
            info.SetPassword(password);
            info.SetSavePassword(true);
        }
        accounts.push_back(std::move(info));
    }
}

bool FTPAccountManager::SaveAccountDetails(const std::vector<CFTPInfo>& accounts)
{
    if (!m_settings)
        return false;
    std::vector<CFTPInfo> previous;
    LoadFTPAccountDetails(previous);
    bool ok = true;
    for (size_t i = 0; i < previous.size(); ++i)
        m_settings->DeleteKey(AccountSection(i));
    for (size_t i = 0; i < accounts.size(); ++i) {
        const CFTPInfo& info = accounts[i];
        const std::wstring section = AccountSection(i);
        ok &= m_settings->Set(section, L"Name", info.GetFriendlyName());
        ok &= m_settings->Set(section, L"Server", info.GetServer());
        ok &= m_settings->Set(section, L"User", info.GetUsername());
        ok &= m_settings->Set(section, L"Folder", info.GetSubFolder());
        ok &= m_settings->Set(section, L"HttpUrl", info.GetHttpUrl());
        ok &= m_settings->SetBool(section, L"StoreInDocument", info.GetStoreInDocument());
        ok &= m_settings->Set(section, L"ServerKey", info.GetServerKey());
        ok &= m_settings->Set(section, L"KeyFile", info.GetKeyFile());
        bool kept = false;
        if (info.GetSavePassword() && m_passwords) {
            kept = m_passwords->Store(info.GetFriendlyName(), info.GetPassword());
            ok &= kept;
        } else if (m_passwords) {
            m_passwords->Remove(info.GetFriendlyName());
        }
        ok &= m_settings->SetBool(section, L"SavePassword", kept);
    }
    ok &= m_settings->Set(kSection, L"Count", static_cast<int>(accounts.size()));
    return ok;
}

std::wstring FTPAccountManager::LoadLastFTPUsed() const
{
    return m_settings ? m_settings->GetString(kSection, L"LastUsed") : std::wstring();
}

void FTPAccountManager::SaveLastFTPUsed(const std::wstring& name)
{
    if (m_settings)
        m_settings->Set(kSection, L"LastUsed", name);
}
