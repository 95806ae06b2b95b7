// The named-property form of a link and of its target.

#include "attributes/Hyperlink.h"

#include "attributes/NamedPropertyAccess.h"
#include "attributes/WebLightBoxInfo.h"
#include "attributes/WebPopupInfo.h"
#include "platform/graphics/pictures/DocResource.h"
#include "document/core/MergeTokens.h"

namespace {

// An optional object: what the bag holds under the key, or none.
template <class T>
std::unique_ptr<T> ReadOptional(IClassProperty* bag, const wchar_t* key)
{
    T* object = nullptr;
    int error = 0;
    ReadPropertyObject(bag, key, object, nullptr, error);
    return std::unique_ptr<T>(object);
}

bool IsDefaultTarget(const HyperlinkTarget& target)
{
    return target.GetKind() == HyperlinkTarget::kSelf && target.GetFrameName().empty() &&
           target.GetPageIndex() == -1 && target.GetPageName().empty();
}

} // namespace

bool Hyperlink::GetProperties(IClassProperty* bag) const
{
    PropWriteEnum(bag, L"Type", m_type, kNone, Kernel::EnumTraits<Type>::c_names);
    if (HasMergeText())
        WriteHtmlStringProperty(bag, L"LinkText", m_linkString);
    else
        PropWriteString(bag, L"LinkText", m_linkString);
    PropWriteInt(bag, L"LinkPage", m_pageId, 0);
    WritePropertyObject(bag, L"LinkFile", m_fileResource.get());
    if (!IsDefaultTarget(m_target) || bag->GetSaveDefaults())
        PutChildProperties(bag, L"Target", m_target);
    if (!m_outputFile->IsEmpty())
        PutChildProperties(bag, L"WebOutputFile", *m_outputFile);
    WriteHtmlStringProperty(bag, L"Title", m_title);
    PropWriteEnum(bag, L"PopupType", m_popupType, kPopupNoSize, Kernel::EnumTraits<PopupType>::c_names);
    WritePropertyObject(bag, L"PopupInfo", m_popup.get());
    WritePropertyObject(bag, L"LightBoxInfo", m_lightBox.get());
    PropWriteInt(bag, L"AccessKey", static_cast<uint16_t>(m_accessKey), 0);
    PropWriteString(bag, L"Rel", m_rel);
    PropWriteInt(bag, L"UserDataIndex", m_userDataIndex, kDefaultUserDataIndex);
    PropWriteInt(bag, L"RecordNum", m_recordNumber, -1);
    PropWriteBool(bag, L"ForceAbsolute", m_forceAbsolute, false);
    switch (m_type) {
    case kECommerce:
        WritePropertyObject(bag, L"ECommActionInfo", m_ecommAction.get());
        WritePropertyObject(bag, L"NameValueList", m_parameters.get());
        break;
    case kNavElement: PropWriteEnum(bag, L"NavAction", m_navAction, kNavUp, Kernel::EnumTraits<NavAction>::c_names); break;
    case kDatabaseField: PropWriteBoolAlways(bag, L"DbFileEmbed", m_dbFileEmbed); break;
    case kFeedItems: PropWriteInt(bag, L"MaxFeedItems", m_maxFeedItems, kDefaultMaxFeedItems); break;
    default: break;
    }
    PropWriteString(bag, L"OVWName", m_ovwName);
    PropWriteString(bag, L"OVWHash", m_ovwHash);
    PropWriteEnum(bag, L"iOvwType", m_ovwType, kOvwNormal, Kernel::EnumTraits<OvwType>::c_names);
    return true;
}

bool Hyperlink::SetProperties(IClassProperty* bag)
{
    ReadEnumField(bag, L"Type", m_type, kNone, Kernel::EnumTraits<Type>::c_names);
    // The type is read first, so it decides the form of the text.
    if (HasMergeText())
        ReadHtmlStringProperty(bag, L"LinkText", m_linkString);
    else
        PropReadStringOrEmpty(bag, L"LinkText", m_linkString);
    PropReadInt(bag, L"LinkPage", m_pageId, 0);
    m_fileResource.reset();
    {
        OrvelGDI::DocResource* resource = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"LinkFile", resource, nullptr, error))
            m_fileResource.reset(resource);
    }
    if (bag->GetChild(L"Target"))
        GetChildProperties(bag, L"Target", m_target);
    if (bag->GetChild(L"WebOutputFile"))
        GetChildProperties(bag, L"WebOutputFile", *m_outputFile);
    ReadHtmlStringProperty(bag, L"Title", m_title);
    ReadEnumField(bag, L"PopupType", m_popupType, kPopupNoSize, Kernel::EnumTraits<PopupType>::c_names);
    m_popup = ReadOptional<WebPopupInfo>(bag, L"PopupInfo");
    m_lightBox = ReadOptional<WebLightBoxInfo>(bag, L"LightBoxInfo");
    int32_t accessKey = static_cast<uint16_t>(m_accessKey);
    ReadPropertyIntOrDefault(bag, L"AccessKey", accessKey, 0);
    m_accessKey = static_cast<wchar_t>(accessKey & 0xFFFF);
    PropReadStringOrEmpty(bag, L"Rel", m_rel);
    ReadPropertyIntOrDefault(bag, L"UserDataIndex", m_userDataIndex, kDefaultUserDataIndex);
    ReadPropertyIntOrDefault(bag, L"RecordNum", m_recordNumber, -1);
    PropReadBool(bag, L"ForceAbsolute", m_forceAbsolute, false);
    m_ecommAction = ReadOptional<LinkRecord>(bag, L"ECommActionInfo");
    m_parameters = ReadOptional<LinkRecord>(bag, L"NameValueList");
    ReadEnumField(bag, L"NavAction", m_navAction, kNavUp, Kernel::EnumTraits<NavAction>::c_names);
    PropReadBool(bag, L"DbFileEmbed", m_dbFileEmbed, false);
    ReadPropertyIntOrDefault(bag, L"MaxFeedItems", m_maxFeedItems, kDefaultMaxFeedItems);
    PropReadStringOrEmpty(bag, L"OVWName", m_ovwName);
    PropReadStringOrEmpty(bag, L"OVWHash", m_ovwHash);
    ReadEnumField(bag, L"iOvwType", m_ovwType, kOvwNormal, Kernel::EnumTraits<OvwType>::c_names);
    if (m_type != kECommerce)
        DropECommerce();
    if (m_type != kFile)
        m_fileResource.reset();
    return true;
}
