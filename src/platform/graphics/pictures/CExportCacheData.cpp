#include "platform/graphics/pictures/CExportCacheData.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/kernel/CVariant.h"

#include <system_error>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CExportCacheData, CObject, VERSIONABLE_SCHEMA | 1)

CExportCacheData::CExportCacheData() : m_id(OCGuid::Create()) {}

std::filesystem::path CExportCacheData::GetImageFile() const
{
    if (m_folder.empty())
        return {};
    return m_folder / OCToPath(m_id.ToString(false) + L".png");
}

bool CExportCacheData::HasCachedImage() const
{
    std::error_code ec;
    const std::filesystem::path file = GetImageFile();
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

bool CExportCacheData::StoreImage(const Kernel::CBaseBitmap& bitmap)
{
    const std::filesystem::path file = GetImageFile();
    if (file.empty() || bitmap.IsEmpty())
        return false;
    try {
        PictureCodecs::WriteFile(bitmap, file, PictureFormat::kPNG);
        return true;
    } catch (const CPictureException&) {
        return false;
    }
}

Kernel::CPtr<CLtBitmap> CExportCacheData::LoadImage() const
{
    if (!HasCachedImage())
        return {};
    try {
        return Kernel::CPtr<CLtBitmap>(new CLtBitmap(PictureCodecs::ReadFile(GetImageFile())));
    } catch (const CPictureException&) {
        return {};
    }
}

void CExportCacheData::Discard()
{
    std::error_code ec;
    const std::filesystem::path file = GetImageFile();
    if (!file.empty())
        std::filesystem::remove(file, ec);
}

bool CExportCacheData::GetProperties(IClassProperty* node) const
{
    if (!node)
        return false;
    node->AddAttribute(L"Id", CVariant(m_id.ToString(false)));
    node->AddAttribute(L"Persisted", CVariant(m_persisted));
    return true;
}

bool CExportCacheData::SetProperties(IClassProperty* node)
{
    OCGuid id;
    if (!node || !GuidFromString(node->GetAttributeStr(L"Id"), id) || id.IsNull())
        return false;
    m_id = id;
    m_persisted = node->HasAttribute(L"Persisted") && node->GetAttributeInt(L"Persisted") != 0;
    return true;
}

void CExportCacheData::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << m_id.ToString(false) << m_persisted;
        return;
    }
    std::wstring text;
    bool persisted = false;
    ar >> text >> persisted;
    OCGuid id;
    if (!GuidFromString(text, id) || id.IsNull())
        ar.ThrowArchive(CArchiveException::genericException);
    m_id = id;
    m_persisted = persisted;
}

} // namespace OrvelGDI
