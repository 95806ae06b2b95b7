#include "platform/graphics/pictures/DocResource.h"

#include "platform/graphics/pictures/CExportCacheData.h"

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/VADBitmapResource.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>
#include <system_error>

#include "platform/classlib/CArchive.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCBinaryProperty.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CGDIResourceManager.h"
#include "platform/graphics/pictures/ImageFolders.h"
#include "platform/graphics/pictures/PictureCodecs.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(DocResource, CObject, VERSIONABLE_SCHEMA | 1)

DocResource::DocResource() = default;
DocResource::DocResource(CGDIResourceManager* manager) : m_manager(manager) {}
DocResource::~DocResource() = default;

DocResource::DocResource(const DocResource& other)
    : IPropHandler(other), CObject(), Kernel::CRefCount(), m_importInfo(other.m_importInfo),
      m_importFilter(other.m_importFilter), m_manager(other.m_manager),
      m_fileName(other.m_fileName), m_embedded(other.m_embedded), m_loaded(other.m_loaded),
      m_delayLoad(other.m_delayLoad), m_lastModified(other.m_lastModified), m_data(other.m_data),
      m_original(other.m_original)
{
}

DocResource& DocResource::operator=(const DocResource& other)
{
    if (this == &other)
        return *this;
    m_importInfo = other.m_importInfo;
    m_importFilter = other.m_importFilter;
    m_manager = other.m_manager;
    m_fileName = other.m_fileName;
    m_embedded = other.m_embedded;
    m_loaded = other.m_loaded;
    m_delayLoad = other.m_delayLoad;
    m_lastModified = other.m_lastModified;
    m_data = other.m_data;
    m_original = other.m_original;
    OnDataChanged();
    return *this;
}

Kernel::CPtr<DocResource> DocResource::Clone() const { return Kernel::CPtr<DocResource>(new DocResource(*this)); }

bool DocResource::operator==(const DocResource& other) const
{
    if (this == &other)
        return true;
    if (GetRuntimeClass() != other.GetRuntimeClass() || m_embedded != other.m_embedded)
        return false;
    if (!m_embedded)
        return m_fileName == other.m_fileName;
    return m_data == other.m_data;
}

int64_t DocResource::FileTime(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec)
        return 0;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

bool DocResource::ReadFileData(const std::filesystem::path& path, std::string& data) const
{
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxDataBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size_t(size), '\0');
    if (!in || !in.read(bytes.data(), std::streamsize(size)))
        return false;
    data = std::move(bytes);
    return true;
}

bool DocResource::Create(const std::filesystem::path& fileName, bool embed, const Filter::tagImportInfo* info)
{
    if (info)
        m_importInfo = *info;
    std::string data;
    if (!ReadFileData(fileName, data))
        return false;
    m_fileName = fileName;
    m_embedded = embed;
    m_lastModified = FileTime(fileName);
    m_data = std::move(data);
    m_loaded = true;
    OnDataChanged();
    return true;
}

bool DocResource::SetEmbedding(bool embed)
{
    if (embed == m_embedded)
        return true;
    if (embed) {
        if (!m_loaded && !LoadResource())
            return false;
        m_embedded = true;
        return true;
    }
    m_embedded = false;
    return true;
}

bool DocResource::EmbedOriginal()
{
    if (!m_loaded && !LoadResource())
        return false;
    m_original = m_data;
    return true;
}

void DocResource::SetResourceData(std::string data)
{
    m_data = std::move(data);
    m_loaded = true;
    OnDataChanged();
}

bool DocResource::ValidateLink(int) const
{
    if (m_embedded)
        return m_loaded;
    std::error_code ec;
    return !m_fileName.empty() && std::filesystem::is_regular_file(m_fileName, ec);
}

bool DocResource::LocateInWizardImages(std::filesystem::path& fileName)
{
    std::filesystem::path found;
    if (!ImageFolders::FindInAny(ImageFolders::WizardImageFolders(), fileName, found))
        return false;
    fileName = found;
    return true;
}

bool DocResource::LocateInResourceImages(std::filesystem::path& fileName)
{
    std::filesystem::path found;
    if (!ImageFolders::FindInResourceImages(fileName, found))
        return false;
    fileName = found;
    return true;
}

bool DocResource::LocateResource(const std::vector<std::filesystem::path>& folders)
{
    if (ValidateLink())
        return true;
    // The recorded name may come from another system: only its last part counts.
    const std::filesystem::path name = ImageFolders::SafeFileName(m_fileName);
    if (name.empty())
        return false;
    std::filesystem::path found;
    if (ImageFolders::FindInAny(folders, name, found) ||
        ImageFolders::FindInAny(ImageFolders::WizardImageFolders(), name, found)) {
        m_fileName = found;
        return true;
    }
    if (m_manager && (m_manager->LocateInResourceImageFolders(name, found) ||
                      m_manager->BrowseForMissingFile(m_fileName, found))) {
        m_fileName = found;
        return ValidateLink();
    }
    return false;
}

bool DocResource::NeedUpdate() const
{
    if (m_embedded || !ValidateLink())
        return false;
    return FileTime(m_fileName) != m_lastModified;
}

bool DocResource::UpdateLinked()
{
    std::string data;
    if (!ReadFileData(m_fileName, data))
        return false;
    m_data = std::move(data);
    m_loaded = true;
    m_lastModified = FileTime(m_fileName);
    OnDataChanged();
    return true;
}

Kernel::CPtr<CLtBitmap> DocResource::GetPreview(Kernel::PixelSize) { return nullptr; }

bool DocResource::CopyResourceTo(const std::filesystem::path& target)
{
    if ((!m_loaded && !LoadResource()) || target.empty())
        return false;
    return PictureCodecs::WriteWholeFile(target, m_data);
}

namespace {

std::mutex g_defaultInfoLock;
Filter::tagImportInfo g_defaultInfo;

} // namespace

Filter::tagImportInfo DocResource::GetDefaultImportInfo()
{
    std::lock_guard lock(g_defaultInfoLock);
    return g_defaultInfo;
}

void DocResource::SetDefaultImportInfo(const Filter::tagImportInfo& info)
{
    std::lock_guard lock(g_defaultInfoLock);
    g_defaultInfo = info;
}

void DocResource::UpdateLastModifiedTime() { m_lastModified = FileTime(m_fileName); }

bool DocResource::LoadResource()
{
    if (m_loaded)
        return true;
    if (m_embedded)
        return false; // embedded data that is gone cannot come back from anywhere
    return UpdateLinked();
}

void DocResource::FreeResource()
{
    // Embedded bytes are the document's only copy; linked bytes can be read again.
    if (m_embedded)
        return;
    m_data.clear();
    m_data.shrink_to_fit();
    m_loaded = false;
    OnDataChanged();
}

std::wstring DocResource::GetPreferredFileExtension() const
{
    std::wstring ext = OCFromPath(m_fileName.extension());
    return ext.empty() ? ext : ext.substr(1);
}

bool DocResource::DelayLoad(const Filter::tagImportInfo& info)
{
    m_importInfo = info;
    m_delayLoad = false;
    return LoadResource();
}

void DocResource::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << OCFromPath(m_fileName) << m_embedded << m_delayLoad << m_lastModified;
        ar << int32_t(m_importInfo.subsamplingIndex) << m_importInfo.ignoreICCProfile;
        ar.WriteBlob(std::string_view(m_data.data(), m_embedded ? m_data.size() : 0));
        ar.WriteBlob(m_original);
        return;
    }
    std::wstring name;
    int32_t subsampling = 0;
    ar >> name >> m_embedded >> m_delayLoad >> m_lastModified >> subsampling >> m_importInfo.ignoreICCProfile;
    m_fileName = OCToPath(name);
    m_importInfo.subsamplingIndex = std::clamp(subsampling, 0, 30);
    std::string data;
    ar.ReadBlob(data);
    ar.ReadBlob(m_original);
    m_data = std::move(data);
    m_loaded = m_embedded;
    OnDataChanged();
}

bool DocResource::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(L"FileName", CVariant(OCFromPath(m_fileName)));
    node->AddAttribute(L"Embedded", CVariant(m_embedded));
    node->AddAttribute(L"DelayLoad", CVariant(m_delayLoad));
    node->AddAttribute(L"Modified", CVariant(int64_t(m_lastModified)));
    node->AddAttribute(L"SubSampling", CVariant(int32_t(m_importInfo.subsamplingIndex)));
    if (m_embedded)
        WriteBinaryProperty(node, L"DataId", L"Data", m_data);
    if (!m_original.empty())
        WriteBinaryProperty(node, L"OriginalId", L"Original", m_original);
    return true;
}

bool DocResource::SetProperties(IClassProperty* node)
{
    CVariant v;
    m_fileName = OCToPath(node->GetAttributeStr(L"FileName"));
    m_embedded = node->GetAttribute(L"Embedded", v) && v.ToBool();
    m_delayLoad = node->GetAttribute(L"DelayLoad", v) && v.ToBool();
    m_lastModified = node->GetAttribute(L"Modified", v) ? v.ToInt64() : 0;
    m_importInfo.subsamplingIndex = node->GetAttribute(L"SubSampling", v) ? std::clamp(v.ToInt(), 0, 30) : 0;
    std::string data;
    // An embedded resource without its bytes is of no use to the document.
    if (m_embedded && !ReadBinaryProperty(node, L"DataId", L"Data", data))
        return false;
    m_data = std::move(data);
    m_original.clear();
    if ((node->HasAttribute(L"OriginalId") || node->HasAttribute(L"Original")) &&
        !ReadBinaryProperty(node, L"OriginalId", L"Original", m_original))
        return false;
    m_loaded = m_embedded;
    OnDataChanged();
    return true;
}

void DocResource::RegisterClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(DocResource));
    CRuntimeClass::Register(RUNTIME_CLASS(BitmapResource));
    CRuntimeClass::Register(RUNTIME_CLASS(CExportCacheData));
    CRuntimeClass::Register(RUNTIME_CLASS(VADBitmapResource));
    CLtBitmap::RegisterClass();
}

} // namespace OrvelGDI
