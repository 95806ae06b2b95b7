#pragma once
// The rows of the Site Manager's Site Checker tab: the problems a scan of
// the site finds, by page and category: links to pages or anchors the site
// does not have, resources whose files are missing or changed, and fonts
// that are not installed. A problem with a fix (a broken link is taken
// away) is fixed as one undo step; the others offer a hint.
#include "app/sitemanager/SiteTreeEntries.h"
#include "app/sitemanager/SiteWideRows.h"
#include "app/sitemanager/WebSiteManagerHyperlinkRows.h"

#include <string>

class CmdTransaction;
class KendrelDoc;

struct SiteCheckerRow {
    enum Category { kAllCategories = 0, kNavigation = 1, kTextFormatting = 2, kForms = 3 };
    enum Type { kBrokenLink, kMissingResource, kChangedResource, kMissingFont };

    int type = kBrokenLink;
    int category = kNavigation;
    SiteTreeItemKey location;
    std::wstring pageText;
    std::wstring problem;
    std::wstring hint;
    SiteHyperlinkRow link; // a broken link's place
    bool fixed = false;
    bool checked = false;

    bool CanFix() const { return type == kBrokenLink && !fixed; }
    bool IsSameItem(const SiteCheckerRow& other) const
    {
        return type == other.type && problem == other.problem && location == other.location;
    }
};

class WebSiteManagerCheckerRows : public SiteWideRows<SiteCheckerRow> {
public:
    enum { kPageCol, kStatusCol, kProblemCol, kFixCol, kColumns };
    static constexpr const wchar_t* kCategoryNames[]
        = {L"All Problems", L"Site Navigation", L"Text Formatting", L"Forms and E-Commerce"};
    static constexpr const wchar_t* kFixDescription = L"Fix Problem";
    static constexpr const wchar_t* kFixAllDescription = L"Fix Errors";

    // Scans the site again, then shows the filter's problems.
    void Scan(KendrelDoc& document, bool asFileNames, const SiteTreeItemKey& filter);
    void ApplyFilter(KendrelDoc& document, const SiteTreeItemKey& filter);
    void SetCategory(KendrelDoc& document, int category);
    int GetCategory() const { return m_category; }
    void Sort(int column, bool ascending) { SortRowsAgain(column, ascending); }

    static std::wstring StatusText(const SiteCheckerRow& row) { return row.fixed ? L"Fixed" : L"Active"; }
    static std::wstring FixText(const SiteCheckerRow& row) { return row.CanFix() ? L"Fix" : L"Hint"; }

    // One undo step; false when the row has no fix.
    bool Fix(KendrelDoc& document, size_t row);
    // Every ticked row that has a fix, one undo step; how many were fixed.
    int FixTicked(KendrelDoc& document);

protected:
    void SortRowsAgain(int column, bool ascending) override;

private:
    bool FixOne(KendrelDoc& document, SiteCheckerRow& row, CmdTransaction& transaction);

    SiteTreeItemKey m_filter {SiteTreeItemKey::kAllPages, 0};
    int m_category = SiteCheckerRow::kAllCategories;
};
