#pragma once
// The rows of the Site Manager's Indexing tab: whether each page overrides
// the site's search-engine settings, and if so its robots meta tag, what it
// lets search engines do and what it gives the sitemap file. A page that
// does not override shows the site's settings, all fixed. The tab also
// carries the site's switch for the sitemap file.
#include "app/sitemanager/SitePageRow.h"

#include <cstdint>
#include <vector>

class KendrelDoc;

struct WebPageManagerSearchEngRow : SitePageRow {
    uint32_t flags = 0; // the page's word, or the site's while not overriding
    int32_t frequency = 4;
    int32_t priority = 5;
    bool Has(uint32_t bit) const { return (flags & bit) != 0; }
};

class WebPageManagerSearchEngRows : public SitePageRows<WebPageManagerSearchEngRow> {
public:
    using Row = WebPageManagerSearchEngRow;
    enum Column {
        kPage = 0, kOverride = 1, kTags = 2, kIndex = 3, kFollow = 4, kModified = 5, kShowFrequency = 6,
        kFrequency = 7, kShowPriority = 8, kPriority = 9,
    };
    // The search-engine word's bits.
    enum Bit : uint32_t {
        kOverrideBit = 0x1, kTagsBit = 0x2, kRobotsFileBit = 0x4, kSitemapBit = 0x8, kIndexBit = 0x10,
        kFollowBit = 0x20, kModifiedBit = 0x40, kFrequencyBit = 0x80, kPriorityBit = 0x100,
    };

    void Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames);

    // Whether a cell can be changed, from the row's checks and the site's
    // robots and sitemap files.
    bool IsEnabled(size_t row, int column) const;
    bool GetCheck(size_t row, int column) const;
    // False for a fixed cell or a column without a check.
    bool SetCheck(size_t row, int column, bool on);
    bool SetFrequency(size_t row, int index);
    bool SetPriority(size_t row, int index);
    void SetCheckOfTicked(int column, bool on);
    void SetFrequencyOfTicked(int index);
    void SetPriorityOfTicked(int index);

    // The list's copy of the site's sitemap switch (written by Apply).
    bool GetSitemap() const { return m_sitemap; }
    void SetSitemap(bool on) { m_sitemap = on; }

    int Apply(KendrelDoc& document);

    static constexpr const wchar_t* kUndoDescription = L"Set Site Manager - Page Search Engine";

private:
    static uint32_t BitOf(int column);

    bool m_robotsFile = false;
    bool m_sitemap = false;
};
