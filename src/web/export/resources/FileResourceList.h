#pragma once
// A list of counted file resources, shared with whoever else uses them
// (applets and media objects).
#include "platform/kernel/CRefCount.h"
#include "web/export/resources/FileResource.h"

#include <vector>

class CArchive;

class FileResourceList {
public:
    size_t GetSize() const { return m_resources.size(); }
    const Kernel::CPtr<FileResource>& GetAt(size_t index) const;
    // Replaces an element; an index outside the list throws std::out_of_range.
    void SetAt(size_t index, Kernel::CPtr<FileResource> resource);
    void Add(Kernel::CPtr<FileResource> resource) { m_resources.push_back(std::move(resource)); }
    void RemoveAll() { m_resources.clear(); }
    void CopyFrom(const FileResourceList& other) { m_resources = other.m_resources; }
    // The count as a 32-bit integer, then each resource as a shared object.
    void SerializeList(CArchive& ar);

private:
    std::vector<Kernel::CPtr<FileResource>> m_resources;
};
