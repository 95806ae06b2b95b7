#include "attributes/styles/CInstantEffect.h"

#include "attributes/OwnedObjectIO.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/raster/effects/CLayerEffects.h"

#include <system_error>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(CInstantEffect, CObject, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(CInstantEffectsTable, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// A preset file of more presets than this is damaged.
constexpr uint64_t kMaxPresets = 10000;

} // namespace

CInstantEffect::CInstantEffect() = default;
CInstantEffect::~CInstantEffect() = default;

void CInstantEffect::SetEffects(const CLayerEffects* effects)
{
    m_effects = effects ? std::make_unique<CLayerEffects>(*effects) : nullptr;
}

void CInstantEffect::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    if (ar.IsStoring()) {
        ar << m_name;
        CLayerEffects none;
        (m_effects ? *m_effects : none).Serialize(ar);
        // The preview as PNG bytes (none: no bytes).
        ar.WriteBlob(m_preview && !m_preview->IsEmpty() ? PictureCodecs::Write(*m_preview, PictureFormat::kPNG)
                                                        : std::string());
        ar << false;
        return;
    }
    std::wstring name;
    ar >> name;
    auto effects = std::make_unique<CLayerEffects>();
    effects->Serialize(ar);
    std::string png;
    ar.ReadBlob(png);
    Kernel::CPtr<CLtBitmap> preview;
    if (!png.empty()) {
        try {
            preview.reset(new CLtBitmap(
                PictureCodecs::Read(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(png.data()), png.size()))));
        } catch (const std::exception&) {
            ar.ThrowArchive(CArchiveException::genericException);
        }
    }
    bool unused = false;
    ar >> unused;
    m_name = std::move(name);
    m_effects = std::move(effects);
    m_preview = std::move(preview);
}

bool CInstantEffect::GetProperties(IClassProperty* node) const
{
    PropWriteString(node, L"Name", m_name);
    WritePropertyObject(node, L"Effects", m_effects.get());
    WritePropertyObject(node, L"Preview", m_preview.get());
    return true;
}

bool CInstantEffect::SetProperties(IClassProperty* node)
{
    PropReadStringOrEmpty(node, L"Name", m_name);
    m_effects = std::make_unique<CLayerEffects>();
    if (IClassProperty* effects = node->GetChild(L"Effects"))
        m_effects->SetProperties(effects);
    CLtBitmap* preview = nullptr;
    int error = 0;
    if (ReadPropertyObject(node, L"Preview", preview, nullptr, error))
        m_preview.reset(preview);
    return true;
}

CInstantEffectsTable::CInstantEffectsTable() = default;
CInstantEffectsTable::~CInstantEffectsTable() = default;

void CInstantEffectsTable::Add(std::unique_ptr<CInstantEffect> effect)
{
    if (effect)
        m_effects.push_back(std::move(effect));
}

void CInstantEffectsTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_effects.size());
        for (const auto& e : m_effects)
            ar.WriteObject(e.get());
        return;
    }
    const uint64_t count = ar.ReadCount();
    if (count > kMaxPresets)
        ar.ThrowArchive(CArchiveException::badIndex);
    std::vector<std::unique_ptr<CInstantEffect>> read;
    for (uint64_t i = 0; i < count; ++i) {
        std::unique_ptr<CInstantEffect> e(static_cast<CInstantEffect*>(ar.ReadNewObject(RUNTIME_CLASS(CInstantEffect))));
        if (!e)
            ar.ThrowArchive(CArchiveException::badClass);
        read.push_back(std::move(e));
    }
    m_effects = std::move(read);
}

bool CInstantEffectsTable::GetProperties(IClassProperty* node) const
{
    IClassProperty* list = node->AddProperty(L"InstantEffects");
    for (const auto& e : m_effects)
        WritePropertyObject(list, IClassProperty::ITEM_TAG, e.get(), PROP_WRITE_EMPTY);
    return true;
}

bool CInstantEffectsTable::SetProperties(IClassProperty* node)
{
    IClassProperty* list = node->GetChild(L"InstantEffects");
    if (!list)
        return true;
    bool all = true;
    for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
        CInstantEffect* e = nullptr;
        int error = 0;
        if (ReadPropertyObject(item, nullptr, e, nullptr, error) && e)
            m_effects.emplace_back(e);
        else
            all = false; // the others are still read
    }
    return all;
}

bool CInstantEffectsTable::LoadFromFile(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) == 0 || ec)
        return false;
    OCCompressionArchive archive;
    if (!archive.OpenArchive(file))
        return LoadLegacyFile(file);
    auto session = OCClassPropertySession::Create();
    const bool read = XMLLoadAllForksFromArchive(session.get(), archive) >= 0;
    archive.CloseArchive();
    IClassProperty* document = read ? session->GetFork(L"document", false) : nullptr;
    return document && SetProperties(document);
}

bool CInstantEffectsTable::LoadLegacyFile(const std::filesystem::path& file)
{
    // Older preset files are the table's archive record alone.
    try {
        CMemFile bytes(PictureCodecs::ReadFileBytes(file));
        CArchive ar(&bytes, CArchive::load);
        Serialize(ar);
        return true;
    } catch (const std::exception&) {
        return false; // unreadable or damaged: the table stays as it was
    }
}

bool CInstantEffectsTable::SaveToFile(const std::filesystem::path& file) const
{
    auto session = OCClassPropertySession::Create();
    GetProperties(session->GetFork(L"document", true));
    OCCompressionArchive archive;
    if (!archive.CreateArchive(file))
        return false;
    const bool written = XMLSaveAllUsedForksToArchive(session.get(), archive) > 0;
    return archive.CloseArchive(!written) && written;
}
