#include "commands/site/WebPagePropertiesCmd.h"

#include "attributes/Hyperlink.h"
#include "attributes/IPageSound.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <utility>

namespace {
constexpr int kSiteNavigationChanged = 57;
constexpr int kPageNamesChanged = 33;
constexpr int kSecurityChanged = 13;

template <class T, class Get, class Set>
void Exchange(T& held, WebPageProperties& page, Get get, Set set)
{
    T was = (page.*get)();
    (page.*set)(std::move(held));
    held = std::move(was);
}
} // namespace

WebPagePropertiesCmd::WebPagePropertiesCmd(KendrelDoc* document, int pageIndex, std::wstring description)
    : m_document(document), m_pageIndex(pageIndex), m_description(std::move(description))
{
}

WebPagePropertiesCmd::~WebPagePropertiesCmd() = default;

void WebPagePropertiesCmd::SetPageName(const std::wstring& name)
{
    m_groups |= kPageName;
    m_pageName = name;
}

void WebPagePropertiesCmd::SetTitle(bool use, const std::wstring& text)
{
    m_groups |= kTitle;
    m_useTitle = use;
    if (use)
        m_titleText = text;
}

void WebPagePropertiesCmd::SetFileName(const std::wstring& name)
{
    m_groups |= kFileName;
    m_fileName = name;
}

void WebPagePropertiesCmd::SetFileNameAndFolder(const std::wstring& name, const WebSiteDirectoryConnection& folder)
{
    SetFileName(name);
    m_groups |= kFolder;
    m_folder.Assign(folder);
}

void WebPagePropertiesCmd::SetSearchInfo(const std::wstring& description, const std::wstring& words,
                                         bool includeSiteKeywords)
{
    m_groups |= kSearchInfo;
    m_searchDescription = description;
    m_searchWords = words;
    m_includeSiteKeywords = includeSiteKeywords;
}

void WebPagePropertiesCmd::SetLanguage(const std::wstring& language)
{
    m_groups |= kLanguage;
    m_language = language;
}

void WebPagePropertiesCmd::SetSearchEngineOptions(uint32_t flags, int32_t frequency, int32_t priority)
{
    m_groups |= kSearchEngine;
    m_searchEngineFlags = flags;
    m_frequency = frequency;
    m_priority = priority;
}

void WebPagePropertiesCmd::SetCentre(int centre)
{
    m_groups |= kCentre;
    m_centre = centre;
}

void WebPagePropertiesCmd::SetTarget(const HyperlinkTarget& target, bool activeFrameRedirect)
{
    m_groups |= kTarget;
    m_target = target;
    m_activeFrameRedirect = activeFrameRedirect;
}

void WebPagePropertiesCmd::SetRedirect(const Hyperlink* link, int32_t interval, int32_t condition, int32_t width,
                                       int32_t height)
{
    m_groups |= kRedirect;
    m_redirectLink = link ? link->Clone() : nullptr;
    m_redirectInterval = interval;
    m_redirectCondition = condition;
    m_redirectWidth = width;
    m_redirectHeight = height;
}

void WebPagePropertiesCmd::SetSound(std::unique_ptr<IPageSound> sound, bool loop)
{
    m_groups |= kSound;
    m_sound = std::move(sound);
    m_soundLoop = loop;
}

void WebPagePropertiesCmd::SetSecurity(const SpreadSecurityAttributes* security)
{
    m_groups |= kSecurity;
    m_security = security ? std::make_unique<SpreadSecurityAttributes>(*security) : nullptr;
}

void WebPagePropertiesCmd::Apply()
{
    Spread* spread = m_document && m_pageIndex >= 0 && m_pageIndex < m_document->GetSpreadCount()
                         ? m_document->GetSpread(m_pageIndex)
                         : nullptr;
    if (!spread)
        return;
    WebPageProperties& page = spread->GetWebPageProperties();
    bool nameChanged = false;
    if (m_groups & kPageName) {
        nameChanged = m_pageName != page.GetPageName();
        Exchange(m_pageName, page, &WebPageProperties::GetPageName, &WebPageProperties::SetPageName);
    }
    if (m_groups & kTitle) {
        Exchange(m_useTitle, page, &WebPageProperties::GetUseTitle, &WebPageProperties::SetUseTitle);
        Exchange(m_titleText, page, &WebPageProperties::GetTitleText, &WebPageProperties::SetTitleText);
    }
    if (m_groups & kFileName)
        Exchange(m_fileName, page, &WebPageProperties::GetFileName, &WebPageProperties::SetFileName);
    if (m_groups & kFolder) {
        WebSiteDirectoryConnection was(page.GetWebSiteDirConn());
        page.GetWebSiteDirConn().Assign(m_folder);
        m_folder.Assign(was);
    }
    if (m_groups & kSearchInfo) {
        Exchange(m_searchDescription, page, &WebPageProperties::GetDescription, &WebPageProperties::SetDescription);
        Exchange(m_searchWords, page, &WebPageProperties::GetSearchWords, &WebPageProperties::SetSearchWords);
        Exchange(m_includeSiteKeywords, page, &WebPageProperties::GetIncludeSiteKeywords,
                 &WebPageProperties::SetIncludeSiteKeywords);
    }
    if (m_groups & kLanguage)
        Exchange(m_language, page, &WebPageProperties::GetWebLanguage, &WebPageProperties::SetWebLanguage);
    if (m_groups & kSearchEngine) {
        Exchange(m_searchEngineFlags, page, &WebPageProperties::GetSearchEngineFlags,
                 &WebPageProperties::SetSearchEngineFlags);
        Exchange(m_frequency, page, &WebPageProperties::GetSitemapFrequency, &WebPageProperties::SetSitemapFrequency);
        Exchange(m_priority, page, &WebPageProperties::GetSitemapPriority, &WebPageProperties::SetSitemapPriority);
    }
    if (m_groups & kCentre)
        Exchange(m_centre, page, &WebPageProperties::GetCentre, &WebPageProperties::SetCentre);
    if (m_groups & kTarget) {
        HyperlinkTarget was(page.GetTarget());
        page.GetTarget() = m_target;
        m_target = was;
        Exchange(m_activeFrameRedirect, page, &WebPageProperties::GetActiveFrameRedirect,
                 &WebPageProperties::SetActiveFrameRedirect);
    }
    if (m_groups & kRedirect) {
        // The page owns its link and gives up none: a copy comes back.
        std::unique_ptr<Hyperlink> link = page.GetRedirectLink() ? page.GetRedirectLink()->Clone() : nullptr;
        const int32_t interval = page.GetRedirectInterval(), condition = page.GetRedirectCondition();
        const int32_t width = page.GetRedirectScreenWidth(), height = page.GetRedirectScreenHeight();
        page.SetRedirect(std::move(m_redirectLink), m_redirectInterval, m_redirectCondition, m_redirectWidth,
                         m_redirectHeight);
        m_redirectLink = std::move(link);
        m_redirectInterval = interval;
        m_redirectCondition = condition;
        m_redirectWidth = width;
        m_redirectHeight = height;
    }
    if (m_groups & kSound) {
        m_sound = page.SetSound(std::move(m_sound));
        Exchange(m_soundLoop, page, &WebPageProperties::GetSoundLoop, &WebPageProperties::SetSoundLoop);
    }
    bool securityChanged = false;
    if (m_groups & kSecurity) {
        std::unique_ptr<SpreadSecurityAttributes> was;
        if (const SpreadSecurityAttributes* held = page.GetSecurityAttributes())
            was = std::make_unique<SpreadSecurityAttributes>(*held);
        securityChanged = !was != !m_security || (was && !was->IsEqual(*m_security));
        page.SetSecurityAttributes(std::move(m_security));
        m_security = std::move(was);
    }
    if (nameChanged) {
        m_document->OnHint(kSiteNavigationChanged, m_document);
        m_document->OnHint(kPageNamesChanged, nullptr);
    }
    if (securityChanged)
        m_document->OnHint(kSecurityChanged, nullptr);
}
