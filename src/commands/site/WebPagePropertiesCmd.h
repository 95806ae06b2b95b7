#pragma once
// Any set of one page's web properties as one undoable step. The setters
// record new values group by group; each run exchanges the chosen groups
// with the page, so do, undo and redo are the same operation.
#include "attributes/HyperlinkTarget.h"
#include "attributes/WebSiteDirectoryConnection.h"
#include "commands/DocumentCmd.h"

#include <cstdint>
#include <memory>
#include <string>

class Hyperlink;
class IPageSound;
class SpreadSecurityAttributes;
class KendrelDoc;

class WebPagePropertiesCmd : public DocumentCmd {
public:
    enum Group : unsigned {
        kPageName = 0x1, kTitle = 0x2, kFileName = 0x4, kFolder = 0x8, kSearchInfo = 0x10, kLanguage = 0x20,
        kSearchEngine = 0x40, kSound = 0x80, kCentre = 0x100, kTarget = 0x200, kRedirect = 0x400, kSecurity = 0x800,
    };
    WebPagePropertiesCmd(KendrelDoc* document, int pageIndex, std::wstring description = {});
    ~WebPagePropertiesCmd() override;
    std::wstring GetDescription(int) const override
    {
        return m_description.empty() ? L"Set Web Page Properties" : m_description;
    }

    void SetPageName(const std::wstring& name);
    void SetTitle(bool use, const std::wstring& text);
    void SetFileName(const std::wstring& name);
    void SetFileNameAndFolder(const std::wstring& name, const WebSiteDirectoryConnection& folder);
    void SetSearchInfo(const std::wstring& description, const std::wstring& words, bool includeSiteKeywords);
    void SetLanguage(const std::wstring& language);
    void SetSearchEngineOptions(uint32_t flags, int32_t frequency, int32_t priority);
    void SetCentre(int centre);
    void SetTarget(const HyperlinkTarget& target, bool activeFrameRedirect);
    void SetRedirect(const Hyperlink* link, int32_t interval, int32_t condition, int32_t width, int32_t height);
    // The page's background sound (taken over) and whether it loops; the
    // clearing form takes the sound away.
    void SetSound(std::unique_ptr<IPageSound> sound, bool loop);
    void ClearSound() { SetSound(nullptr, false); }
    // The page's security settings; null removes them.
    void SetSecurity(const SpreadSecurityAttributes* security);
    unsigned GetGroups() const { return m_groups; }

    void Do() override { Apply(); }
    void Undo() override { Apply(); }
    void Redo() override { Apply(); }

private:
    void Apply();

    KendrelDoc* m_document; // not owned
    int m_pageIndex;
    std::wstring m_description;
    unsigned m_groups = 0;
    std::wstring m_pageName;
    bool m_useTitle = false;
    std::wstring m_titleText;
    std::wstring m_fileName;
    WebSiteDirectoryConnection m_folder;
    std::wstring m_searchDescription;
    std::wstring m_searchWords;
    bool m_includeSiteKeywords = true;
    std::wstring m_language;
    uint32_t m_searchEngineFlags = 496;
    int32_t m_frequency = 4;
    int32_t m_priority = 5;
    int m_centre = 0;
    HyperlinkTarget m_target;
    bool m_activeFrameRedirect = false;
    std::unique_ptr<Hyperlink> m_redirectLink;
    int32_t m_redirectInterval = 0;
    int32_t m_redirectCondition = 0;
    int32_t m_redirectWidth = 400;
    int32_t m_redirectHeight = 300;
    std::unique_ptr<SpreadSecurityAttributes> m_security;
    std::unique_ptr<IPageSound> m_sound;
    bool m_soundLoop = true;
};
