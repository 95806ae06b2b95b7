#include "web/export/resources/ResourceOutputPairList.h"

#include "web/export/resources/FileResourceList.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>
#include <stdexcept>

ResourceOutputPair& ResourceOutputPairList::GetAt(size_t index) const
{
    if (index >= m_pairs.size())
        throw std::out_of_range("resource output pair index");
    return *m_pairs[index];
}

void ResourceOutputPairList::CopyFrom(const ResourceOutputPairList& other)
{
    std::vector<std::unique_ptr<ResourceOutputPair>> copies;
    copies.reserve(other.m_pairs.size());
    for (const auto& pair : other.m_pairs)
        copies.push_back(std::make_unique<ResourceOutputPair>(*pair));
    m_pairs = std::move(copies);
}

void ResourceOutputPairList::RemoveEmptyPairs()
{
    std::erase_if(m_pairs, [](const std::unique_ptr<ResourceOutputPair>& pair) { return pair->IsEmpty(); });
}

void ResourceOutputPairList::AddFileResources(const FileResourceList& resources)
{
    for (size_t i = 0; i < resources.GetSize(); ++i) {
        auto pair = std::make_unique<ResourceOutputPair>(resources.GetAt(i), nullptr);
        pair->ResetOutputFile();
        m_pairs.push_back(std::move(pair));
    }
    RemoveEmptyPairs();
}

void ResourceOutputPairList::SerializeList(CArchive& ar)
{
    uint32_t count = static_cast<uint32_t>(m_pairs.size());
    OCFF::Serialize(ar, count);
    if (ar.IsStoring()) {
        for (const auto& pair : m_pairs)
            ar.WriteObject(pair.get());
        return;
    }
    // Each pair takes its object only once it was read whole.
    std::vector<std::unique_ptr<ResourceOutputPair>> read;
    for (uint32_t i = 0; i < count; ++i)
        read.emplace_back(static_cast<ResourceOutputPair*>(ar.ReadNewObject(ResourceOutputPair::GetThisClass())));
    std::erase(read, nullptr);
    m_pairs = std::move(read);
}
