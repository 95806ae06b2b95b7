#pragma once
// The document's HTML id counters: one entry per prefix, in order of first
// use, each with the next number to give out. Ids come out as the prefix
// followed by the number ("pic_3"); an id that a loaded or pasted object
// brings moves a counter only when it has exactly that form, so "pic_012"
// or "pic_3x" leave the counters alone. Ids in use are remembered too, so a
// fresh id never repeats one an object already carries.
#include <set>
#include <string>
#include <vector>

class HtmlIdRegistry {
public:
    struct PrefixEntry {
        std::wstring prefix;
        int next = 1;
    };

    // The entry of a prefix; a new one starts at `firstCounter` (1 unless a
    // scan of the document found higher numbers).
    PrefixEntry& FindOrAddPrefix(const std::wstring& prefix, int firstCounter = 1);
    bool HasPrefix(const std::wstring& prefix) const;
    // The next id of a prefix (the entry is made when new).
    std::wstring MakeUniqueName(const std::wstring& prefix);
    // Takes an object's existing id into account: the entry of its own kind's
    // prefix is made when new (when given), then the first entry the id matches exactly
    // ("%s%d" with n >= 0 giving the id back) moves its counter past n.
    void RegisterHtmlId(const std::wstring& id, const std::wstring& ownPrefix);
    bool IsUsed(const std::wstring& id) const { return m_used.count(id) != 0; }
    const std::vector<PrefixEntry>& GetEntries() const { return m_entries; }
    void Clear();

    // The number of an id of the form prefix + canonical decimal, or -1.
    static long long CanonicalNumber(const std::wstring& id, const std::wstring& prefix);

private:
    std::vector<PrefixEntry> m_entries;
    std::set<std::wstring> m_used;
};
