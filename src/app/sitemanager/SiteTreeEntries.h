#pragma once
// The entries of a site page picker in tree order: "All Pages",
// "Pasteboard", the master pages, then the site's pages depth first. A key
// (kind, value) names an entry: 1 all pages, 2 the pasteboard, 3 a page by
// its spread index, 4 a master by its place in the master list, 6 an
// off-site link of the site tree by its link index.
#include <string>
#include <vector>

class DrawObject;
class KendrelDoc;
class Spread;

struct SiteTreeItemKey {
    enum Kind { kNone = 0, kAllPages = 1, kPasteboard = 2, kPage = 3, kMaster = 4, kOffsite = 6 };
    int kind = kNone;
    int value = 0;
    bool operator==(const SiteTreeItemKey&) const = default;
};

struct SiteTreeEntry {
    SiteTreeItemKey key;
    std::wstring text;
    int depth = 0;
    bool home = false;
    bool enabled = true;
};

class SiteTreeEntries {
public:
    struct Options {
        bool showAllPages = false;
        bool showPasteboard = false;
        bool showMasters = true;
        bool mastersEnabled = true;
        bool asFileNames = false; // pages by their output file names
        bool showOffsite = false; // the site tree's off-site links, after the pages
    };

    void Fill(KendrelDoc& document, const Options& options);
    const std::vector<SiteTreeEntry>& GetEntries() const { return m_entries; }
    // The entry's place, -1 when no entry has the key.
    int Find(const SiteTreeItemKey& key) const;
    // 0 for equal keys; -1 when an entry with `a` comes first, 1 when one
    // with `b` does, 0 when neither is listed.
    int ComparePageOrder(const SiteTreeItemKey& a, const SiteTreeItemKey& b) const;

    // The spread an entry stands for: the pasteboard, a master or a page;
    // null for all pages and for a key the document no longer has.
    static Spread* SpreadOf(KendrelDoc& document, const SiteTreeItemKey& key);
    // The key of a spread of the document (kind 0 for none or another).
    static SiteTreeItemKey KeyOf(KendrelDoc& document, const DrawObject* spread);
    // How a tab's rows name where they lie: "Pasteboard", the master's name,
    // or the page's title (its file name when `asFileNames`).
    static std::wstring LabelOf(KendrelDoc& document, const SiteTreeItemKey& key, bool asFileNames);

private:
    std::vector<SiteTreeEntry> m_entries;
};
