#include "web/export/resources/FileResourceList.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <stdexcept>

const Kernel::CPtr<FileResource>& FileResourceList::GetAt(size_t index) const
{
    if (index >= m_resources.size())
        throw std::out_of_range("file resource index");
    return m_resources[index];
}

void FileResourceList::SetAt(size_t index, Kernel::CPtr<FileResource> resource)
{
    if (index >= m_resources.size())
        throw std::out_of_range("file resource index");
    m_resources[index] = std::move(resource);
}

void FileResourceList::SerializeList(CArchive& ar)
{
    uint32_t count = static_cast<uint32_t>(m_resources.size());
    OCFF::Serialize(ar, count);
    if (ar.IsStoring()) {
        for (const auto& resource : m_resources)
            ar.WriteObject(resource.get());
        return;
    }
    std::vector<Kernel::CPtr<FileResource>> read;
    for (uint32_t i = 0; i < count; ++i)
        read.emplace_back(static_cast<FileResource*>(ar.ReadObject(FileResource::GetThisClass())));
    m_resources = std::move(read);
}
