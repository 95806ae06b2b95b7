#pragma once
// What the site makes of one page apart from its objects: names and title,
// the published file and its folder, placement, default link target, search
// words and description, search-engine and sitemap settings, and a redirect.
// Each page spread holds one.
#include "attributes/HyperlinkTarget.h"
#include "attributes/IPageBackground.h"
#include "attributes/IPageSound.h"
#include "attributes/WebSiteDirectoryConnection.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <memory>
#include <string>

class Hyperlink;
class SpreadSecurityAttributes;

class WebPageProperties : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebPageProperties)

public:
    enum Centre : int { kCentreDefault = 0, kCentreLeft = 1, kCentreCentre = 2 };
    enum SearchEngineFlag : uint32_t {
        kOwnSettings = 0x001,
        kRobotsMeta = 0x002,
        kIndex = 0x010,
        kFollow = 0x020,
        kLastModified = 0x040,
        kFrequency = 0x080,
        kPriority = 0x100,
    };
    static constexpr uint32_t kDefaultSearchEngineFlags = 0x1F0;
    // Our own record: 16, then 17 with the security record (or none), 18
    // with the sound (or none). 1 to 15 are the records of older files.
    static constexpr int kFirstOwnSchema = 16;
    static constexpr int kSchema = 18;
    // IsEqual: the page name takes part.
    static constexpr unsigned kComparePageName = 2;

    WebPageProperties();
    WebPageProperties(const WebPageProperties& other);
    WebPageProperties& operator=(const WebPageProperties& other)
    {
        Assign(other);
        return *this;
    }
    ~WebPageProperties() override;
    void Assign(const WebPageProperties& other);
    // Names this record for as long as it lives, never reused by a later
    // one (its address may be); not copied, not stored.
    uint64_t GetInstanceId() const { return m_instanceId; }
    bool IsEqual(const WebPageProperties& other, unsigned flags) const;

    const std::wstring& GetPageName() const { return m_pageName; }
    void SetPageName(std::wstring name) { m_pageName = std::move(name); }
    bool GetUseTitle() const { return m_useTitle; }
    void SetUseTitle(bool on) { m_useTitle = on; }
    const std::wstring& GetTitleText() const { return m_titleText; }
    void SetTitleText(std::wstring text) { m_titleText = std::move(text); }
    // The title when one is used (even an empty one), else the page name.
    const std::wstring& GetEffectiveName() const { return m_useTitle ? m_titleText : m_pageName; }
    const std::wstring& GetFileName() const { return m_fileName; }
    void SetFileName(std::wstring name) { m_fileName = std::move(name); }
    WebSiteDirectoryConnection& GetWebSiteDirConn() { return m_dirConn; }
    const WebSiteDirectoryConnection& GetWebSiteDirConn() const { return m_dirConn; }
    int GetCentre() const { return m_centre; }
    void SetCentre(int centre) { m_centre = centre; }
    HyperlinkTarget& GetTarget() { return m_target; }
    const HyperlinkTarget& GetTarget() const { return m_target; }
    bool GetActiveFrameRedirect() const { return m_activeFrameRedirect; }
    void SetActiveFrameRedirect(bool on) { m_activeFrameRedirect = on; }
    // The background sound; null when the page has none. With create, an
    // empty record is made when there is none (null when no record class
    // was registered).
    IPageSound* GetSound(bool create);
    const IPageSound* GetSound() const { return m_sound.get(); }
    // Takes the sound (null for none) and hands the one held back.
    std::unique_ptr<IPageSound> SetSound(std::unique_ptr<IPageSound> sound);
    bool GetSoundLoop() const { return m_soundLoop; }
    void SetSoundLoop(bool on) { m_soundLoop = on; }
    const std::wstring& GetSearchWords() const { return m_searchWords; }
    void SetSearchWords(std::wstring words) { m_searchWords = std::move(words); }
    const std::wstring& GetDescription() const { return m_description; }
    void SetDescription(std::wstring text) { m_description = std::move(text); }
    const std::wstring& GetWebLanguage() const { return m_language; }
    void SetWebLanguage(std::wstring language) { m_language = std::move(language); }
    bool GetIncludeSiteKeywords() const { return m_includeSiteKeywords; }
    void SetIncludeSiteKeywords(bool on) { m_includeSiteKeywords = on; }
    uint32_t GetSearchEngineFlags() const { return m_searchEngineFlags; }
    void SetSearchEngineFlags(uint32_t flags) { m_searchEngineFlags = flags; }
    int32_t GetSitemapFrequency() const { return m_sitemapFrequency; }
    void SetSitemapFrequency(int32_t value) { m_sitemapFrequency = value; }
    int32_t GetSitemapPriority() const { return m_sitemapPriority; }
    void SetSitemapPriority(int32_t value) { m_sitemapPriority = value; }

    // The redirect exists while a link is set.
    const Hyperlink* GetRedirectLink() const { return m_redirectLink.get(); }
    Hyperlink* GetRedirectLink() { return m_redirectLink.get(); }
    int32_t GetRedirectInterval() const { return m_redirectInterval; }
    int32_t GetRedirectCondition() const { return m_redirectCondition; }
    int32_t GetRedirectScreenWidth() const { return m_redirectWidth; }
    int32_t GetRedirectScreenHeight() const { return m_redirectHeight; }
    // Takes the link (none clears the redirect).
    void SetRedirect(std::unique_ptr<Hyperlink> link, int32_t interval, int32_t condition, int32_t width,
                     int32_t height);

    // The page's own background; null when it has none.
    const IPageBackground* GetBackground() const { return m_background.get(); }
    // Takes the background (null for none) and frees the one held.
    void SetBackground(std::unique_ptr<IPageBackground> background) { m_background = std::move(background); }

    // Who may see the published page; null when the page asks for no login.
    // With create, an empty (unprotected) record is made when there is none.
    SpreadSecurityAttributes* GetSecurityAttributes(bool create);
    const SpreadSecurityAttributes* GetSecurityAttributes() const { return m_security.get(); }
    // Takes the record (none for null); reading keeps it only while it protects the page.
    void SetSecurityAttributes(std::unique_ptr<SpreadSecurityAttributes> security);

    // Our own record of every field held but the background; the records of
    // older files (with their background) are read, never written.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebPageProperties"; }

private:
    static uint64_t NextInstanceId();
    void ReadSecurity(IClassProperty* bag);
    void ReadSound(IClassProperty* bag);
    void SerializeSound(CArchive& ar);
    void ReadOlderRecord(CArchive& ar, int schema);
    // The older record's sound: a sound file by reference, or a sound record.
    void ReadOlderSound(CArchive& ar, int schema);
    // On a fresh background when there is none (none when no class is registered).
    void TakeOlderBackground(OlderPageBackground& older);
    // Records before the background had an element of its own.
    void ReadOlderBackground(IClassProperty* bag);

    uint64_t m_instanceId = NextInstanceId();
    std::wstring m_pageName;
    bool m_useTitle = false;
    std::wstring m_titleText;
    std::wstring m_fileName;
    WebSiteDirectoryConnection m_dirConn;
    int m_centre = kCentreDefault;
    HyperlinkTarget m_target{HyperlinkTarget::kSelf, {}, -2, {}};
    bool m_activeFrameRedirect = false;
    std::unique_ptr<IPageSound> m_sound;
    bool m_soundLoop = false;
    std::wstring m_searchWords;
    std::wstring m_description;
    std::wstring m_language;
    bool m_includeSiteKeywords = true;
    uint32_t m_searchEngineFlags = kDefaultSearchEngineFlags;
    int32_t m_sitemapFrequency = 4;
    int32_t m_sitemapPriority = 5;
    std::unique_ptr<Hyperlink> m_redirectLink;
    int32_t m_redirectInterval = 0;
    int32_t m_redirectCondition = 0;
    int32_t m_redirectWidth = 400;
    int32_t m_redirectHeight = 300;
    std::unique_ptr<IPageBackground> m_background;
    std::unique_ptr<SpreadSecurityAttributes> m_security;
};
