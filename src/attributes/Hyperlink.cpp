#include "attributes/Hyperlink.h"

#include "attributes/WebLightBoxInfo.h"
#include "attributes/WebPopupInfo.h"
#include "platform/graphics/pictures/DocResource.h"

VT_IMPLEMENT_SERIAL(Hyperlink, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

template <class T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& source)
{
    return source ? std::make_unique<T>(*source) : nullptr;
}

std::unique_ptr<LinkRecord> CloneOf(const LinkRecord* source)
{
    return source ? source->Clone() : nullptr;
}

bool SameRecord(const LinkRecord* a, const LinkRecord* b)
{
    return a && b && a->IsEqual(*b);
}

} // namespace

Hyperlink::Hyperlink()
{
    Reset();
}

Hyperlink::Hyperlink(const Hyperlink& other) : IPropHandler(), CObject(), IHyperlink()
{
    Reset();
    *this = other;
}

Hyperlink::~Hyperlink() = default;

void Hyperlink::Reset()
{
    m_type = kNone;
    m_linkString.clear();
    m_pageId = 0;
    m_fileResource.reset();
    m_popupType = kPopupNoSize;
    m_popup.reset();
    m_lightBox.reset();
    m_accessKey = 0;
    m_rel.clear();
    m_outputFile = std::make_unique<WebOutputFile>();
    DropECommerce();
    m_navAction = kNavUp;
    m_userDataIndex = kDefaultUserDataIndex;
    m_recordNumber = -1;
    m_dbFileEmbed = true;
    m_target = HyperlinkTarget();
    m_title.clear();
    m_forceAbsolute = false;
    m_ovwHash.clear();
    m_ovwName.clear();
    m_ovwType = kOvwNormal;
    m_maxFeedItems = kDefaultMaxFeedItems;
}

Hyperlink& Hyperlink::operator=(const Hyperlink& other)
{
    if (this == &other)
        return *this;
    m_type = other.m_type;
    m_linkString = other.m_linkString;
    m_pageId = other.m_pageId;
    m_target = other.m_target;
    m_title = other.m_title;
    m_popupType = other.m_popupType;
    m_popup = CopyOf(other.m_popup);
    // A copied lightbox takes a unique id of its own.
    m_lightBox = CopyOf(other.m_lightBox);
    m_fileResource = other.m_fileResource;
    m_outputFile->Assign(*other.m_outputFile);
    DropECommerce();
    if (other.m_type == kECommerce) {
        m_ecommAction = CloneOf(other.m_ecommAction.get());
        m_parameters = CloneOf(other.m_parameters.get());
    }
    m_navAction = other.m_navAction;
    m_userDataIndex = other.m_userDataIndex;
    m_accessKey = other.m_accessKey;
    m_rel = other.m_rel;
    m_recordNumber = other.m_recordNumber;
    m_dbFileEmbed = other.m_dbFileEmbed;
    m_forceAbsolute = other.m_forceAbsolute;
    m_ovwHash = other.m_ovwHash;
    m_ovwName = other.m_ovwName;
    m_ovwType = other.m_ovwType;
    m_maxFeedItems = other.m_maxFeedItems;
    return *this;
}

void Hyperlink::DropECommerce()
{
    m_ecommAction.reset();
    m_parameters.reset();
}

void Hyperlink::SetType(int32_t type)
{
    m_type = type;
    m_linkString.clear();
    if (type == kNone) {
        m_popupType = kPopupNoSize;
        m_popup.reset();
        m_outputFile->SetFileName({});
    }
    if (type != kECommerce)
        DropECommerce();
    if (type != kFile)
        m_fileResource.reset();
}

void Hyperlink::SetURL(const std::wstring& url)
{
    SetType(kURL);
    m_linkString = url;
}

void Hyperlink::SetPage(int32_t pageId)
{
    SetType(kPage);
    m_pageId = pageId;
}

void Hyperlink::SetEmail(const std::wstring& address)
{
    SetType(kEmail);
    m_linkString = address;
}

void Hyperlink::SetFile(OrvelGDI::DocResource* resource, const std::wstring& savedFolderPath)
{
    SetType(kFile);
    m_fileResource.reset(resource);
    m_outputFile->SetSavedPath(savedFolderPath);
}

void Hyperlink::SetAnchor(const std::wstring& reference)
{
    SetType(kAnchor);
    m_linkString = reference;
}

void Hyperlink::SetAnchorOnPage(int32_t pageNumber, const std::wstring& anchorName)
{
    SetAnchor(std::to_wstring(pageNumber) + L"#" + anchorName);
}

void Hyperlink::SetImage()
{
    SetType(kImage);
}

void Hyperlink::SetHtmlPage(int32_t pageId)
{
    SetType(kHtmlPage);
    m_pageId = pageId;
}

void Hyperlink::SetECommerce(const LinkRecord* parameters, const LinkRecord* action)
{
    SetType(kECommerce);
    if (parameters)
        m_parameters = CloneOf(parameters);
    if (action)
        m_ecommAction = CloneOf(action);
}

void Hyperlink::SetNavElement(int32_t action)
{
    SetType(kNavElement);
    m_navAction = action;
}

void Hyperlink::SetTitleOnly()
{
    SetType(kTitleOnly);
}

void Hyperlink::SetUserData(int32_t index)
{
    SetType(kUserData);
    m_userDataIndex = index;
}

void Hyperlink::SetDatabaseField(const std::wstring& field, bool embed, const std::wstring& savedFolderPath)
{
    SetType(kDatabaseField);
    m_linkString = field;
    m_dbFileEmbed = embed;
    m_outputFile->SetSavedPath(savedFolderPath);
}

void Hyperlink::SetSmartObject(const std::wstring& text)
{
    SetType(kSmartObject);
    m_linkString = text;
}

void Hyperlink::SetFeed(const std::wstring& reference)
{
    SetType(kFeed);
    m_linkString = reference;
}

void Hyperlink::SetFeedItems(const std::wstring& address)
{
    SetType(kFeedItems);
    m_linkString = address;
    m_ovwType = kOvwChildren;
}

void Hyperlink::SetPopup(int32_t type, const WebPopupInfo* settings)
{
    m_popupType = (type >= kPopupNoSize && type <= kPopupImage) ? type : kPopupNoSize;
    m_popup = settings ? std::make_unique<WebPopupInfo>(*settings) : nullptr;
}

void Hyperlink::SetLightBox(const WebLightBoxInfo* settings)
{
    m_lightBox = settings ? std::make_unique<WebLightBoxInfo>(*settings) : nullptr;
}

int32_t Hyperlink::GetPageId() const
{
    if (m_type == kPage || m_type == kHtmlPage)
        return m_pageId;
    if (m_type == kAnchor) {
        int32_t page = 0;
        std::wstring name;
        ParseAnchor(page, name);
        return page;
    }
    return 0;
}

bool Hyperlink::IsOvwNested() const
{
    return (m_type == kSmartObject || m_type == kFeedItems) && (m_ovwType == kOvwChildren || m_ovwType == kOvwReplace);
}

std::wstring Hyperlink::GetAddress() const
{
    switch (m_type) {
    case kURL:
    case kEmail:
    case kAnchor:
    case kImage:
    case kSmartObject: return m_linkString;
    default: return {};
    }
}

bool Hyperlink::ParseAnchor(int32_t& pageNumber, std::wstring& anchorName) const
{
    pageNumber = 0;
    anchorName.clear();
    if (m_type != kAnchor || m_linkString.empty())
        return false;
    int64_t number = 0;
    for (wchar_t c : m_linkString) {
        if (c < L'0' || c > L'9')
            break;
        // Saturate rather than overflow on a damaged reference.
        number = std::min<int64_t>(number * 10 + (c - L'0'), INT32_MAX);
    }
    pageNumber = static_cast<int32_t>(number);
    const size_t hash = m_linkString.find(L'#');
    anchorName = hash == std::wstring::npos ? m_linkString : m_linkString.substr(hash + 1);
    return true;
}

bool Hyperlink::IsEqual(const Hyperlink& other, unsigned flags) const
{
    if (this == &other)
        return true;
    if (m_type != other.m_type || m_linkString != other.m_linkString)
        return false;
    if ((m_type == kPage || m_type == kHtmlPage) && m_pageId != other.m_pageId)
        return false;
    if (m_type == kFile &&
        !(m_fileResource && other.m_fileResource && *m_fileResource == *other.m_fileResource))
        return false;
    if (m_type != kEmail && m_type != kTitleOnly) {
        if (m_popupType != other.m_popupType || bool(m_popup) != bool(other.m_popup))
            return false;
        if (m_popup && !m_popup->IsSame(*other.m_popup))
            return false;
    }
    if (m_accessKey != other.m_accessKey || m_rel != other.m_rel ||
        !m_outputFile->IsSameLocation(*other.m_outputFile))
        return false;
    if (m_type == kECommerce && !(SameRecord(m_ecommAction.get(), other.m_ecommAction.get()) &&
                                  SameRecord(m_parameters.get(), other.m_parameters.get())))
        return false;
    if (m_type == kNavElement && m_navAction != other.m_navAction)
        return false;
    if (m_type == kUserData && m_userDataIndex != other.m_userDataIndex)
        return false;
    if ((m_type == kAnchor || m_type == kDatabaseField) &&
        (m_recordNumber != other.m_recordNumber || m_dbFileEmbed != other.m_dbFileEmbed))
        return false;
    if (!m_target.IsEqual(other.m_target))
        return false;
    if (m_title != other.m_title || m_forceAbsolute != other.m_forceAbsolute || m_ovwHash != other.m_ovwHash ||
        m_ovwName != other.m_ovwName || m_ovwType != other.m_ovwType || m_maxFeedItems != other.m_maxFeedItems)
        return false;
    if (m_target.IsEqual(HyperlinkTarget(HyperlinkTarget::kLightBox))) {
        if (bool(m_lightBox) != bool(other.m_lightBox))
            return false;
        if (m_lightBox && !m_lightBox->IsSame(*other.m_lightBox, flags))
            return false;
    }
    return true;
}

bool IsHyperlinkEmpty(const Hyperlink* link)
{
    return !link || link->GetType() == Hyperlink::kNone;
}

bool AreHyperlinksEqual(const Hyperlink* link, const Hyperlink* other)
{
    const bool empty = IsHyperlinkEmpty(link), otherEmpty = IsHyperlinkEmpty(other);
    if (empty || otherEmpty)
        return empty == otherEmpty;
    return link->IsEqual(*other, Hyperlink::kIgnoreLightBoxId);
}
