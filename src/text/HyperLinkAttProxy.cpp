#include "text/HyperLinkAttProxy.h"

#include "attributes/Hyperlink.h"
#include "attributes/HyperlinkTarget.h"
#include "attributes/LinkRecord.h"
#include "attributes/OwnedObjectIO.h"
#include "attributes/WebLightBoxInfo.h"
#include "attributes/WebPopupInfo.h"
#include "attributes/WebSiteDirectoryConnection.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/props/IClassProperty.h"
#include "document/core/MergeTokens.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"

#include <functional>

using Story::CHyperLinkAtt;
VT_IMPLEMENT_SERIAL(HyperLinkAttProxy, CHyperLinkAtt, VERSIONABLE_SCHEMA | 10)

namespace {

// The archive versions read: from 91 the file is a pair, from 92 force
// absolute is kept.
constexpr int kOldestSchema = 90;
constexpr int kFileSchema = 91;

const wchar_t* const kColourKeys[4] = {L"HlinkCol", L"HlinkFollowedCol", L"HlinkActiveCol", L"HlinkRolloverCol"};

// Kinds for which "force absolute" means something.
bool TakesForceAbsolute(int32_t type)
{
    switch (type) {
    case 2: case 4: case 5: case 6: case 7: case 9: case 14: return true;
    default: return false;
    }
}

template <class T>
std::unique_ptr<T> CopyOf(const T* object)
{
    return object ? std::make_unique<T>(*object) : nullptr;
}

std::unique_ptr<LinkRecord> CopyOf(const LinkRecord* record)
{
    return record ? record->Clone() : nullptr;
}

std::unique_ptr<OrvelGDI::CColour> CopyOf(const OrvelGDI::CColour* colour)
{
    return colour ? colour->Clone() : nullptr;
}

bool SameRecord(const LinkRecord* a, const LinkRecord* b)
{
    return a && b ? a->IsEqual(*b) : a == b;
}

uint32_t StringHash(const std::wstring& text)
{
    return uint32_t(std::hash<std::wstring>()(text));
}

// The target-window strings of the target kinds.
struct TargetName {
    int32_t kind;
    const wchar_t* text;
};
const TargetName kTargetNames[] = {{HyperlinkTarget::kParent, L"_parent"},
                                   {HyperlinkTarget::kTop, L"_top"},
                                   {HyperlinkTarget::kNew, L"_blank"},
                                   {HyperlinkTarget::kLightBox, L"_lightbox"},
                                   {HyperlinkTarget::kSelf, L"_self"}};

void SerializeTitle(CArchive& ar, std::wstring& title)
{
    if (ar.IsStoring()) {
        std::wstring stored = title;
        EncodeMergeTokens(stored);
        OCFF::Serialize(ar, stored);
        return;
    }
    OCFF::Serialize(ar, title);
    DecodeMergeTokens(title);
}

} // namespace

HyperLinkAttProxy::HyperLinkAttProxy(int32_t type)
    : Story::CHyperLinkAtt(type), m_file(std::make_unique<ResourceOutputPair>())
{
}

HyperLinkAttProxy::HyperLinkAttProxy(const Story::CHyperLinkAtt& other)
    : Story::CHyperLinkAtt(other), m_file(std::make_unique<ResourceOutputPair>())
{
    Assign(other);
}

HyperLinkAttProxy::HyperLinkAttProxy(const HyperLinkAttProxy& other)
    : IPropHandler(other), Story::CHyperLinkAtt(other), m_file(std::make_unique<ResourceOutputPair>())
{
    Assign(other);
}

HyperLinkAttProxy::HyperLinkAttProxy(const Hyperlink* link)
    : Story::CHyperLinkAtt(kLinkNone), m_file(std::make_unique<ResourceOutputPair>())
{
    if (!link)
        return;
    const int32_t type = link->GetType();
    SetType(type);
    switch (type) {
    case kLinkURL: case kLinkSmartObject: case kLinkFeed: case kLinkFeedItems: case kLinkEmail:
        SetAddress(link->GetLinkString());
        break;
    case kLinkPage: case kLinkHtmlPage: SetAddress(OCFormatString(L"%d", link->GetLinkPageId())); break;
    case kLinkNavElement: SetAddress(OCFormatString(L"%d", link->GetNavAction())); break;
    case kLinkUserData: SetAddress(OCFormatString(L"%d", link->GetUserDataIndex())); break;
    case kLinkAnchor: SetAddress(link->GetAnchorText()); break;
    case kLinkFile:
        if (auto* file = dynamic_cast<FileResource*>(link->GetFileResource()))
            m_file->SetResource(Kernel::CPtr<FileResource>(file));
        if (!link->GetOutputFile().IsEmpty())
            m_file->SetOutputFile(link->GetOutputFile());
        break;
    case kLinkECommerce:
        m_parameters = CopyOf(link->GetNameValueList());
        m_action = CopyOf(link->GetECommActionInfo());
        break;
    case kLinkDatabaseField:
        SetDbFileLink(link->GetLinkString(), link->IsDbFileEmbedded(), link->GetOutputFile().GetSavedPath());
        break;
    default: break;
    }
    if (type == kLinkFeedItems)
        m_maxFeedItems = link->GetMaxFeedItems();
    m_title = link->GetTitle();
    if (type == kLinkNone)
        return;
    SetTarget(link->GetTarget());
    SetPopupInfo(link->GetPopupType(), link->GetPopupInfo());
    SetLightBoxInfo(link->GetLightBoxInfo());
    m_accessKey = link->GetAccessKey();
    m_rel = link->GetRel();
    m_recordNumber = link->GetRecordNumber();
    SetForceAbsolute(link->GetForceAbsolute());
}

HyperLinkAttProxy::~HyperLinkAttProxy() = default;

void HyperLinkAttProxy::SetType(int32_t type)
{
    Story::CHyperLinkAtt::SetType(type);
    if (type == kLinkNone) {
        m_popupType = 0;
        m_popup.reset();
    }
    if (type != kLinkECommerce) {
        m_action.reset();
        m_parameters.reset();
    }
    if (type != kLinkFile)
        m_file->Clear();
    if (type != kLinkDatabaseField)
        m_dbFolder.reset();
    if (!TakesForceAbsolute(type))
        m_forceAbsolute = false;
}

void HyperLinkAttProxy::ResetFields()
{
    m_popup.reset();
    m_lightBox.reset();
    m_parameters.reset();
    m_action.reset();
    m_dbFolder.reset();
    for (auto& colour : m_colours)
        colour.reset();
    m_dbFileEmbed = true;
    m_file->Clear();
    m_title.clear();
    m_popupType = 0;
    m_accessKey = 0;
    m_rel.clear();
    m_recordNumber = -1;
    m_targetFramePage = -1;
    m_targetFrame.clear();
    m_forceAbsolute = false;
    m_legacyColours = false;
    m_maxFeedItems = kDefaultMaxFeedItems;
}

void HyperLinkAttProxy::Assign(const Story::CHyperLinkAtt& source)
{
    if (&source == this)
        return;
    Story::CHyperLinkAtt::SetType(source.GetType());
    SetAddress(source.GetAddress());
    SetTarget(source.GetTarget());
    SetPlainText(source.IsPlainText());
    ResetFields();
    const auto* other = dynamic_cast<const HyperLinkAttProxy*>(&source);
    if (!other)
        return;
    if (GetType() == kLinkFile)
        m_file->Assign(*other->m_file);
    if (GetType() == kLinkECommerce) {
        m_parameters = CopyOf(other->m_parameters.get());
        m_action = CopyOf(other->m_action.get());
    }
    m_title = other->m_title;
    m_popupType = other->m_popupType;
    m_popup = CopyOf(other->m_popup.get());
    m_lightBox = CopyOf(other->m_lightBox.get());
    m_accessKey = other->m_accessKey;
    m_rel = other->m_rel;
    m_recordNumber = other->m_recordNumber;
    if (GetType() == kLinkDatabaseField) {
        m_dbFolder = CopyOf(other->m_dbFolder.get());
        m_dbFileEmbed = other->m_dbFileEmbed;
    }
    m_targetFramePage = other->m_targetFramePage;
    m_targetFrame = other->m_targetFrame;
    m_forceAbsolute = other->m_forceAbsolute;
    for (int i = 0; i < 4; ++i)
        m_colours[i] = CopyOf(other->m_colours[i].get());
    m_legacyColours = other->m_legacyColours;
    m_maxFeedItems = other->m_maxFeedItems;
}

void HyperLinkAttProxy::SetTarget(const HyperlinkTarget& target)
{
    std::wstring text = L"_self";
    if (target.GetKind() == HyperlinkTarget::kNamed)
        text = target.GetFrameName();
    else if (target.GetKind() == HyperlinkTarget::kIFrame)
        text = L"-" + target.GetFrameName();
    else
        for (const TargetName& name : kTargetNames)
            if (name.kind == target.GetKind())
                text = name.text;
    SetTarget(std::move(text));
    m_targetFramePage = target.GetPageIndex();
    m_targetFrame = target.GetPageName();
}

void HyperLinkAttProxy::GetTarget(const Story::CHyperLinkAtt* link, HyperlinkTarget& target)
{
    target = HyperlinkTarget();
    if (!link)
        return;
    const std::wstring& text = link->GetTarget();
    if (text.empty() || text == L"_self") {
        target.SetKind(HyperlinkTarget::kSelf);
    } else if (text[0] == L'-') {
        target.SetKind(HyperlinkTarget::kIFrame);
        target.SetFrameName(text.substr(1));
    } else {
        target.SetKind(HyperlinkTarget::kNamed);
        target.SetFrameName(text);
        for (const TargetName& name : kTargetNames)
            if (text == name.text) {
                target.SetKind(name.kind);
                target.SetFrameName({});
            }
    }
    if (const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(link)) {
        target.SetPageIndex(proxy->m_targetFramePage);
        target.SetPageName(proxy->m_targetFrame);
    }
}

void HyperLinkAttProxy::SetFile(const ResourceOutputPair& file)
{
    m_file->Assign(file);
}

void HyperLinkAttProxy::SetPopupInfo(int32_t type, const WebPopupInfo* info)
{
    m_popupType = type;
    m_popup = CopyOf(info);
}

void HyperLinkAttProxy::SetLightBoxInfo(const WebLightBoxInfo* info)
{
    m_lightBox = CopyOf(info);
}

void HyperLinkAttProxy::SetECommData(const LinkRecord* parameters, const LinkRecord* action)
{
    if (parameters)
        m_parameters = parameters->Clone();
    if (action)
        m_action = action->Clone();
}

void HyperLinkAttProxy::SetDbFileLink(const std::wstring& field, bool embedded, const std::wstring& folder)
{
    SetType(kLinkDatabaseField);
    SetAddress(field);
    m_dbFileEmbed = embedded;
    m_dbFolder = std::make_unique<WebSiteDirectoryConnection>();
    m_dbFolder->SetSavedPath(folder);
}

void HyperLinkAttProxy::SetForceAbsolute(bool on)
{
    m_forceAbsolute = on && TakesForceAbsolute(GetType());
}

void HyperLinkAttProxy::SetColour(int i, const OrvelGDI::CColour* colour)
{
    m_colours[i] = CopyOf(colour);
}

bool HyperLinkAttProxy::HasOwnColours() const
{
    for (const auto& colour : m_colours)
        if (colour)
            return true;
    return false;
}

bool HyperLinkAttProxy::IsEqual(const Story::CAtt& att) const
{
    if (&att == this)
        return true;
    if (!Story::CHyperLinkAtt::IsEqual(att))
        return false;
    const auto& o = static_cast<const HyperLinkAttProxy&>(att);
    const int32_t type = GetType();
    if (type == kLinkFile && *m_file != *o.m_file)
        return false;
    if (TakesForceAbsolute(type) && m_forceAbsolute != o.m_forceAbsolute)
        return false;
    if (type == kLinkECommerce
        && !(SameRecord(m_action.get(), o.m_action.get()) && SameRecord(m_parameters.get(), o.m_parameters.get())))
        return false;
    if (type == kLinkDatabaseField
        && (m_dbFolder && o.m_dbFolder ? !m_dbFolder->IsSameFolder(*o.m_dbFolder) : m_dbFolder != o.m_dbFolder))
        return false;
    if (m_title != o.m_title)
        return false;
    if (type == kLinkNone)
        return true;
    const bool samePopup = m_popup && o.m_popup ? m_popup->IsSame(*o.m_popup) : m_popup == o.m_popup;
    const bool sameBox = m_lightBox && o.m_lightBox ? m_lightBox->IsSame(*o.m_lightBox, 0) : m_lightBox == o.m_lightBox;
    if (m_popupType != o.m_popupType || !samePopup || !sameBox || m_accessKey != o.m_accessKey || m_rel != o.m_rel
        || m_recordNumber != o.m_recordNumber || m_dbFileEmbed != o.m_dbFileEmbed
        || m_targetFramePage != o.m_targetFramePage)
        return false;
    if (m_targetFramePage != -1 && m_targetFrame != o.m_targetFrame)
        return false;
    for (int i = 0; i < 4; ++i) {
        const auto* a = m_colours[i].get();
        const auto* b = o.m_colours[i].get();
        if (a && b ? !a->IsEqual(*b) : a != b)
            return false;
    }
    return m_maxFeedItems == o.m_maxFeedItems;
}

size_t HyperLinkAttProxy::GetHash() const
{
    uint32_t h = uint32_t(Story::CHyperLinkAtt::GetHash());
    h ^= uint32_t(m_accessKey) << 3;
    h ^= StringHash(m_rel);
    h ^= uint32_t(m_popupType) << 4;
    h += StringHash(m_title);
    if (m_popup)
        h += m_popup->GetHash();
    h ^= uint32_t(m_popupType) << 9;
    if (GetType() == kLinkFile)
        h += uint32_t(m_file->GetHash());
    h ^= uint32_t(m_recordNumber) << 7;
    if (m_dbFileEmbed)
        h ^= 1u << 12;
    if (GetType() == kLinkDatabaseField && m_dbFolder)
        h ^= StringHash(m_dbFolder->GetSavedPath());
    h ^= uint32_t(m_targetFramePage) << 13;
    if (m_targetFramePage != -1)
        h ^= StringHash(m_targetFrame);
    if (TakesForceAbsolute(GetType()) && m_forceAbsolute)
        h ^= 1u << 23;
    if (HasOwnColours())
        for (int i = 0; i < 4; ++i)
            if (m_colours[i])
                h ^= uint32_t(m_colours[i]->GetRGB()) << (i < 2 ? 5 : 7);
    h ^= uint32_t(m_maxFeedItems) << 15;
    return h;
}

void HyperLinkAttProxy::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < kOldestSchema || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    Story::CHyperLinkAtt::Serialize(ar);
    if (schema >= kFileSchema) {
        m_file->Serialize(ar);
    } else if (ar.IsLoading()) {
        // The older file link: a document resource alone.
        std::unique_ptr<CObject> resource(ar.ReadNewObject(FileResource::GetThisClass()));
        m_file->Clear();
        if (auto* file = dynamic_cast<FileResource*>(resource.release())) {
            m_file->SetResource(Kernel::CPtr<FileResource>(file));
            m_file->ResetOutputFile();
        }
    }
    SerializeOptionalOwned(ar, m_action);
    SerializeOptionalOwned(ar, m_parameters);
    if (GetType() != kLinkECommerce) {
        m_action.reset();
        m_parameters.reset();
    }
    SerializeTitle(ar, m_title);
    OCFF::Serialize(ar, m_popupType);
    SerializeOptionalOwned(ar, m_popup);
    int32_t key = int32_t(m_accessKey);
    OCFF::Serialize(ar, key);
    m_accessKey = wchar_t(key);
    OCFF::Serialize(ar, m_recordNumber);
    OCFF::Serialize(ar, m_dbFileEmbed);
    SerializeOptionalOwned(ar, m_dbFolder);
    OCFF::Serialize(ar, m_targetFramePage);
    OCFF::Serialize(ar, m_targetFrame);
    if (schema >= kSchema)
        OCFF::Serialize(ar, m_forceAbsolute);
}

bool HyperLinkAttProxy::GetProperties(IClassProperty* node) const
{
    Story::CHyperLinkAtt::GetProperties(node);
    const bool all = node->GetSaveDefaults();
    if (m_file->HasResource() || !m_file->GetOutputFile().IsEmpty() || all)
        PutChildProperties(node, L"TargetFile", *m_file);
    std::wstring title = m_title;
    EncodeMergeTokens(title);
    PropWriteString(node, L"Title", title);
    PropWriteInt(node, L"AccessKey", int32_t(m_accessKey), 0);
    PropWriteString(node, L"Rel", m_rel);
    PropWriteInt(node, L"PopupType", m_popupType, 0);
    WritePropertyObject(node, L"PopupInfo", m_popup.get());
    WritePropertyObject(node, L"LightBoxInfo", m_lightBox.get());
    PropWriteInt(node, L"RecordNum", m_recordNumber, -1);
    PropWriteBool(node, L"ForceAbsolute", m_forceAbsolute, false);
    if (GetType() == kLinkECommerce) {
        WritePropertyObject(node, L"ECommActionInfo", m_action.get());
        WritePropertyObject(node, L"NameValueList", m_parameters.get());
    }
    if (GetType() == kLinkDatabaseField) {
        PropWriteBool(node, L"DbFileEmbed", m_dbFileEmbed, false);
        WritePropertyObject(node, L"DbFileWebSiteDirConn", m_dbFolder.get());
    }
    if (GetType() == kLinkFeedItems)
        PropWriteInt(node, L"MaxFeedItems", m_maxFeedItems, kDefaultMaxFeedItems);
    if (m_targetFramePage != -1) {
        PropWriteInt(node, L"ActiveFramePage", m_targetFramePage, -1);
        PropWriteString(node, L"ActiveFrame", m_targetFrame);
    }
    for (int i = 0; i < 4; ++i)
        WritePropertyObject(node, kColourKeys[i], m_colours[i].get());
    return true;
}

bool HyperLinkAttProxy::SetProperties(IClassProperty* node)
{
    Story::CHyperLinkAtt::SetProperties(node);
    if (IClassProperty* file = node->GetChild(L"TargetFile"))
        m_file->SetProperties(file);
    if (PropReadString(node, L"Title", m_title))
        DecodeMergeTokens(m_title);
    int32_t key = int32_t(m_accessKey);
    PropReadInt(node, L"AccessKey", key, 0);
    m_accessKey = wchar_t(key);
    PropReadString(node, L"Rel", m_rel);
    PropReadInt(node, L"PopupType", m_popupType, 0);
    ReadOptionalOwnedKeep(node, L"PopupInfo", m_popup);
    ReadOptionalOwnedKeep(node, L"LightBoxInfo", m_lightBox);
    PropReadInt(node, L"RecordNum", m_recordNumber, -1);
    PropReadBool(node, L"ForceAbsolute", m_forceAbsolute, false);
    m_action.reset();
    ReadOptionalOwnedKeep(node, L"ECommActionInfo", m_action);
    m_parameters.reset();
    ReadOptionalOwnedKeep(node, L"NameValueList", m_parameters);
    PropReadBool(node, L"DbFileEmbed", m_dbFileEmbed, false);
    ReadOptionalOwnedKeep(node, L"DbFileWebSiteDirConn", m_dbFolder);
    PropReadInt(node, L"ActiveFramePage", m_targetFramePage, -1);
    PropReadString(node, L"ActiveFrame", m_targetFrame);
    CVariant value;
    if (node->GetAttribute(L"UseColour", value)) {
        // Documents of the older form: the colours are derived after loading.
        m_legacyColours = true;
    } else {
        for (int i = 0; i < 4; ++i)
            ReadOptionalOwnedKeep(node, kColourKeys[i], m_colours[i]);
    }
    PropReadInt(node, L"MaxFeedItems", m_maxFeedItems, kDefaultMaxFeedItems);
    return true;
}
