#include "attributes/WebPageProperties.h"

#include "attributes/Hyperlink.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/CRGBColour.h"
#include "document/core/MergeTokens.h"

#include <atomic>

VT_IMPLEMENT_SERIAL(WebPageProperties, CObject, VERSIONABLE_SCHEMA | 10)

namespace {
const wchar_t* const kCentreNames[] = {L"Default", L"Left", L"Centre", L""};
constexpr int kTranslatePage = 9;
const wchar_t* const kBackgroundKey = L"BackgroundInfo";
// The key this program's earlier files kept the background under.
const wchar_t* const kEarlierBackgroundKey = L"PageBackground";
const wchar_t* const kSecurityKey = L"SecurityAttributes";
const wchar_t* const kSoundKey = L"Sound";
const char* const kBackgroundClass = "WebBackgroundInfo";
const wchar_t* const kOlderBackgroundKeys[] = {L"UseBackground",         L"TransparentPageBg", L"TransparentBg",
                                               L"BackgroundColour",      L"OnPageBackgroundColour",
                                               L"BackgroundImage",       L"ImageWebExportInfo"};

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
    m_sound = other.m_sound ? other.m_sound->ClonePageSound() : nullptr;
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
    const bool sound = m_sound && m_sound->HasSoundFile();
    if (sound != (o.m_sound && o.m_sound->HasSoundFile()) || (sound && !m_sound->IsSamePageSound(*o.m_sound)))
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

IPageSound* WebPageProperties::GetSound(bool create)
{
    if (!m_sound && create) {
        std::unique_ptr<CObject> made = CRuntimeClass::CreateObject(std::string_view(IPageSound::kClassName));
        if (auto* sound = dynamic_cast<IPageSound*>(made.get())) {
            made.release();
            m_sound.reset(sound);
        }
    }
    return m_sound.get();
}

std::unique_ptr<IPageSound> WebPageProperties::SetSound(std::unique_ptr<IPageSound> sound)
{
    std::swap(m_sound, sound);
    return sound;
}

void WebPageProperties::ReadSound(IClassProperty* bag)
{
    if (!bag->GetChild(kSoundKey)) {
        m_sound.reset();
        return;
    }
    // A sound without its file is no sound.
    IPageSound* sound = GetSound(true);
    if (sound && (!GetChildProperties(bag, kSoundKey, *sound) || !sound->HasSoundFile()))
        m_sound.reset();
}

SpreadSecurityAttributes* WebPageProperties::GetSecurityAttributes(bool create)
{
    if (!m_security && create)
        m_security = std::make_unique<SpreadSecurityAttributes>();
    return m_security.get();
}

void WebPageProperties::SetSecurityAttributes(std::unique_ptr<SpreadSecurityAttributes> security)
{
    m_security = std::move(security);
}

bool WebPageProperties::GetProperties(IClassProperty* bag) const
{
    // Data-merge placeholders in their stored form, the same in every language.
    WriteHtmlStringProperty(bag, L"PageName", m_pageName);
    PropWriteBool(bag, L"UseTitle", m_useTitle, false);
    WriteHtmlStringProperty(bag, L"TitleText", m_titleText);
    PropWriteString(bag, L"FileName", m_fileName);
    PutChildProperties(bag, L"WebSiteDirConn", m_dirConn);
    PropWriteEnum(bag, L"Centre", m_centre, kCentreDefault, kCentreNames);
    PutChildProperties(bag, L"Target", m_target);
    PropWriteBool(bag, L"ActiveFrameRedirect", m_activeFrameRedirect, false);
    PropWriteBool(bag, L"SoundLoop", m_soundLoop, false);
    if (m_sound)
        PutChildProperties(bag, kSoundKey, *m_sound);
    PropWriteString(bag, L"SearchWords", m_searchWords);
    PropWriteString(bag, L"Description", m_description);
    PropWriteString(bag, L"WebLanguage", m_language);
    PropWriteBool(bag, L"IncludeSiteKeywords", m_includeSiteKeywords, true);
    PropWriteDword(bag, L"SearchEngineFlags", m_searchEngineFlags, kDefaultSearchEngineFlags);
    PropWriteInt(bag, L"SitemapFrequencyOptions", m_sitemapFrequency, 4);
    PropWriteInt(bag, L"SitemapPriorityOptions", m_sitemapPriority, 5);
    if (m_security)
        PutChildProperties(bag, kSecurityKey, *m_security);
    WritePropertyObject(bag, L"RedirectLink", m_redirectLink.get());
    // The numbers of a redirect mean nothing without its link (a fresh page
    // holds 400 by 300 and writes none of them).
    if (m_redirectLink || bag->GetSaveDefaults()) {
        PropWriteInt(bag, L"RedirectInterval", m_redirectInterval, 0);
        PropWriteInt(bag, L"RedirectCndtn", m_redirectCondition, 0);
        PropWriteInt(bag, L"RedirectSnWdth", m_redirectWidth, 0);
        PropWriteInt(bag, L"RedirectSnHt", m_redirectHeight, 0);
    }
    WritePropertyObject(bag, kBackgroundKey, m_background.get());
    return true;
}

bool WebPageProperties::SetProperties(IClassProperty* bag)
{
    ReadHtmlStringProperty(bag, L"PageName", m_pageName);
    PropReadBool(bag, L"UseTitle", m_useTitle, false);
    ReadHtmlStringProperty(bag, L"TitleText", m_titleText);
    PropReadStringOrEmpty(bag, L"FileName", m_fileName);
    GetChildProperties(bag, L"WebSiteDirConn", m_dirConn);
    PropReadEnum(bag, L"Centre", m_centre, kCentreDefault, kCentreNames);
    GetChildProperties(bag, L"Target", m_target);
    PropReadBool(bag, L"ActiveFrameRedirect", m_activeFrameRedirect, false);
    ReadSound(bag);
    PropReadBool(bag, L"SoundLoop", m_soundLoop, false);
    PropReadStringOrEmpty(bag, L"SearchWords", m_searchWords);
    PropReadStringOrEmpty(bag, L"Description", m_description);
    PropReadStringOrEmpty(bag, L"WebLanguage", m_language);
    PropReadBool(bag, L"IncludeSiteKeywords", m_includeSiteKeywords, true);
    PropReadInt(bag, L"SearchEngineFlags", m_searchEngineFlags, kDefaultSearchEngineFlags);
    PropReadInt(bag, L"SitemapFrequencyOptions", m_sitemapFrequency, 4);
    PropReadInt(bag, L"SitemapPriorityOptions", m_sitemapPriority, 5);
    ReadSecurity(bag);
    Hyperlink* link = m_redirectLink.release();
    int error = 0;
    ReadPropertyObjectKeep(bag, L"RedirectLink", link, nullptr, error);
    m_redirectLink.reset(link);
    PropReadInt(bag, L"RedirectInterval", m_redirectInterval, 0);
    PropReadInt(bag, L"RedirectCndtn", m_redirectCondition, 0);
    PropReadInt(bag, L"RedirectSnWdth", m_redirectWidth, 0);
    PropReadInt(bag, L"RedirectSnHt", m_redirectHeight, 0);
    // A record stores its background or has none.
    if (bag->GetChild(kBackgroundKey) || bag->GetChild(kEarlierBackgroundKey)) {
        IPageBackground* background = nullptr;
        int backgroundError = 0;
        ReadPropertyObject(bag, bag->GetChild(kBackgroundKey) ? kBackgroundKey : kEarlierBackgroundKey, background,
                           nullptr, backgroundError);
        m_background.reset(background);
    } else {
        ReadOlderBackground(bag);
    }
    for (std::wstring* text : {&m_pageName, &m_fileName, &m_searchWords, &m_description, &m_titleText})
        OCTranslate::Translate(kTranslatePage, *text);
    return true;
}

void WebPageProperties::ReadSecurity(IClassProperty* bag)
{
    if (!bag->GetChild(kSecurityKey)) {
        m_security.reset();
        return;
    }
    // Read whole into a fresh record: keys left at their defaults must not
    // keep what the held one said (a page left protected).
    m_security = std::make_unique<SpreadSecurityAttributes>();
    // Attributes that protect nothing are not kept.
    if (!GetChildProperties(bag, kSecurityKey, *m_security) || !m_security->IsProtected())
        m_security.reset();
}

void WebPageProperties::ReadOlderBackground(IClassProperty* bag)
{
    // Only a record of that time has the keys; a record of ours stores its
    // background or has none.
    bool older = false;
    for (const wchar_t* key : kOlderBackgroundKeys)
        older = older || bag->HasAttribute(key) || bag->GetChild(key);
    if (!older) {
        m_background.reset();
        return;
    }
    OlderPageBackground read;
    bool transparentPage = true, transparent = false;
    uint32_t colour = 0xFFFFFF, pageColour = 0xFFFFFF;
    PropReadBool(bag, L"UseBackground", read.used, false);
    if (!ReadPropertyBool(bag, L"TransparentPageBg", transparentPage) && bag->GetLoadDefaults())
        transparentPage = false;
    if (!ReadPropertyBool(bag, L"TransparentBg", transparent) && bag->GetLoadDefaults())
        transparent = false;
    ReadPropertyInt(bag, L"BackgroundColour", colour);
    ReadPropertyInt(bag, L"OnPageBackgroundColour", pageColour);
    if (!transparent)
        read.colour = std::make_unique<OrvelGDI::CRGBColour>(colour & 0xFFFFFF);
    if (!transparentPage)
        read.pageColour = std::make_unique<OrvelGDI::CRGBColour>(pageColour & 0xFFFFFF);
    if (bag->GetChild(L"BackgroundImage")) {
        OrvelGDI::DocResource* image = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"BackgroundImage", image, nullptr, error)) {
            read.image = image;
            read.exportInfo = std::make_unique<WebExportInfo>();
            GetChildProperties(bag, L"ImageWebExportInfo", *read.exportInfo);
        }
    }
    TakeOlderBackground(read);
}

void WebPageProperties::TakeOlderBackground(OlderPageBackground& older)
{
    if (!m_background) {
        std::unique_ptr<CObject> made = CRuntimeClass::CreateObject(std::string_view(kBackgroundClass));
        if (auto* background = dynamic_cast<IPageBackground*>(made.get())) {
            made.release();
            m_background.reset(background);
        }
    }
    if (m_background)
        m_background->TakeOlderPageBackground(older);
}
