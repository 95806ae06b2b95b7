#pragma once
// A link carried by text (glyph attribute 0), with everything a web link of
// the site needs beyond the engine's link: the linked file, title, access
// key, rel, popup and lightbox settings, e-commerce records, database-field
// folder, target frame page, feed item count and the four link colours.
// The text twin of the object link (Hyperlink), converted from it when a
// text link is set. Built mutable, then shared and immutable.

#include "platform/graphics/CColour.h"
#include "platform/story/CHyperLinkAtt.h"

#include <memory>
#include <string>

class Hyperlink;
class HyperlinkTarget;
class LinkRecord;
class ResourceOutputPair;
class WebLightBoxInfo;
class WebPopupInfo;
class WebSiteDirectoryConnection;

class HyperLinkAttProxy : public Story::CHyperLinkAtt {
    VT_DECLARE_SERIAL(HyperLinkAttProxy)
public:
    static constexpr int kSchema = 92;
    static constexpr int32_t kDefaultMaxFeedItems = 30;
    // The link kinds of the object link (same numbers).
    enum LinkType : int32_t {
        kLinkNone, kLinkURL, kLinkPage, kLinkEmail, kLinkFile, kLinkAnchor, kLinkImage, kLinkHtmlPage,
        kLinkECommerce, kLinkNavElement, kLinkTitleOnly, kLinkUserData, kLinkDatabaseField, kLinkSmartObject,
        kLinkFeed, kLinkFeedItems,
    };

    explicit HyperLinkAttProxy(int32_t type = kLinkNone);
    explicit HyperLinkAttProxy(const Story::CHyperLinkAtt& other);
    HyperLinkAttProxy(const HyperLinkAttProxy& other);
    // From an object link (null: no link).
    explicit HyperLinkAttProxy(const Hyperlink* link);
    HyperLinkAttProxy& operator=(const HyperLinkAttProxy&) = delete;
    ~HyperLinkAttProxy() override;

    // Clears what belongs to other kinds (popup for none, e-commerce records,
    // file, folder, force absolute where it means nothing).
    void SetType(int32_t type) override;
    // The engine's values, and the program's fields when the source has them.
    void Assign(const Story::CHyperLinkAtt& source);

    using Story::CHyperLinkAtt::SetTarget;
    void SetTarget(const HyperlinkTarget& target);
    // The default target, or the attribute's (null: default).
    using Story::CHyperLinkAtt::GetTarget;
    static void GetTarget(const Story::CHyperLinkAtt* link, HyperlinkTarget& target);

    const ResourceOutputPair& GetFile() const { return *m_file; }
    void SetFile(const ResourceOutputPair& file);
    int32_t GetPopupType() const { return m_popupType; }
    const WebPopupInfo* GetPopupInfo() const { return m_popup.get(); }
    void SetPopupInfo(int32_t type, const WebPopupInfo* info);
    const WebLightBoxInfo* GetLightBoxInfo() const { return m_lightBox.get(); }
    void SetLightBoxInfo(const WebLightBoxInfo* info);
    wchar_t GetAccessKey() const { return m_accessKey; }
    void SetAccessKey(wchar_t key) { m_accessKey = key; }
    const std::wstring& GetRel() const { return m_rel; }
    void SetRel(std::wstring rel) { m_rel = std::move(rel); }
    const LinkRecord* GetNameValueList() const { return m_parameters.get(); }
    const LinkRecord* GetECommActionInfo() const { return m_action.get(); }
    void SetECommData(const LinkRecord* parameters, const LinkRecord* action);
    int32_t GetRecordNumber() const { return m_recordNumber; }
    void SetRecordNumber(int32_t record) { m_recordNumber = record; }
    void SetDbFileLink(const std::wstring& field, bool embedded, const std::wstring& folder);
    bool IsDbFileEmbedded() const { return m_dbFileEmbed; }
    const WebSiteDirectoryConnection* GetDbFileFolder() const { return m_dbFolder.get(); }
    int32_t GetTargetFramePage() const { return m_targetFramePage; }
    const std::wstring& GetTargetFrame() const { return m_targetFrame; }
    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(std::wstring title) { m_title = std::move(title); }
    bool GetForceAbsolute() const { return m_forceAbsolute; }
    // Only kinds 2, 4, 5, 6, 7, 9 and 14 keep it.
    void SetForceAbsolute(bool on);
    int32_t GetMaxFeedItems() const { return m_maxFeedItems; }
    void SetMaxFeedItems(int32_t count) { m_maxFeedItems = count; }
    bool HasLegacyColours() const { return m_legacyColours; }

    const OrvelGDI::CColour* GetLinkColour() const { return m_colours[0].get(); }
    const OrvelGDI::CColour* GetFollowedColour() const { return m_colours[1].get(); }
    const OrvelGDI::CColour* GetActiveColour() const { return m_colours[2].get(); }
    const OrvelGDI::CColour* GetRolloverColour() const { return m_colours[3].get(); }
    void SetLinkColour(const OrvelGDI::CColour* colour) { SetColour(0, colour); }
    void SetFollowedColour(const OrvelGDI::CColour* colour) { SetColour(1, colour); }
    void SetActiveColour(const OrvelGDI::CColour* colour) { SetColour(2, colour); }
    void SetRolloverColour(const OrvelGDI::CColour* colour) { SetColour(3, colour); }
    // The link draws in its own colours.
    bool HasOwnColours() const;

    bool IsEqual(const Story::CAtt& other) const override;
    size_t GetHash() const override;

    // Own version (92), the engine's record, then the file, the e-commerce
    // records, title, popup, access key, record number, database folder,
    // target frame and force absolute. Versions 90 and 91 are read too.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    void ResetFields();
    void SetColour(int i, const OrvelGDI::CColour* colour);

    std::unique_ptr<ResourceOutputPair> m_file;  // never null
    int32_t m_popupType = 0;
    std::unique_ptr<WebPopupInfo> m_popup;
    std::unique_ptr<WebLightBoxInfo> m_lightBox;
    wchar_t m_accessKey = 0;
    std::wstring m_rel;
    std::unique_ptr<LinkRecord> m_parameters;
    std::unique_ptr<LinkRecord> m_action;
    int32_t m_recordNumber = -1;
    bool m_dbFileEmbed = true;
    std::unique_ptr<WebSiteDirectoryConnection> m_dbFolder;
    int32_t m_targetFramePage = -1;
    std::wstring m_targetFrame;
    std::wstring m_title;
    bool m_forceAbsolute = false;
    std::unique_ptr<OrvelGDI::CColour> m_colours[4];
    bool m_legacyColours = false;
    int32_t m_maxFeedItems = kDefaultMaxFeedItems;
};
