#pragma once
// The rows of the Site Manager's Text tab: one row per story of the site,
// under the page its text object lies on, with the start of its text, the
// typefaces it uses and its size. A size typed for a row, or for every
// ticked row from the footer, is applied to the whole story at once as an
// undo step of its own.
#include "app/sitemanager/SiteTreeEntries.h"
#include "app/sitemanager/SiteWideRows.h"

#include <string>

class KendrelDoc;

namespace Story {
class CStory;
} // namespace Story

struct SiteTextRow {
    Story::CStory* story = nullptr; // not owned
    SiteTreeItemKey location;
    std::wstring pageText;
    std::wstring preview;
    std::wstring typefaces;
    double size = 0; // points, to a tenth; 0 for an empty story
    bool checked = false;

    bool IsSameItem(const SiteTextRow& other) const { return story == other.story; }
};

class WebSiteManagerTextRows : public SiteWideRows<SiteTextRow> {
public:
    enum { kPageCol, kPreviewCol, kFontCol, kSizeCol, kColumns };

    void Populate(KendrelDoc& document, bool asFileNames, const SiteTreeItemKey& filter);
    void ApplyFilter(KendrelDoc& document, const SiteTreeItemKey& filter);
    void Sort(int column, bool ascending) { SortRowsAgain(column, ascending); }

    // The paragraphs joined by a pilcrow, at most 80 characters.
    static std::wstring Preview(const Story::CStory& story);
    // The distinct faces in the order met, ", " between them; a face that
    // cannot be used here is marked "?". "No Fonts Used" for none.
    static std::wstring Typefaces(KendrelDoc& document, Story::CStory& story);
    // The size of the story's first character, in points to a tenth.
    static double SizeOf(const Story::CStory& story);
    static std::wstring SizeText(double points);

    // A size typed in a row: a number at the start of the text, refused
    // below 1, else kept within 5 to 250 points. False when refused.
    bool SetSize(KendrelDoc& document, size_t row, const std::wstring& text);
    // From the footer: refused unless above 4.9 and up to 250.1; every
    // ticked row takes the value to a tenth, in one undo step.
    bool SetSizeOfTicked(KendrelDoc& document, const std::wstring& text);

protected:
    void SortRowsAgain(int column, bool ascending) override;

private:
    void ApplySize(KendrelDoc& document, const std::vector<size_t>& rows, double points);

    SiteTreeItemKey m_filter{SiteTreeItemKey::kAllPages, 0};
};
