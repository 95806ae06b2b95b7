#pragma once
// A list of site files with their output locations; the list owns its pairs.
#include "web/export/resources/ResourceOutputPair.h"

#include <memory>
#include <vector>

class CArchive;
class FileResourceList;

class ResourceOutputPairList {
public:
    ResourceOutputPairList() = default;
    ResourceOutputPairList(const ResourceOutputPairList& other) { CopyFrom(other); }
    ResourceOutputPairList& operator=(const ResourceOutputPairList& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }

    size_t GetSize() const { return m_pairs.size(); }
    ResourceOutputPair& GetAt(size_t index) const;
    void Add(std::unique_ptr<ResourceOutputPair> pair) { m_pairs.push_back(std::move(pair)); }
    void RemoveAll() { m_pairs.clear(); }
    // One new pair per pair of the other, in order.
    void CopyFrom(const ResourceOutputPairList& other);
    // Drops pairs whose resource has neither a file name nor data (and pairs
    // without a resource, which name nothing to publish).
    void RemoveEmptyPairs();
    // The form older sites kept: each resource becomes a pair that takes the
    // location the resource's old record carried; empty pairs are dropped.
    void AddFileResources(const FileResourceList& resources);
    // The count as a 32-bit integer, then each pair as an object.
    void SerializeList(CArchive& ar);

    auto begin() const { return m_pairs.begin(); }
    auto end() const { return m_pairs.end(); }

private:
    std::vector<std::unique_ptr<ResourceOutputPair>> m_pairs;
};
