#include "web/export/resources/ResourceManager.h"

#include "platform/common/OCFileName.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/IResourcePrompt.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cwctype>

using OrvelGDI::DocResource;

namespace {

bool EqualNoCase(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
           });
}

// The file's modified time as resources record it; 0 when it has none.
int64_t FileTime(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec)
        return 0;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// Same size, depth and pixels.
bool SamePixels(const OrvelGDI::CLtBitmap& a, const OrvelGDI::CLtBitmap& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight() || a.GetBitsPerPixel() != b.GetBitsPerPixel())
        return false;
    const size_t rowBytes = (size_t(a.GetWidth()) * size_t(a.GetBitsPerPixel()) + 7) / 8;
    for (int32_t y = 0; y < a.GetHeight(); ++y)
        if (!std::equal(a.GetRow(y), a.GetRow(y) + rowBytes, b.GetRow(y)))
            return false;
    return true;
}

std::wstring Res(unsigned id, const wchar_t* fallback)
{
    std::wstring text = OCResString(id).AsCString();
    return text.empty() ? std::wstring(fallback) : text;
}

} // namespace

ResourceManager::~ResourceManager()
{
    for (DocResource* resource : Listed())
        if (resource->GetManager() == this)
            resource->AttachToManager(nullptr);
}

bool ResourceManager::AddResource(DocResource* resource)
{
    if (!resource || IsRegistered(resource))
        return false;
    m_resources.emplace_back(resource);
    resource->AttachToManager(this);
    return true;
}

bool ResourceManager::RemoveResource(DocResource* resource)
{
    auto found = std::find_if(m_resources.begin(), m_resources.end(),
                              [resource](const auto& listed) { return listed.get() == resource; });
    if (found == m_resources.end())
        return false;
    if (resource->GetManager() == this)
        resource->AttachToManager(nullptr);
    // The list's reference may be the last one.
    const Kernel::CPtr<DocResource> keep = *found;
    m_resources.erase(found);
    return true;
}

std::vector<DocResource*> ResourceManager::Listed() const
{
    std::vector<DocResource*> listed;
    listed.reserve(m_resources.size());
    for (const auto& resource : m_resources)
        listed.push_back(resource.get());
    return listed;
}

DocResource* ResourceManager::GetAt(int index) const
{
    return index >= 0 && size_t(index) < m_resources.size() ? m_resources[size_t(index)].get() : nullptr;
}

bool ResourceManager::IsRegistered(const DocResource* resource) const
{
    return std::any_of(m_resources.begin(), m_resources.end(),
                       [resource](const auto& listed) { return listed.get() == resource; });
}

Kernel::CPtr<DocResource> ResourceManager::AdoptResource(DocResource* resource, bool embed, const OCGuid& format)
{
    if (!resource)
        return {};
    if (IsRegistered(resource))
        return Kernel::CPtr<DocResource>(resource);
    return AddResourceCopy(*resource, embed, format);
}

bool ResourceManager::Confirm(const std::wstring& message)
{
    if (m_missingAnswer == IResourcePrompt::kYesToAll)
        return true;
    if (m_missingAnswer == IResourcePrompt::kNoToAll)
        return false;
    m_missingAnswer = m_prompt ? m_prompt->AskMissing(message) : IResourcePrompt::kNo;
    return m_missingAnswer == IResourcePrompt::kYes || m_missingAnswer == IResourcePrompt::kYesToAll;
}

bool ResourceManager::LocateInResourceImageFolders(const std::filesystem::path& fileName, std::filesystem::path& found)
{
    std::filesystem::path candidate = fileName;
    if (fileName.filename().empty() || !DocResource::LocateInResourceImages(candidate))
        return false;
    found = candidate;
    return true;
}

bool ResourceManager::BrowseForMissingFile(const std::filesystem::path& fileName, std::filesystem::path& chosen)
{
    const std::wstring message =
        OCFormatString(Res(1569, L"Cannot find linked resource file\n%s\nChoose new file or folder?"),
                       OCFromPath(fileName));
    if (!m_browseAllowed || !Confirm(message) || !m_prompt)
        return false;
    const std::wstring title =
        OCFormatString(Res(7440, L"Find a replacement for: %s"), OCFromPath(fileName.filename()));
    std::filesystem::path picked;
    if (!m_prompt->ChooseReplacement(title, fileName, picked) || picked.empty())
        return false;
    chosen = picked;
    SetLastPath(picked.parent_path());
    return true;
}

DocResource* ResourceManager::FindResource(const std::filesystem::path& path, bool embedded, const CRuntimeClass* cls,
                                           const int64_t* time)
{
    const int64_t stamp = time ? *time : FileTime(path);
    if (!time && stamp == 0)
        return nullptr;
    const std::wstring wanted = OCFromPath(path);
    for (DocResource* resource : Listed()) {
        if (resource->GetFileName().empty() || OCFromPath(resource->GetFileName()) != wanted ||
            resource->IsEmbedded() != embedded || (cls && resource->GetRuntimeClass() != cls))
            continue;
        if (!embedded) {
            if (resource->NeedUpdate())
                resource->UpdateLinked();
            return resource;
        }
        if (resource->GetLastModifiedTime() == stamp)
            return resource;
    }
    return nullptr;
}

DocResource* ResourceManager::FindEqualResource(const DocResource& resource) const
{
    for (DocResource* registered : Listed())
        if (*registered == resource)
            return registered;
    return nullptr;
}

DocResource* ResourceManager::FindBitmapResource(const OrvelGDI::CLtBitmap& bitmap) const
{
    for (DocResource* resource : Listed()) {
        auto* picture = DynamicDowncast<OrvelGDI::BitmapResource>(resource);
        if (!picture || !picture->IsLoaded() || !picture->IsEmbedded())
            continue;
        const Kernel::CPtr<OrvelGDI::CLtBitmap> own = picture->GetBitmap(true);
        if (own && SamePixels(*own, bitmap))
            return resource;
    }
    return nullptr;
}

DocResource* ResourceManager::FindLinkedResourceByFile(const std::filesystem::path& path, const CRuntimeClass* cls) const
{
    if (!cls)
        return nullptr;
    const int64_t stamp = FileTime(path);
    if (stamp == 0)
        return nullptr;
    const OCFileName wanted(path);
    for (DocResource* resource : Listed())
        if (!resource->IsEmbedded() && resource->GetRuntimeClass() == cls &&
            OCFileName(resource->GetFileName()).IsSameFileAs(wanted) && resource->GetLastModifiedTime() == stamp)
            return resource;
    return nullptr;
}

bool ResourceManager::IsFileNameFree(const std::wstring& name) const
{
    return std::none_of(m_resources.begin(), m_resources.end(), [&](const Kernel::CPtr<DocResource>& resource) {
        return EqualNoCase(OCFromPath(resource->GetFileName()), name);
    });
}

Kernel::CPtr<DocResource> ResourceManager::FindOrCreateResource(const std::filesystem::path& path, bool embedded,
                                                                const CRuntimeClass* cls)
{
    if (DocResource* found = FindResource(path, embedded, cls))
        return Kernel::CPtr<DocResource>(found);
    if (!cls)
        return {};
    std::unique_ptr<CObject> made = cls->CreateObject();
    auto* resource = DynamicDowncast<DocResource>(made.get());
    if (!resource)
        return {};
    made.release();
    Kernel::CPtr<DocResource> counted(resource);
    if (!counted->Create(path, embedded))
        return {};
    AddResource(counted.get());
    return counted;
}

Kernel::CPtr<DocResource> ResourceManager::AddResourceCopy(DocResource& source, bool embed, const OCGuid& format)
{
    auto registerOrReuse = [this](Kernel::CPtr<DocResource> copy) {
        if (DocResource* equal = FindEqualResource(*copy))
            return Kernel::CPtr<DocResource>(equal);
        AddResource(copy.get());
        return copy;
    };
    if (embed || source.IsEmbedded()) {
        const OCGuid sourceFormat = source.GetContainerFormat();
        if (format != OCGuid{} && format != sourceFormat && sourceFormat != OCGuid{}) {
            Kernel::CPtr<DocResource> copy = source.Clone();
            if (copy && (source.IsEmbedded() || copy->ConvertToEmbedded()) && copy->ConvertFormat(format))
                return registerOrReuse(copy);
            if (copy) {
                AddResource(copy.get());
                return copy;
            }
            return {};
        }
        if (embed && !source.IsEmbedded()) {
            Kernel::CPtr<DocResource> copy = source.Clone();
            if (!copy)
                return {};
            copy->ConvertToEmbedded();
            return registerOrReuse(copy);
        }
    }
    if (DocResource* equal = FindEqualResource(source))
        return Kernel::CPtr<DocResource>(equal);
    Kernel::CPtr<DocResource> copy = source.Clone();
    if (copy)
        AddResource(copy.get());
    return copy;
}

Kernel::CPtr<DocResource> ResourceManager::MergeReadResource(Kernel::CPtr<DocResource> read)
{
    if (!read || m_loadingFromArchive || read->GetManager() == this)
        return read;
    if (DocResource* equal = FindEqualResource(*read))
        return Kernel::CPtr<DocResource>(equal);
    AddResource(read.get());
    return read;
}

std::wstring ResourceManager::MakeUniqueFileName(const std::wstring& base, int& counter,
                                                 const std::wstring& extension) const
{
    std::wstring name;
    do {
        ++counter;
        name = base + L" " + std::to_wstring(counter) + L"." + extension;
    } while (!IsFileNameFree(name));
    return name;
}

std::wstring ResourceManager::MakeUniqueResourceFileName(const std::wstring& base, int& counter,
                                                         const DocResource& resource) const
{
    return MakeUniqueFileName(base, counter, resource.GetPreferredFileExtension());
}

bool ResourceManager::UpdateLinkedResources()
{
    bool changed = false;
    for (DocResource* resource : Listed()) {
        if (resource->IsEmbedded() || IsLargeVideoResource(*resource))
            continue;
        const int64_t stamp = FileTime(resource->GetFileName());
        // A file that vanished is left as it was.
        if (stamp == 0 || stamp == resource->GetLastModifiedTime())
            continue;
        resource->FreeResource();
        resource->LoadResource();
        resource->UpdateLastModifiedTime();
        changed = true;
    }
    return changed;
}

int ResourceManager::RelinkMissingResources(bool ask)
{
    int relinked = 0;
    for (DocResource* resource : Listed()) {
        const std::filesystem::path& file = resource->GetFileName();
        if (resource->IsEmbedded()) {
            // The data is in the document; only the recorded source is repaired.
            std::error_code ec;
            if (file.has_parent_path() && !std::filesystem::exists(file, ec)) {
                std::filesystem::path found = file;
                if (DocResource::LocateInWizardImages(found) || LocateInResourceImageFolders(file, found))
                    resource->SetFileName(found);
            }
            continue;
        }
        if (resource->ValidateLink(0))
            continue;
        // The resource looks beside its folders, in the picture folders and,
        // when asking is allowed, asks the user through this manager.
        const bool allowed = m_browseAllowed;
        m_browseAllowed = ask;
        const bool found = resource->LocateResource({});
        m_browseAllowed = allowed;
        if (!found)
            continue;
        resource->FreeResource();
        if (resource->LoadResource()) {
            resource->UpdateLastModifiedTime();
            ++relinked;
        }
    }
    return relinked;
}

void ResourceManager::UnloadBitmaps()
{
    for (DocResource* resource : Listed())
        if (DynamicDowncast<OrvelGDI::BitmapResource>(resource))
            resource->Unload();
}

bool ResourceManager::SetLoadingFromArchive(bool loading)
{
    const bool old = m_loadingFromArchive;
    m_loadingFromArchive = loading;
    return old;
}

bool IsZeroLengthFile(const std::filesystem::path& path, bool warn, IResourcePrompt* prompt)
{
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size != 0)
        return false;
    if (warn && prompt)
        prompt->Warn(OCFormatString(
            Res(2586, L"File '%s' is an empty file.\r\n\r\n%=ProductName% does not accept zero-length files."),
            OCFromPath(path)));
    return true;
}

bool IsLargeVideoResource(const DocResource& resource)
{
    static constexpr std::array<const wchar_t*, 12> kVideo = {L"mpg", L"mpeg", L"mpe", L"mpv", L"mp4", L"mpeg4",
                                                              L"avi", L"mov", L"qt",   L"ram", L"rv",  L"wmv"};
    if (resource.GetDataSize() <= 100000000u)
        return false;
    const std::wstring ext = OCFileName(resource.GetFileName()).GetExt();
    return std::any_of(kVideo.begin(), kVideo.end(), [&](const wchar_t* known) { return EqualNoCase(ext, known); });
}
