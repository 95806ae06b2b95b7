#include "web/site/edit/WebPublishOptionsCmd.h"

#include "document/core/KendrelDoc.h"

#include <utility>

void WebPublishOptionsCmd::SetLastPublishFolder(const std::wstring& folder)
{
    m_groups |= kFolder;
    m_folder = folder;
}

void WebPublishOptionsCmd::SetLastFtpAccount(const std::wstring& account)
{
    m_groups |= kFtpAccount;
    m_account = account;
}

void WebPublishOptionsCmd::SetBackupDocument(bool backup)
{
    m_groups |= kBackup;
    m_backup = backup;
}

void WebPublishOptionsCmd::Exchange()
{
    if (!m_document)
        return;
    SiteSettings& site = m_document->GetSiteSettings();
    if (m_groups & kFolder)
        std::swap(site.lastPublishFolder, m_folder);
    if (m_groups & kFtpAccount)
        std::swap(site.lastFtpAccount, m_account);
    if (m_groups & kBackup)
        std::swap(site.backupDocument, m_backup);
}
