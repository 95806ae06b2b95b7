#pragma once
// The rows of the Site Manager's Anchor tab: one row per anchor placed in
// text and per page object that carries an anchor, with the page it lies
// on, its name and whether site navigation lists it under a title.
// Renames, navigation settings and deletions stay in the rows until the
// tab is left; then each changed row becomes one anchor command of one
// undo step.
#include "app/sitemanager/SiteTreeEntries.h"
#include "app/sitemanager/SiteWideRows.h"
#include "objects/AnchorInfo.h"

#include <string>

class DrawObject;
class KendrelDoc;
namespace Story {
class CStory;
}

struct SiteAnchorRow {
    DrawObject* object = nullptr; // not owned; for text, the object showing it
    Story::CStory* story = nullptr; // anchors in text: where the anchor glyph lies
    size_t offset = 0;
    std::wstring textName; // the glyph's name when collected
    bool hidden = false; // in text that no page shows
    SiteTreeItemKey location; // kind 0 when the object lies on no spread
    std::wstring pageText;
    std::wstring placedOn;
    std::wstring name;
    AnchorInfo info;
    bool checked = false;
    bool changed = false;
    bool removed = false;
    bool removeLinks = false;
    bool redirectLinks = false;

    bool IsSameItem(const SiteAnchorRow& other) const { return pageText == other.pageText && name == other.name; }
};

class WebSiteManagerAnchorRows : public SiteWideRows<SiteAnchorRow> {
public:
    enum { kPageCol, kNameCol, kPlacedOnCol, kIncludeCol, kTitleCol, kColumns };
    // What deleting does to the links to the anchor.
    enum LinkChoice { kLeaveLinks = 0, kDeleteLinks = 1, kRedirectLinks = 2 };

    static constexpr const wchar_t* kSpaceError = L"Anchors cannot contain space.";
    static constexpr const wchar_t* kTakenError = L"An anchor of this name already exists. Please choose another name.";
    static constexpr const wchar_t* kSamePageError =
        L"You are attempting to rename two or more anchors on the same page. To prevent naming conflicts, please "
        L"only rename one anchor, per page.";
    static std::wstring InvalidCharactersError();

    // Walks the document for its anchors in text and its anchored objects,
    // then shows the filter's.
    void Populate(KendrelDoc& document, bool asFileNames, const SiteTreeItemKey& filter);
    void ApplyFilter(KendrelDoc& document, const SiteTreeItemKey& filter);
    const SiteTreeItemKey& GetFilter() const { return m_filter; }
    void SetIncludeMasterObjects(KendrelDoc& document, bool include);
    bool PageHasMasterObjects() const { return m_pageHasMasters; }
    void Sort(int column, bool ascending) { SortRowsAgain(column, ascending); }

    // The row's title as shown: "None" when it has none.
    static std::wstring TitleText(const SiteAnchorRow& row);
    void SetInclude(size_t row, bool include);
    // A title typed in the row is taken as it stands; from the footer an
    // empty one becomes "None".
    void SetTitle(size_t row, const std::wstring& title, bool fromFooter);
    void SetIncludeOfTicked(bool include);
    void SetTitleOfTicked(const std::wstring& title);

    // A name fit for an anchor: trimmed; spaces are refused (and taken out
    // of `name`), as are the characters links cannot carry. Empty when
    // fine, else the message.
    static std::wstring CheckName(std::wstring& name);
    // Renames every ticked row; empty when done, else why not (nothing
    // renamed): a bad name, a name another anchor on the same page has, or
    // two ticked anchors on one page.
    std::wstring RenameTicked(std::wstring& name);
    // Marks the row's anchor to be removed when the tab is left; the row
    // is no longer shown.
    void Delete(KendrelDoc& document, size_t row, LinkChoice links);

    // One undo step with a command per changed row; false when none changed.
    bool Apply(KendrelDoc& document);

protected:
    void SortRowsAgain(int column, bool ascending) override;

private:
    SiteTreeItemKey m_filter{SiteTreeItemKey::kAllPages, 0};
    bool m_includeMasters = false;
    bool m_pageHasMasters = false;
};
