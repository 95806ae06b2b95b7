#pragma once
// The registry of every file a document uses (pictures, sounds, videos,
// attachments). Finding a resource instead of creating a second one lets two
// objects share a picture and the export write each file once. The manager
// holds a reference to each registered resource until it is removed, so the
// list never names a freed resource.
#include "platform/graphics/pictures/CGDIResourceManager.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/kernel/CRefCount.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CArchive;
class IResourcePrompt;
struct CRuntimeClass;

namespace OrvelGDI {
class CLtBitmap;
}

class ResourceManager : public OrvelGDI::CGDIResourceManager {
public:
    ResourceManager() = default;
    // Clears the back-pointer of every listed resource, so that resources
    // outliving the document never call back.
    ~ResourceManager() override;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Who answers questions about missing files (not owned); without one
    // nothing is asked and the answer is no.
    void SetPrompt(IResourcePrompt* prompt) { m_prompt = prompt; }

    // --- CGDIResourceManager ---
    // Registers a resource once; false for null or one already listed.
    bool AddResource(OrvelGDI::DocResource* resource) override;
    bool RemoveResource(OrvelGDI::DocResource* resource) override;
    // A yes/no question about a missing file; "yes to all" and "no to all"
    // answer every later question without asking.
    bool Confirm(const std::wstring& message) override;
    bool LocateInResourceImageFolders(const std::filesystem::path& fileName, std::filesystem::path& found) override;
    bool BrowseForMissingFile(const std::filesystem::path& fileName, std::filesystem::path& chosen) override;

    std::vector<OrvelGDI::DocResource*> GetResources() const { return Listed(); }
    int GetCount() const { return static_cast<int>(m_resources.size()); }
    OrvelGDI::DocResource* GetAt(int index) const;
    bool IsRegistered(const OrvelGDI::DocResource* resource) const;

    // --- Lookups (first match in registration order; no reference taken) ---
    // The resource registered for a source file: same path (exactly: the
    // file system tells names apart by case), same embedding and class (any class when null). A linked one is
    // refreshed when its file changed; an embedded one matches only with the
    // file's time stamp (`time`, else the file's own; no file, no match).
    OrvelGDI::DocResource* FindResource(const std::filesystem::path& path, bool embedded,
                                        const CRuntimeClass* cls = nullptr, const int64_t* time = nullptr);
    OrvelGDI::DocResource* FindEqualResource(const OrvelGDI::DocResource& resource) const;
    // A loaded, embedded bitmap resource whose picture equals the bitmap.
    OrvelGDI::DocResource* FindBitmapResource(const OrvelGDI::CLtBitmap& bitmap) const;
    // A linked resource of exactly that class for the same file, unchanged
    // since it was read.
    OrvelGDI::DocResource* FindLinkedResourceByFile(const std::filesystem::path& path, const CRuntimeClass* cls) const;
    // No registered resource has this file name (case ignored).
    bool IsFileNameFree(const std::wstring& name) const;

    // --- Creation ---
    // The registered resource for the file, or a new one of the class made
    // and registered; null when the class is no resource or the file cannot be read.
    Kernel::CPtr<OrvelGDI::DocResource> FindOrCreateResource(const std::filesystem::path& path, bool embedded,
                                                            const CRuntimeClass* cls);
    // The resource to use here for one from elsewhere (another document,
    // the clipboard): an equal registered one, else a registered copy,
    // embedded when asked and converted to `format` when that is given and
    // differs. The source itself is never registered.
    Kernel::CPtr<OrvelGDI::DocResource> AddResourceCopy(OrvelGDI::DocResource& source, bool embed,
                                                       const OCGuid& format = {});
    // This document's equivalent of a resource: one of its own as it is,
    // else as AddResourceCopy gives it. Null for null.
    Kernel::CPtr<OrvelGDI::DocResource> AdoptResource(OrvelGDI::DocResource* resource, bool embed,
                                                     const OCGuid& format = {});
    // Merges a resource read from elsewhere: an equal registered one when
    // there is one, else the read one, now registered. While loading a
    // stored table the read one is taken as it is.
    Kernel::CPtr<OrvelGDI::DocResource> MergeReadResource(Kernel::CPtr<OrvelGDI::DocResource> read);

    // --- Names ---
    // "<base> <n>.<extension>" with the first n after `counter` that no
    // resource uses; the counter keeps its last value.
    std::wstring MakeUniqueFileName(const std::wstring& base, int& counter, const std::wstring& extension) const;
    std::wstring MakeUniqueResourceFileName(const std::wstring& base, int& counter,
                                            const OrvelGDI::DocResource& resource) const;

    // --- Maintenance ---
    // Reloads linked resources whose file changed (never large videos); true
    // when any was reloaded.
    bool UpdateLinkedResources();
    // Re-points linked resources whose file is missing: found beside the
    // recorded folders, in the resource-image folders, or (with `ask`)
    // chosen by the user. Answers how many were re-linked.
    int RelinkMissingResources(bool ask);
    // Frees decoded picture data of every bitmap resource.
    void UnloadBitmaps();
    // Set while the document reads a stored resource table; gives the old value.
    bool SetLoadingFromArchive(bool loading);
    bool IsLoadingFromArchive() const { return m_loadingFromArchive; }

private:
    std::vector<OrvelGDI::DocResource*> Listed() const;

    std::vector<Kernel::CPtr<OrvelGDI::DocResource>> m_resources;
    IResourcePrompt* m_prompt = nullptr;
    int m_missingAnswer = 1;
    // Cleared while a relink runs without asking.
    bool m_browseAllowed = true;
    bool m_loadingFromArchive = false;
};

// True for an empty file or one whose size cannot be read; with `warn` the
// user is told first (through `prompt`, when given).
bool IsZeroLengthFile(const std::filesystem::path& path, bool warn, IResourcePrompt* prompt = nullptr);
// Videos over 100,000,000 bytes of the common video extensions: never
// reloaded, never read whole by the export.
bool IsLargeVideoResource(const OrvelGDI::DocResource& resource);
