#pragma once
// The link a page object (or a run of text) carries: what it points to, in
// which window it opens, and the web details written with it (title, access
// key, rel text, pop-up window or lightbox, output file of a linked file).
//
// Invariants: the e-commerce action and parameter list exist only while the
// type is kECommerce; the file resource is held only while the type is kFile;
// the output file always exists. Copies are deep except for the file
// resource, which is shared.

#include "attributes/HyperlinkTarget.h"
#include "attributes/IHyperlink.h"
#include "attributes/LinkRecord.h"
#include "attributes/WebOutputFile.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/EnumNames.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <memory>
#include <string>

class WebPopupInfo;
class WebLightBoxInfo;
namespace OrvelGDI {
class DocResource;
}

class Hyperlink : public CObject, public IHyperlink, public virtual IPropHandler {
    VT_DECLARE_SERIAL(Hyperlink)

public:
    enum Type : int32_t {
        kNone, kURL, kPage, kEmail, kFile, kAnchor, kImage, kHtmlPage, kECommerce, kNavElement, kTitleOnly,
        kUserData, kDatabaseField, kSmartObject, kFeed, kFeedItems, kTypeCount,
    };
    enum PopupType : int32_t { kPopupNoSize, kPopupFixed, kPopupImage };
    enum NavAction : int32_t { kNavUp, kNavDown, kNavLeft, kNavRight, kNavPrevious, kNavHome };
    enum OvwType : int32_t { kOvwNormal, kOvwChildren, kOvwReplace };

    // Equality flag: leave out the lightbox's unique id.
    static constexpr unsigned kIgnoreLightBoxId = 0x40;
    // Version of the archive record this program writes. Version 21 adds the
    // rel text, the lightbox, the smart-object kind and the feed item count,
    // which older records lost.
    static constexpr int kSchema = 21;
    static constexpr int32_t kDefaultUserDataIndex = 21;
    static constexpr int32_t kDefaultMaxFeedItems = 30;

    Hyperlink();
    Hyperlink(const Hyperlink& other);
    Hyperlink& operator=(const Hyperlink& other);
    ~Hyperlink() override;
    virtual std::unique_ptr<Hyperlink> Clone() const { return std::make_unique<Hyperlink>(*this); }

    // Every field back to its default (type 0, a new empty output file).
    void Reset();

    // Type changes: the link string is emptied and the records of other types
    // are dropped (see the invariants above); type 0 also drops the pop-up and
    // the output file's stored name.
    void SetType(int32_t type);
    void Clear() { SetType(kNone); }
    void SetURL(const std::wstring& url);
    void SetPage(int32_t pageId);
    void SetEmail(const std::wstring& address);
    // A null resource is allowed; the output file's folder is the saved path.
    void SetFile(OrvelGDI::DocResource* resource, const std::wstring& savedFolderPath);
    void SetAnchor(const std::wstring& reference);
    // The reference "<page number>#<anchor name>".
    void SetAnchorOnPage(int32_t pageNumber, const std::wstring& anchorName);
    void SetImage();
    void SetHtmlPage(int32_t pageId);
    // Copies of the given records (either may be null: that record keeps its
    // defaults when the link already has one, and is absent otherwise).
    void SetECommerce(const LinkRecord* parameters, const LinkRecord* action);
    void SetNavElement(int32_t action);
    void SetTitleOnly();
    void SetUserData(int32_t index);
    void SetDatabaseField(const std::wstring& field, bool embed, const std::wstring& savedFolderPath);
    void SetSmartObject(const std::wstring& text);
    void SetFeed(const std::wstring& reference);
    // Also sets the smart-object kind to kOvwChildren.
    void SetFeedItems(const std::wstring& address);

    // The popup type is forced to 0 outside 0..2; the settings are copied.
    void SetPopup(int32_t type, const WebPopupInfo* settings);
    void SetLightBox(const WebLightBoxInfo* settings);

    // IHyperlink.
    int32_t GetType() const override { return m_type; }
    std::wstring GetURL() const override { return m_linkString; }
    std::wstring GetEmail() const override { return m_linkString; }
    int32_t GetPageId() const override;
    OrvelGDI::DocResource* GetFileResource() const override { return m_fileResource.get(); }

    // Plain fields.
    const std::wstring& GetLinkString() const { return m_linkString; }
    std::wstring GetLinkStringCopy() const { return m_linkString; }
    std::wstring GetAnchorText() const { return m_linkString; }
    // Leaves the type alone.
    void SetLinkString(std::wstring text) { m_linkString = std::move(text); }
    int32_t GetLinkPageId() const { return m_pageId; }
    void SetPageId(int32_t id) { m_pageId = id; }
    wchar_t GetAccessKey() const { return m_accessKey; }
    void SetAccessKey(wchar_t key) { m_accessKey = key; }
    const std::wstring& GetRel() const { return m_rel; }
    void SetRel(std::wstring rel) { m_rel = std::move(rel); }
    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(std::wstring title) { m_title = std::move(title); }
    int32_t GetNavAction() const { return m_navAction; }
    void SetNavAction(int32_t action) { m_navAction = action; }
    int32_t GetUserDataIndex() const { return m_userDataIndex; }
    void SetUserDataIndex(int32_t index) { m_userDataIndex = index; }
    int32_t GetRecordNumber() const { return m_recordNumber; }
    void SetRecordNumber(int32_t record) { m_recordNumber = record; }
    bool IsDbFileEmbedded() const { return m_dbFileEmbed; }
    void SetDbFileEmbedded(bool embed) { m_dbFileEmbed = embed; }
    bool GetForceAbsolute() const { return m_forceAbsolute; }
    void SetForceAbsolute(bool on) { m_forceAbsolute = on; }
    const std::wstring& GetOvwHash() const { return m_ovwHash; }
    void SetOvwHash(std::wstring hash) { m_ovwHash = std::move(hash); }
    const std::wstring& GetOvwName() const { return m_ovwName; }
    void SetOvwName(std::wstring name) { m_ovwName = std::move(name); }
    int32_t GetOvwType() const { return m_ovwType; }
    void SetOvwType(int32_t type) { m_ovwType = type; }
    int32_t GetMaxFeedItems() const { return m_maxFeedItems; }
    void SetMaxFeedItems(int32_t count) { m_maxFeedItems = count; }
    const HyperlinkTarget& GetTarget() const { return m_target; }
    HyperlinkTarget& GetTarget() { return m_target; }
    void SetTarget(const HyperlinkTarget& target) { m_target = target; }
    int32_t GetPopupType() const { return m_popupType; }
    const WebPopupInfo* GetPopupInfo() const { return m_popup.get(); }
    const WebLightBoxInfo* GetLightBoxInfo() const { return m_lightBox.get(); }
    const LinkRecord* GetECommActionInfo() const { return m_ecommAction.get(); }
    const LinkRecord* GetNameValueList() const { return m_parameters.get(); }

    // The output file of a file or database-field link.
    const WebOutputFile& GetOutputFile() const { return *m_outputFile; }
    WebOutputFile& GetOutputFile() { return *m_outputFile; }
    void SetOutputFile(const WebOutputFile& file) { m_outputFile->Assign(file); }
    void SetOutputFolderPath(std::wstring savedPath) { m_outputFile->SetSavedPath(std::move(savedPath)); }

    // Queries.
    bool IsLightBoxTarget() const { return m_target.GetKind() == HyperlinkTarget::kLightBox; }
    // Smart-object and feed-item links nested in their page.
    bool IsOvwNested() const;
    // The link string for URL, mail, anchor, image and smart-object links.
    std::wstring GetAddress() const;
    // Of an anchor link: the leading number of the reference (0 when none)
    // and the text after its first '#' (the whole reference without one).
    // Both are cleared first; false for other links and empty references.
    bool ParseAnchor(int32_t& pageNumber, std::wstring& anchorName) const;

    // Equality under flags (kIgnoreLightBoxId leaves out the lightbox's id);
    // the one-argument form passes kIgnoreLightBoxId.
    virtual bool IsEqual(const Hyperlink& other) const { return IsEqual(other, kIgnoreLightBoxId); }
    virtual bool IsEqual(const Hyperlink& other, unsigned flags) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "Hyperlink"; }

    // The classes of the shopping-cart action and of the parameter list,
    // registered by the e-commerce classes at start-up. Records of versions
    // 8 to 17 hold both inline, so only then can they be read; until then
    // such records are refused.
    static void SetRecordClasses(const CRuntimeClass* action, const CRuntimeClass* parameters);

private:
    void DropECommerce();
    void SerializeLegacyTarget(CArchive& ar, int schema);
    void SerializeRecords(CArchive& ar, int schema);
    void SerializeLightBox(CArchive& ar);
    // URL and smart-object links keep merge placeholders in their text.
    bool HasMergeText() const { return m_type == kURL || m_type == kSmartObject; }

    int32_t m_type = kNone;
    std::wstring m_linkString;
    int32_t m_pageId = 0;
    Kernel::CPtr<OrvelGDI::DocResource> m_fileResource;
    int32_t m_popupType = kPopupNoSize;
    std::unique_ptr<WebPopupInfo> m_popup;
    std::unique_ptr<WebLightBoxInfo> m_lightBox;
    wchar_t m_accessKey = 0;
    std::wstring m_rel;
    std::unique_ptr<WebOutputFile> m_outputFile;
    std::unique_ptr<LinkRecord> m_ecommAction;
    std::unique_ptr<LinkRecord> m_parameters;
    int32_t m_navAction = kNavUp;
    int32_t m_userDataIndex = kDefaultUserDataIndex;
    int32_t m_recordNumber = -1;
    bool m_dbFileEmbed = true;
    HyperlinkTarget m_target;
    std::wstring m_title;
    bool m_forceAbsolute = false;
    std::wstring m_ovwHash;
    std::wstring m_ovwName;
    int32_t m_ovwType = kOvwNormal;
    int32_t m_maxFeedItems = kDefaultMaxFeedItems;
};

// Stored names of the enumerations, in value order. The link type names are
// this program's own, one fixed name per type.
template <>
inline const wchar_t* const Kernel::EnumTraits<Hyperlink::Type>::c_names[] = {
    L"None", L"URL", L"Page", L"Email", L"File", L"Anchor", L"Image", L"HtmlPage", L"ECommerce", L"NavElement",
    L"TitleOnly", L"UserData", L"DatabaseField", L"SmartObject", L"Feed", L"FeedItems", L""};
template <>
inline const wchar_t* const Kernel::EnumTraits<Hyperlink::PopupType>::c_names[] = {L"NoSize", L"Fixed", L"Image", L""};
template <>
inline const wchar_t* const Kernel::EnumTraits<Hyperlink::NavAction>::c_names[] = {
    L"Up", L"Down", L"Left", L"Right", L"Previous", L"Home", L""};
template <>
inline const wchar_t* const Kernel::EnumTraits<Hyperlink::OvwType>::c_names[] = {L"Normal", L"Children", L"Replace", L""};

// True for no link or a link of type 0.
bool IsHyperlinkEmpty(const Hyperlink* link);
// Two empty links are equal, an empty and a non-empty one are not; otherwise
// Hyperlink::IsEqual decides.
bool AreHyperlinksEqual(const Hyperlink* link, const Hyperlink* other);
