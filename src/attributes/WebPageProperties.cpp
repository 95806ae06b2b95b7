#include "attributes/WebPageProperties.h"

#include "attributes/Hyperlink.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"
#include "platform/common/props/IClassProperty.h"

#include <atomic>

VT_IMPLEMENT_SERIAL(WebPageProperties, CObject, VERSIONABLE_SCHEMA | 10)

namespace {
const wchar_t* const kCentreNames[] = {L"Default", L"Left", L"Centre", L""};
constexpr int kTranslatePage = 9;
} // namespace

uint64_t WebPageProperties::NextInstanceId()
{
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

WebPageProperties::WebPageProperties() = default;

WebPageProperties::WebPageProperties(const WebPageProperties& other)
    : IPropHandler(), CObject()
{
    Assign(other);
}

WebPageProperties::~WebPageProperties() = default;

void WebPageProperties::Assign(const WebPageProperties& other)
{
    if (&other == this)
        return;
    m_pageName = other.m_pageName;
    m_useTitle = other.m_useTitle;
    m_titleText = other.m_titleText;
    m_fileName = other.m_fileName;
    m_dirConn.Assign(other.m_dirConn);
    m_centre = other.m_centre;
    m_target = other.m_target;
    m_activeFrameRedirect = other.m_activeFrameRedirect;
    m_soundLoop = other.m_soundLoop;
    m_searchWords = other.m_searchWords;
    m_description = other.m_description;
    m_language = other.m_language;
    m_includeSiteKeywords = other.m_includeSiteKeywords;
    m_searchEngineFlags = other.m_searchEngineFlags;
    m_sitemapFrequency = other.m_sitemapFrequency;
    m_sitemapPriority = other.m_sitemapPriority;
    m_redirectLink = other.m_redirectLink ? other.m_redirectLink->Clone() : nullptr;
    m_redirectInterval = other.m_redirectInterval;
    m_redirectCondition = other.m_redirectCondition;
    m_redirectWidth = other.m_redirectWidth;
    m_redirectHeight = other.m_redirectHeight;
    m_background = other.m_background ? other.m_background->ClonePageBackground() : nullptr;
    m_security = other.m_security ? std::make_unique<SpreadSecurityAttributes>(*other.m_security) : nullptr;
}

bool WebPageProperties::IsEqual(const WebPageProperties& o, unsigned flags) const
{
    if ((flags & kComparePageName) && m_pageName != o.m_pageName)
        return false;
    if (m_useTitle != o.m_useTitle || m_titleText != o.m_titleText || m_fileName != o.m_fileName ||
        m_centre != o.m_centre || !m_target.IsEqual(o.m_target) ||
        m_activeFrameRedirect != o.m_activeFrameRedirect || m_soundLoop != o.m_soundLoop ||
        m_searchWords != o.m_searchWords || m_description != o.m_description || m_language != o.m_language ||
        m_includeSiteKeywords != o.m_includeSiteKeywords || m_searchEngineFlags != o.m_searchEngineFlags ||
        m_sitemapFrequency != o.m_sitemapFrequency || m_redirectInterval != o.m_redirectInterval ||
        !m_dirConn.IsSameFolder(o.m_dirConn))
        return false;
    if (!m_background || !o.m_background) {
        if (m_background || o.m_background)
            return false;
    } else if (!m_background->IsSamePageBackground(*o.m_background))
        return false;
    if (!m_security || !o.m_security) {
        if (m_security || o.m_security)
            return false;
    } else if (!m_security->IsEqual(*o.m_security))
        return false;
    if (!m_redirectLink || !o.m_redirectLink)
        return !m_redirectLink && !o.m_redirectLink;
    return m_redirectLink->IsEqual(*o.m_redirectLink);
}

void WebPageProperties::SetRedirect(std::unique_ptr<Hyperlink> link, int32_t interval, int32_t condition,
                                    int32_t width, int32_t height)
{
    m_redirectLink = std::move(link);
    m_redirectInterval = interval;
    m_redirectCondition = condition;
    m_redirectWidth = width;
    m_redirectHeight = height;
}

void WebPageProperties::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 1 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::Serialize(ar, m_pageName);
    OCFF::SerializeAsBool(ar, m_useTitle);
    OCFF::Serialize(ar, m_titleText);
    OCFF::Serialize(ar, m_fileName);
    m_dirConn.Serialize(ar);
    OCFF::Serialize(ar, m_centre);
    m_target.Serialize(ar);
    OCFF::SerializeAsBool(ar, m_activeFrameRedirect);
    OCFF::SerializeAsBool(ar, m_soundLoop);
    OCFF::Serialize(ar, m_searchWords);
    OCFF::Serialize(ar, m_description);
    OCFF::Serialize(ar, m_language);
    OCFF::SerializeAsBool(ar, m_includeSiteKeywords);
    OCFF::Serialize(ar, m_searchEngineFlags);
    OCFF::Serialize(ar, m_sitemapFrequency);
    OCFF::Serialize(ar, m_sitemapPriority);
    if (ar.IsStoring())
        ar.WriteObject(m_redirectLink.get());
    else
        m_redirectLink.reset(static_cast<Hyperlink*>(ar.ReadNewObject(RUNTIME_CLASS(Hyperlink))));
    OCFF::Serialize(ar, m_redirectInterval);
    OCFF::Serialize(ar, m_redirectCondition);
    OCFF::Serialize(ar, m_redirectWidth);
    OCFF::Serialize(ar, m_redirectHeight);
    if (schema < 2)
        return;
    if (ar.IsStoring()) {
        ar.WriteObject(m_security && m_security->IsProtected() ? m_security.get() : nullptr);
    } else {
        std::unique_ptr<SpreadSecurityAttributes> security(
            static_cast<SpreadSecurityAttributes*>(ar.ReadNewObject(RUNTIME_CLASS(SpreadSecurityAttributes))));
        SetSecurityAttributes(std::move(security));
    }
}

SpreadSecurityAttributes* WebPageProperties::GetSecurityAttributes(bool create)
{
    if (!m_security && create)
        m_security = std::make_unique<SpreadSecurityAttributes>();
    return m_security.get();
}

void WebPageProperties::SetSecurityAttributes(std::unique_ptr<SpreadSecurityAttributes> security)
{
    if (security && !security->IsProtected())
        security.reset();
    m_security = std::move(security);
}

bool WebPageProperties::GetProperties(IClassProperty* bag) const
{
    PropWriteString(bag, L"PageName", m_pageName);
    PropWriteBool(bag, L"UseTitle", m_useTitle, false);
    PropWriteString(bag, L"TitleText", m_titleText);
    PropWriteString(bag, L"FileName", m_fileName);
    PutChildProperties(bag, L"WebSiteDirConn", m_dirConn);
    PropWriteEnum(bag, L"Centre", m_centre, kCentreDefault, kCentreNames);
    PutChildProperties(bag, L"Target", m_target);
    PropWriteBool(bag, L"ActiveFrameRedirect", m_activeFrameRedirect, false);
    PropWriteBool(bag, L"SoundLoop", m_soundLoop, false);
    PropWriteString(bag, L"SearchWords", m_searchWords);
    PropWriteString(bag, L"Description", m_description);
    PropWriteString(bag, L"WebLanguage", m_language);
    PropWriteBool(bag, L"IncludeSiteKeywords", m_includeSiteKeywords, true);
    PropWriteDword(bag, L"SearchEngineFlags", m_searchEngineFlags, kDefaultSearchEngineFlags);
    PropWriteInt(bag, L"SitemapFrequencyOptions", m_sitemapFrequency, 4);
    PropWriteInt(bag, L"SitemapPriorityOptions", m_sitemapPriority, 5);
    WritePropertyObject(bag, L"RedirectLink", m_redirectLink.get());
    // The numbers of a redirect mean nothing without its link (a fresh page
    // holds 400 by 300 and writes none of them).
    if (m_redirectLink || bag->GetSaveDefaults()) {
        PropWriteInt(bag, L"RedirectInterval", m_redirectInterval, 0);
        PropWriteInt(bag, L"RedirectCndtn", m_redirectCondition, 0);
        PropWriteInt(bag, L"RedirectSnWdth", m_redirectWidth, 0);
        PropWriteInt(bag, L"RedirectSnHt", m_redirectHeight, 0);
    }
    WritePropertyObject(bag, L"PageBackground", m_background.get());
    if (m_security && m_security->IsProtected())
        WritePropertyObject(bag, L"SecurityAttributes", m_security.get());
    return true;
}

bool WebPageProperties::SetProperties(IClassProperty* bag)
{
    PropReadStringOrEmpty(bag, L"PageName", m_pageName);
    PropReadBool(bag, L"UseTitle", m_useTitle, false);
    PropReadStringOrEmpty(bag, L"TitleText", m_titleText);
    PropReadStringOrEmpty(bag, L"FileName", m_fileName);
    GetChildProperties(bag, L"WebSiteDirConn", m_dirConn);
    PropReadEnum(bag, L"Centre", m_centre, kCentreDefault, kCentreNames);
    GetChildProperties(bag, L"Target", m_target);
    PropReadBool(bag, L"ActiveFrameRedirect", m_activeFrameRedirect, false);
    PropReadBool(bag, L"SoundLoop", m_soundLoop, false);
    PropReadStringOrEmpty(bag, L"SearchWords", m_searchWords);
    PropReadStringOrEmpty(bag, L"Description", m_description);
    PropReadStringOrEmpty(bag, L"WebLanguage", m_language);
    PropReadBool(bag, L"IncludeSiteKeywords", m_includeSiteKeywords, true);
    PropReadInt(bag, L"SearchEngineFlags", m_searchEngineFlags, kDefaultSearchEngineFlags);
    PropReadInt(bag, L"SitemapFrequencyOptions", m_sitemapFrequency, 4);
    PropReadInt(bag, L"SitemapPriorityOptions", m_sitemapPriority, 5);
    Hyperlink* link = m_redirectLink.release();
    int error = 0;
    ReadPropertyObjectKeep(bag, L"RedirectLink", link, nullptr, error);
    m_redirectLink.reset(link);
    PropReadInt(bag, L"RedirectInterval", m_redirectInterval, 0);
    PropReadInt(bag, L"RedirectCndtn", m_redirectCondition, 0);
    PropReadInt(bag, L"RedirectSnWdth", m_redirectWidth, 0);
    PropReadInt(bag, L"RedirectSnHt", m_redirectHeight, 0);
    // A record stores its background or has none.
    IPageBackground* background = nullptr;
    int backgroundError = 0;
    ReadPropertyObject(bag, L"PageBackground", background, nullptr, backgroundError);
    m_background.reset(background);
    SpreadSecurityAttributes* security = nullptr;
    int securityError = 0;
    ReadPropertyObject(bag, L"SecurityAttributes", security, nullptr, securityError);
    SetSecurityAttributes(std::unique_ptr<SpreadSecurityAttributes>(security));
    for (std::wstring* text : {&m_pageName, &m_fileName, &m_searchWords, &m_description, &m_titleText})
        OCTranslate::Translate(kTranslatePage, *text);
    return true;
}
