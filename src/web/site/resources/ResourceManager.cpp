#include "web/site/resources/ResourceManager.h"

#include <algorithm>

using OrvelGDI::DocResource;

ResourceManager::~ResourceManager()
{
    // Resources that outlive the table must not call back into it.
    for (const auto& r : m_resources)
        if (r->GetManager() == this)
            r->AttachToManager(nullptr);
}

bool ResourceManager::AddResource(DocResource* resource)
{
    if (!resource || IsRegistered(resource))
        return false;
    resource->AttachToManager(this);
    m_resources.emplace_back(resource);
    return true;
}

bool ResourceManager::RemoveResource(DocResource* resource)
{
    const auto it = std::find_if(m_resources.begin(), m_resources.end(),
                                 [resource](const auto& r) { return r.get() == resource; });
    if (it == m_resources.end())
        return false;
    if (resource->GetManager() == this)
        resource->AttachToManager(nullptr);
    m_resources.erase(it);
    return true;
}

DocResource* ResourceManager::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_resources[index].get() : nullptr;
}

bool ResourceManager::IsRegistered(const DocResource* resource) const
{
    return std::any_of(m_resources.begin(), m_resources.end(), [resource](const auto& r) { return r.get() == resource; });
}

DocResource* ResourceManager::FindEqualResource(const DocResource& resource) const
{
    for (const auto& r : m_resources)
        if (*r == resource)
            return r.get();
    return nullptr;
}

Kernel::CPtr<DocResource> ResourceManager::AdoptResource(DocResource* resource, bool embed, const OCGuid& format)
{
    if (!resource)
        return nullptr;
    if (IsRegistered(resource))
        return resource;
    const OCGuid own = resource->GetContainerFormat();
    const bool convert = !format.IsNull() && resource->IsEmbedded() && !own.IsNull() && format != own;
    Kernel::CPtr<DocResource> copy = resource->Clone();
    if (!copy)
        return nullptr;
    copy->AttachToManager(nullptr);
    if (embed || convert) {
        if (embed && !copy->IsEmbedded())
            copy->SetEmbedding(true);
        if (convert)
            copy->ConvertFormat(format);
    }
    if (DocResource* equal = FindEqualResource(*copy))
        return equal;
    AddResource(copy.get());
    return copy;
}
