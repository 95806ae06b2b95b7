#pragma once
// The rows of the Site Manager's Font tab: one row per face and style the
// site's text uses, with whether it can be used here and the substitutes
// the document's font map gives it. The page filter shows the fonts of one
// page, master page or the pasteboard; a page may count the text of the
// master pages under it.
#include "app/sitemanager/SiteTreeEntries.h"
#include "app/sitemanager/SiteWideRows.h"
#include "visitors/TypefaceVisitor.h"

#include <string>
#include <vector>

class KendrelDoc;
class OCFontMap;
struct OCMappedFont;
class Spread;

struct SiteFontRow {
    TypefaceVisitor::UsedTypeface fontInfo;
    std::wstring fullName;
    std::wstring status;
    std::wstring substitutions;
    bool checked = false;

    bool IsSameItem(const SiteFontRow& other) const { return fullName == other.fullName; }
};

class WebSiteManagerFontRows : public SiteWideRows<SiteFontRow> {
public:
    enum { kNameCol, kStatusCol, kSubstitutionsCol, kColumns };

    // Walks the document for its fonts, then shows those of the filter.
    void Populate(KendrelDoc& document, const SiteTreeItemKey& filter);
    void ApplyFilter(KendrelDoc& document, const SiteTreeItemKey& filter);
    const SiteTreeItemKey& GetFilter() const { return m_filter; }
    // Whether a page's filter counts the master pages under it.
    void SetIncludeMasterObjects(KendrelDoc& document, bool include);
    bool GetIncludeMasterObjects() const { return m_includeMasters; }
    // Whether the filtered page has a master page under it.
    bool PageHasMasterObjects() const { return m_pageHasMasters; }
    void Sort(int column, bool ascending) { SortRowsAgain(column, ascending); }
    // Every row's substitutes again from the document's map.
    void RefreshSubstitutions(KendrelDoc& document);
    // The full names of the ticked rows shown.
    std::vector<std::wstring> TickedNames() const;
    // The document takes the edited map (marked modified when it differs).
    void ReplaceFontMap(KendrelDoc& document, const OCFontMap& edited);
    // Gives every ticked font that the map already substitutes the
    // substitutes it lacks; fonts without an entry are left alone. The
    // number of fonts changed.
    int AddSubstitutesToTicked(KendrelDoc& document, const std::vector<OCMappedFont>& added);

    // Where a row's font is used: its object, else a range of its story
    // (the first character the font lacks, when it lacks one).
    struct Use {
        Tree* object = nullptr;
        Story::CStory* story = nullptr;
        size_t from = 0;
        size_t to = 0;
    };
    Use UseOf(size_t row) const;

    static std::wstring StatusText(const TypefaceVisitor::UsedTypeface& font);
    static std::wstring SubstitutionsText(const OCFontMap& map, const std::wstring& fullName);
    // The typefaces of the text of the objects on a spread (null: the whole
    // document), with those of the masters under its pages when asked.
    static std::vector<TypefaceVisitor::UsedTypeface> CollectTypefaces(KendrelDoc& document, Spread* spread,
                                                                       bool withMasters);

protected:
    void SortRowsAgain(int column, bool ascending) override;

private:
    SiteTreeItemKey m_filter{SiteTreeItemKey::kAllPages, 0};
    bool m_includeMasters = false;
    bool m_pageHasMasters = false;
};
