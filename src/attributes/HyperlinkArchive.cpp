// The archive record of a link. Every older version is read; version 21 is
// written.

#include "attributes/Hyperlink.h"

#include "attributes/WebLightBoxInfo.h"
#include "attributes/OwnedObjectIO.h"
#include "attributes/WebPopupInfo.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"
#include "platform/graphics/pictures/DocResource.h"
#include "document/core/MergeTokens.h"

namespace {

// Translation kind of link strings.
constexpr int kTranslateLinkString = 16;
// The first version that stores merge placeholders in their fixed form.
constexpr int kFirstMergeCodedSchema = 14;

// A text that may hold merge placeholders: stored in the fixed form, shown in
// the user's language.
void SerializeMergeText(CArchive& ar, std::wstring& text, bool coded)
{
    if (!coded) {
        OCFF::Serialize(ar, text);
    } else if (ar.IsStoring()) {
        std::wstring stored = text;
        EncodeMergeTokens(stored);
        ar << stored;
    } else {
        ar >> text;
        DecodeMergeTokens(text);
    }
}

const CRuntimeClass* g_actionClass = nullptr;
const CRuntimeClass* g_parametersClass = nullptr;

// A record of the registered class for an inline field; null without one.
std::unique_ptr<LinkRecord> MakeRecord(const CRuntimeClass* cls)
{
    if (!cls)
        return nullptr;
    std::unique_ptr<CObject> made = cls->CreateObject();
    if (!DynamicDowncast<LinkRecord>(made.get()))
        return nullptr;
    return std::unique_ptr<LinkRecord>(static_cast<LinkRecord*>(made.release()));
}

} // namespace

void Hyperlink::SetRecordClasses(const CRuntimeClass* action, const CRuntimeClass* parameters)
{
    g_actionClass = action;
    g_parametersClass = parameters;
}

void Hyperlink::SerializeLegacyTarget(CArchive& ar, int schema)
{
    // Only read: this version writes the target's own record.
    if (schema >= 3 && schema <= 6) {
        std::wstring text;
        ar >> text;
        m_target.SetFromTargetString(text);
    } else if (schema >= 7) {
        uint16_t kind = 0;
        ar >> kind;
        std::wstring frame;
        ar >> frame;
        m_target.SetKind(kind < HyperlinkTarget::kKindCount ? int32_t(kind) : int32_t(HyperlinkTarget::kSelf));
        m_target.SetFrameName(std::move(frame));
    }
}

void Hyperlink::SerializeRecords(CArchive& ar, int schema)
{
    if (schema < 18) {
        // Only read: older records hold both records inline, whatever the
        // link's kind, in the form of the classes' own records.
        auto readInline = [&](std::unique_ptr<LinkRecord>& record, const CRuntimeClass* cls) {
            if (!record || (cls && record->GetRuntimeClass() != cls))
                record = MakeRecord(cls);
            if (!record)
                ar.ThrowArchive(CArchiveException::badSchema);
            record->Serialize(ar);
        };
        readInline(m_ecommAction, g_actionClass);
        readInline(m_parameters, g_parametersClass);
    } else {
        SerializeOptionalOwned(ar, m_ecommAction);
        SerializeOptionalOwned(ar, m_parameters);
    }
    if (ar.IsLoading() && m_type != kECommerce)
        DropECommerce();
}

void Hyperlink::SerializeLightBox(CArchive& ar)
{
    bool present = m_lightBox != nullptr;
    OCFF::Serialize(ar, present);
    if (!present) {
        m_lightBox.reset();
        return;
    }
    if (!m_lightBox)
        m_lightBox = std::make_unique<WebLightBoxInfo>();
    int32_t width = m_lightBox->GetWidth(), height = m_lightBox->GetHeight();
    std::wstring caption = m_lightBox->GetCaption(), gallery = m_lightBox->GetGallery();
    OCFF::Serialize(ar, width);
    OCFF::Serialize(ar, height);
    OCFF::Serialize(ar, caption);
    OCFF::Serialize(ar, gallery);
    m_lightBox->SetSize(width, height);
    m_lightBox->SetCaption(std::move(caption));
    m_lightBox->SetGallery(std::move(gallery));
}

void Hyperlink::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);

    OCFF::SerializeAsDWord(ar, m_type);
    SerializeMergeText(ar, m_linkString, schema >= kFirstMergeCodedSchema && HasMergeText());
    OCFF::SerializeAsDWord(ar, m_pageId);

    if (ar.IsStoring()) {
        ar.WriteObject(m_fileResource.get());
    } else if (schema == 0) {
        bool present = false;
        ar >> present;
        m_fileResource.reset();
        if (present) {
            Kernel::CPtr<OrvelGDI::DocResource> resource(new OrvelGDI::DocResource);
            resource->Serialize(ar);
            m_fileResource = resource;
        }
    } else {
        // A resource shared by several links is stored once and referred back to.
        m_fileResource.reset(static_cast<OrvelGDI::DocResource*>(ar.ReadObject(OrvelGDI::DocResource::GetThisClass())));
    }

    if (schema >= 17)
        m_target.Serialize(ar);
    else if (ar.IsLoading())
        SerializeLegacyTarget(ar, schema);

    if (ar.IsLoading() && schema >= 4 && schema <= 8) {
        bool imagePopup = false;
        ar >> imagePopup;
        if (imagePopup)
            m_popupType = kPopupImage;
    }
    if (schema >= 5)
        m_outputFile->Serialize(ar);
    if (schema >= 8)
        SerializeRecords(ar, schema);
    if (schema >= 9) {
        SerializeMergeText(ar, m_title, schema >= kFirstMergeCodedSchema);
        OCFF::SerializeAsDWord(ar, m_popupType);
        if (schema == 9) {
            uint32_t dropped = 0;
            ar >> dropped >> dropped;
        }
    }
    if (schema == 10 || schema >= 12)
        SerializeOptionalOwned(ar, m_popup);
    if (schema >= 11)
        OCFF::SerializeAsDWord(ar, m_navAction);
    if (schema >= 12) {
        uint32_t key = static_cast<uint16_t>(m_accessKey);
        OCFF::Serialize(ar, key);
        m_accessKey = static_cast<wchar_t>(key & 0xFFFF);
    }
    if (schema >= 13)
        OCFF::SerializeAsDWord(ar, m_userDataIndex);
    if (schema >= 15)
        OCFF::SerializeAsDWord(ar, m_recordNumber);
    if (schema >= 16)
        OCFF::Serialize(ar, m_dbFileEmbed);
    if (schema >= 19)
        OCFF::Serialize(ar, m_forceAbsolute);
    if (schema >= 20) {
        OCFF::Serialize(ar, m_ovwHash);
        OCFF::Serialize(ar, m_ovwName);
    }
    if (schema >= 21) {
        OCFF::Serialize(ar, m_rel);
        OCFF::SerializeAsDWord(ar, m_ovwType);
        OCFF::SerializeAsDWord(ar, m_maxFeedItems);
        SerializeLightBox(ar);
    }
    if (ar.IsLoading() && m_type != kFile)
        m_fileResource.reset();
    OCTranslate::Translate(kTranslateLinkString, m_linkString);
}
