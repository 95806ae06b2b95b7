#pragma once
// The table of the resources a document uses. Each registered resource is
// held by one counted reference and knows the manager it belongs to. Copies
// of objects from another document take this table's equivalent of each
// resource they name (AdoptResource), so that two documents never share a
// resource.
#include "platform/common/OCGuid.h"
#include "platform/graphics/pictures/CGDIResourceManager.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/kernel/CRefCount.h"

#include <vector>

class ResourceManager : public OrvelGDI::CGDIResourceManager {
public:
    ResourceManager() = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;
    ~ResourceManager() override;

    // Registers the resource (once) and makes this its manager.
    bool AddResource(OrvelGDI::DocResource* resource) override;
    bool RemoveResource(OrvelGDI::DocResource* resource) override;
    // No one to ask here: a missing file stays missing.
    bool Confirm(const std::wstring&) override { return false; }
    bool LocateInResourceImageFolders(const std::filesystem::path&, std::filesystem::path&) override { return false; }
    bool BrowseForMissingFile(const std::filesystem::path&, std::filesystem::path&) override { return false; }

    int GetCount() const { return static_cast<int>(m_resources.size()); }
    OrvelGDI::DocResource* GetAt(int index) const;
    bool IsRegistered(const OrvelGDI::DocResource* resource) const;
    // The first registered resource equal to the given one (the resource's
    // own equality: kind, file, embedding and embedded bytes).
    OrvelGDI::DocResource* FindEqualResource(const OrvelGDI::DocResource& resource) const;

    // This document's equivalent of a resource: one of its own is returned
    // as it is. With embed, or for an embedded resource and a raster format
    // other than its own, an embedded copy in that format; otherwise a plain
    // copy. An equal registered resource is preferred to a new copy; a new
    // copy is registered. Null for a null resource.
    Kernel::CPtr<OrvelGDI::DocResource> AdoptResource(OrvelGDI::DocResource* resource, bool embed, const OCGuid& format);

private:
    std::vector<Kernel::CPtr<OrvelGDI::DocResource>> m_resources;
};
