#pragma once
// The see-also targets of index entries, held once per document: by entry
// sort key, entry, sub-entry sort key and sub-entry, the texts the entry
// points the reader to ("see also ..."). Shared by reference count.

#include "platform/kernel/CRefCount.h"

#include <map>
#include <string>
#include <vector>

namespace Story {

class CSeeAlsoAtts : public Kernel::CRefCount {
public:
    using Targets = std::vector<std::wstring>;
    using SubEntries = std::map<std::wstring, Targets>;
    using SubKeys = std::map<std::wstring, SubEntries>;
    using Entries = std::map<std::wstring, SubKeys>;
    using Map = std::map<std::wstring, Entries>;

    // A target already listed there is not added twice.
    void AddSeeAlso(const std::wstring& key, const std::wstring& entry, const std::wstring& subKey,
                    const std::wstring& subEntry, const std::wstring& target);
    // Removes what lies under the path (key, entry, sub-entry key, sub-entry,
    // target: as many as given, one to five), and the levels it leaves
    // empty. False when the path is not there.
    bool RemoveSeeAlso(const std::vector<std::wstring>& path);

    const Map& GetMap() const { return m_map; }
    Map::const_iterator begin() const { return m_map.begin(); }
    Map::const_iterator end() const { return m_map.end(); }
    bool IsEmpty() const { return m_map.empty(); }
    Kernel::CPtr<CSeeAlsoAtts> Clone() const;

private:
    Map m_map;
};

} // namespace Story
