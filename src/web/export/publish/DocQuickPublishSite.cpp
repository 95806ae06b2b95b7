#include "web/export/publish/DocQuickPublishSite.h"

#include "document/core/KendrelDoc.h"

std::wstring DocQuickPublishSite::GetSiteUrl() const
{
    return m_document.GetSiteSettings().siteBaseUrl;
}

void DocQuickPublishSite::SetSiteUrl(const std::wstring& url)
{
    SiteSettings& site = m_document.GetSiteSettings();
    if (site.siteBaseUrl == url)
        return;
    site.siteBaseUrl = url;
    m_document.SetModifiedFlag(true);
}

std::wstring DocQuickPublishSite::GetBrowserName() const
{
    return m_document.GetSiteSettings().webSiteBrowser;
}

void DocQuickPublishSite::SetBrowserName(const std::wstring& name)
{
    SiteSettings& site = m_document.GetSiteSettings();
    if (site.webSiteBrowser == name)
        return;
    site.webSiteBrowser = name;
    m_document.SetModifiedFlag(true);
}

void DocQuickPublishSite::StoreChosenAccount()
{
    const CFTPInfo* account = GetFTPAccount();
    SiteSettings& site = m_document.GetSiteSettings();
    if (!account || site.lastFtpAccount == account->GetFriendlyName())
        return;
    site.lastFtpAccount = account->GetFriendlyName();
    m_document.SetModifiedFlag(true);
}
