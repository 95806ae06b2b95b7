#pragma once
// Every index mark and see-also record of a document's text, collated into
// a sorted tree: heading groups (by entry sort key, upper-cased), entries,
// sub-entry groups (by sub-entry sort key) and sub-entries, which hold the
// places of their marks and their see-also targets. The index panel shows
// it and the index-mark dialog offers its entry names. Built anew for each
// use: it knows marks only by their place.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Story {
class CRoot;
class CSeeAlsoAtts;
class CStory;
} // namespace Story

class VisitorCollateIndexMarks {
public:
    struct Place {
        const Story::CStory* story = nullptr;
        size_t offset = 0;
    };
    struct SeeAlso {
        std::wstring target, entryKey, subEntryKey;
    };
    struct SubEntry {
        std::wstring text;
        std::vector<Place> places;
        std::vector<SeeAlso> seeAlsos;
    };
    struct SubEntrySortBy {
        std::wstring key;
        std::vector<std::unique_ptr<SubEntry>> subEntries;
        SubEntry* FindSubEntry(const std::wstring& text, bool create);
    };
    struct Entry {
        std::wstring text;
        std::vector<std::unique_ptr<SubEntrySortBy>> groups;
        SubEntrySortBy* FindSubEntrySortBy(const std::wstring& key, bool create);
    };
    struct SortBy {
        std::wstring key;
        std::vector<std::unique_ptr<Entry>> entries;
        Entry* FindEntry(const std::wstring& text, bool create);
    };

    // Whether a mark at a place counts: its frame is on a visible layer of
    // a page, not on a master. Every mark counts without it.
    using Shown = std::function<bool(const Story::CStory& story, size_t offset)>;

    // The marks of the root's stories that are shown, then the see-also
    // records (none when null). Returns false when there was nothing to collate.
    bool Collate(const Story::CRoot& root, const Story::CSeeAlsoAtts* seeAlso, const Shown& shown = {});

    const std::vector<std::unique_ptr<SortBy>>& GetGroups() const { return m_groups; }
    SortBy* FindSortBy(const std::wstring& key, bool create);
    // The entry in any group (the first found, in group order); a new one
    // goes to the group of its first letter.
    Entry* FindEntry(const std::wstring& text, bool create);

private:
    void AddSeeAlsos(const Story::CSeeAlsoAtts& records);

    std::vector<std::unique_ptr<SortBy>> m_groups;
};
