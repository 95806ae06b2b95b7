// The archive records of a page's web properties: our own (written and read)
// and those of older files (read only).

#include "attributes/WebPageProperties.h"

#include "attributes/Hyperlink.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/DocResource.h"
#include "document/core/MergeTokens.h"

namespace {

constexpr int kLastOlderPageSchema = 15;
constexpr int kPageTextTranslation = 9;

// A text of an older record, in the user's language.
void ReadOlderPageText(CArchive& ar, std::wstring& text, bool mergeCoded)
{
    OCFF::Serialize(ar, text);
    if (mergeCoded)
        DecodeMergeTokens(text);
    OCTranslate::Translate(kPageTextTranslation, text);
}

template <class T>
void SkipOlderField(CArchive& ar)
{
    T ignored{};
    OCFF::Serialize(ar, ignored);
}

void SkipOlderFlag(CArchive& ar)
{
    bool ignored = false;
    OCFF::SerializeAsBool(ar, ignored);
}

} // namespace

void WebPageProperties::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && schema >= 1 && schema <= kLastOlderPageSchema) {
        ReadOlderRecord(ar, schema);
        return;
    }
    if (schema < kFirstOwnSchema || schema > kSchema)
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
    if (schema < kFirstOwnSchema + 1)
        return;
    if (ar.IsStoring()) {
        ar.WriteObject(m_security && m_security->IsProtected() ? m_security.get() : nullptr);
    } else {
        std::unique_ptr<SpreadSecurityAttributes> security(
            static_cast<SpreadSecurityAttributes*>(ar.ReadNewObject(RUNTIME_CLASS(SpreadSecurityAttributes))));
        // Kept only while it protects the page.
        if (security && !security->IsProtected())
            security.reset();
        m_security = std::move(security);
    }
    if (schema >= kFirstOwnSchema + 2)
        SerializeSound(ar);
}

void WebPageProperties::SerializeSound(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(m_sound && m_sound->HasSoundFile() ? m_sound->AsArchiveObject() : nullptr);
        return;
    }
    std::unique_ptr<CObject> read(ar.ReadNewObject());
    auto* sound = dynamic_cast<IPageSound*>(read.get());
    if (!sound || !sound->HasSoundFile()) {
        m_sound.reset();
        return;
    }
    read.release();
    m_sound.reset(sound);
}

void WebPageProperties::ReadOlderSound(CArchive& ar, int schema)
{
    m_sound.reset();
    if (schema <= 10) {
        Kernel::CPtr<OrvelGDI::DocResource> file(
            static_cast<OrvelGDI::DocResource*>(ar.ReadObject(OrvelGDI::DocResource::GetThisClass())));
        if (file && (!GetSound(true) || !m_sound->TakeSoundFile(file)))
            m_sound.reset();
        return;
    }
    // The record must be read whole to reach the fields after it.
    IPageSound* sound = GetSound(true);
    if (!sound)
        ar.ThrowArchive(CArchiveException::badClass);
    sound->AsArchiveObject()->Serialize(ar);
    if (!sound->HasSoundFile())
        m_sound.reset();
}

void WebPageProperties::ReadOlderRecord(CArchive& ar, int schema)
{
    ReadOlderPageText(ar, m_pageName, true);
    ReadOlderPageText(ar, m_fileName, false);
    OCFF::SerializeAsBool(ar, m_soundLoop);
    ReadOlderSound(ar, schema);

    OlderPageBackground background;
    if (schema >= 3) {
        uint32_t colour = 0xFFFFFF;
        OCFF::SerializeAsBool(ar, background.used);
        OCFF::Serialize(ar, colour);
        background.colour = std::make_unique<OrvelGDI::CRGBColour>(colour & 0xFFFFFF);
        background.image.reset(
            static_cast<OrvelGDI::DocResource*>(ar.ReadObject(OrvelGDI::DocResource::GetThisClass())));
    }
    if (schema == 1)
        SkipOlderFlag(ar);
    else
        OCFF::Serialize(ar, m_centre);
    ReadOlderPageText(ar, m_searchWords, false);
    ReadOlderPageText(ar, m_description, false);
    if (schema >= 4) {
        ReadOlderPageText(ar, m_titleText, true);
        OCFF::SerializeAsBool(ar, m_useTitle);
    }
    if (schema >= 5) {
        m_dirConn.Serialize(ar);
        auto exportInfo = std::make_unique<WebExportInfo>();
        exportInfo->Serialize(ar);
        // The picture's settings; without a picture they mean nothing.
        if (background.image)
            background.exportInfo = std::move(exportInfo);
    }
    if (schema >= 6) {
        SkipOlderField<int32_t>(ar);
        ReadOlderPageText(ar, m_language, false);
        m_redirectLink.reset();
        m_redirectLink.reset(static_cast<Hyperlink*>(ar.ReadNewObject(RUNTIME_CLASS(Hyperlink))));
        OCFF::Serialize(ar, m_redirectInterval);
        OCFF::SerializeAsBool(ar, m_includeSiteKeywords);
    }
    if (schema >= 7) {
        SkipOlderFlag(ar);
        SkipOlderField<int32_t>(ar);
        SkipOlderField<int32_t>(ar);
        SkipOlderFlag(ar);
        SkipOlderField<int32_t>(ar);
        SkipOlderField<int32_t>(ar);
    }
    if (schema >= 8) {
        OCFF::Serialize(ar, m_searchEngineFlags);
        OCFF::Serialize(ar, m_sitemapFrequency);
        OCFF::Serialize(ar, m_sitemapPriority);
    }
    if (schema >= 9)
        m_target.Serialize(ar);
    if (schema >= 10)
        OCFF::SerializeAsBool(ar, m_activeFrameRedirect);
    if (schema >= 12) {
        auto security = std::make_unique<SpreadSecurityAttributes>();
        security->Serialize(ar);
        m_security = security->IsProtected() ? std::move(security) : nullptr;
    }
    if (schema >= 13) {
        uint32_t pageColour = 0xFFFFFF;
        OCFF::Serialize(ar, pageColour);
        background.pageColour = std::make_unique<OrvelGDI::CRGBColour>(pageColour & 0xFFFFFF);
    }
    bool transparent = false;
    if (schema >= 14) {
        OCFF::SerializeAsBool(ar, transparent);
        if (transparent)
            background.pageColour.reset();
    }
    if (schema >= 15) {
        OCFF::SerializeAsBool(ar, transparent);
        if (transparent)
            background.colour.reset();
    }
    if (schema >= 3) {
        // The older background replaces what the page held.
        m_background.reset();
        TakeOlderBackground(background);
    }
}
