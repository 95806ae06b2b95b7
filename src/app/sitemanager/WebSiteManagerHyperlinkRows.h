#pragma once
// The rows of the Site Manager's Hyperlink tab: every link of the site, one
// row each: links of page objects (and the numbered links inside them),
// linked text, and the off-site links of the site's page tree. The tab
// shows the rows of one page and one link type; each type has its own
// columns. Edits change copies held in the rows; when the tab is left the
// changed rows become one undo step.
#include "app/sitemanager/SiteTreeEntries.h"
#include "app/sitemanager/SiteWideRows.h"
#include "attributes/Hyperlink.h"
#include "platform/kernel/CRefCount.h"
#include "text/HyperLinkAttProxy.h"
#include "web/export/publish/WebAddressHistory.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class DrawObject;
class KendrelDoc;
class Tree;
class WebTreeExternalLink;
namespace Story {
class CStory;
}

struct SiteHyperlinkRow {
    enum Category { kObject = 1, kText = 2, kFrame = 3, kOffsite = 4, kGallery = 5 };

    int category = kObject;
    int linkIndex = -1; // among the object's numbered links; -1 for its own link
    DrawObject* object = nullptr; // not owned; for text, the object showing the range
    std::shared_ptr<Hyperlink> link; // object and off-site rows: the edited copy
    Kernel::CPtr<HyperLinkAttProxy> attribute; // text rows: the edited copy
    Story::CStory* story = nullptr; // text rows: where the range lies
    size_t start = 0, end = 0;
    WebTreeExternalLink* treeLink = nullptr; // off-site rows, not owned
    std::wstring treeTitle, treeNavDescription;
    bool treeInNavigation = false, treeSeparatorBefore = false, treeSeparatorAfter = false;
    bool imagePopUp = false; // an image link whose pop-up fits the picture
    SiteTreeItemKey location;
    std::wstring pageText, linkText, targetText;
    bool checked = false;
    bool changed = false;

    bool IsSameItem(const SiteHyperlinkRow& other) const;
    // Where Display shows the link: the run of text, or the object (an
    // off-site link has no place on a page: both null).
    DrawObject* ShownObject() const { return category == kText || category == kOffsite ? nullptr : object; }
    bool ShowsText() const { return category == kText && start < end; }
    // Shows that place with the Site Manager's shower.
    void ShowWith(const std::function<void(Tree*, Story::CStory*, size_t, size_t)>& show) const;
    // The link is gone (deleted in the tab): the row is no longer shown.
    bool IsRemoved() const;
};

class WebSiteManagerHyperlinkRows : public SiteWideRows<SiteHyperlinkRow> {
public:
    // The link-type filter; 0 shows every row, the others one category.
    enum LinkType { kAllLinks, kObjects, kTextLinks, kDocumentFrames, kNavigationTree, kGalleryImage, kTypeCount };
    // Text links show their targets or their properties.
    enum TextView { kTargetView, kPropertiesView };
    // What a column shows and edits.
    enum Field {
        kPage,
        kHyperlink,
        kLinkedTo,
        kTargetType,
        kTargetName,
        kActiveFrame,
        kUsePopUp,
        kPopUpSettings,
        kAccessKey,
        kGallery,
        kCaption,
        kWidth,
        kHeight,
        kNavigation,
        kTitle,
    };
    struct Column {
        const wchar_t* heading;
        Field field;
        int width;
        bool check = false; // a tick box
    };

    static constexpr const wchar_t* kTypeNames[kTypeCount]
        = {L"All Links", L"Objects", L"Text Links", L"Document Frames", L"Navigation Tree", L"Gallery Image"};
    static constexpr int kMinLightBoxSize = 50;
    static constexpr int kMaxLightBoxSize = 5000;
    static constexpr size_t kGalleryNameLength = 10;

    // The columns of a type and view.
    static std::span<const Column> Columns(int type, int view);
    // The target kinds the target-type choice offers, in its order (the
    // navigation tree's begins with "Default"), and a kind's name.
    static std::vector<int> TargetKindChoices(int type);
    static std::wstring TargetKindName(int kind);

    // Every link of the site in row order: text, objects (their own links,
    // then their numbered ones), then the site tree's off-site links.
    static std::vector<SiteHyperlinkRow> CollectLinks(KendrelDoc& document, bool asFileNames);
    // Walks the document for its links, then shows the filter's.
    void Populate(KendrelDoc& document, bool asFileNames, const SiteTreeItemKey& filter);
    void ApplyFilter(KendrelDoc& document, const SiteTreeItemKey& filter);
    void SetType(KendrelDoc& document, int type, int view);
    int GetType() const { return m_type; }
    int GetView() const { return m_view; }
    void Sort(int column, bool ascending) { SortRowsAgain(column, ascending); }

    // What a row's cell shows ("1" or "" for tick boxes) and whether it can
    // be changed.
    std::wstring CellText(size_t row, Field field) const;
    bool IsEnabled(size_t row, Field field) const;
    // An edit typed or chosen in a row's cell; false when refused (nothing
    // changes). From the footer an edit goes to every ticked row whose cell
    // can be changed; a target name or title is then taken as typed.
    bool Edit(size_t row, Field field, const std::wstring& text, bool fromFooter = false);
    void EditTicked(Field field, const std::wstring& text);
    // The lightbox gallery names entered, newest first, at most ten; kept
    // in the settings once a store is given.
    const std::vector<std::wstring>& GetGalleryHistory() const { return m_galleries.GetEntries(); }
    void SetGalleryStore(OCRegistry* store) { m_galleries = WebAddressHistory(store, L"LightBoxGallery"); }
    // Spaces taken out, cut to ten characters.
    static std::wstring GalleryName(const std::wstring& text);

    // Takes the row's link away; written when the tab is left.
    void Remove(KendrelDoc& document, size_t row);
    // A copy of the row's link as it stands (a text link as an object
    // link), to choose another from.
    std::unique_ptr<Hyperlink> LinkOf(size_t row) const { return LinkOfRow(Row(row)); }
    static std::unique_ptr<Hyperlink> LinkOfRow(const SiteHyperlinkRow& row);
    // The chosen link in place of the row's; none (or one of no type)
    // removes it, and the row is no longer shown.
    void ReplaceLink(KendrelDoc& document, size_t row, std::unique_ptr<Hyperlink> link);

    // One undo step with a command per changed row; false when none changed.
    bool Apply(KendrelDoc& document);

protected:
    void SortRowsAgain(int column, bool ascending) override;

private:
    static std::wstring Cell(const SiteHyperlinkRow& row, Field field);
    static HyperlinkTarget TargetOf(const SiteHyperlinkRow& row);
    void SetTarget(SiteHyperlinkRow& row, const HyperlinkTarget& target);
    // The row's lightbox settings to change (made at 600 by 400 when missing).
    static WebLightBoxInfo LightBoxOf(const SiteHyperlinkRow& row);
    void SetLightBox(SiteHyperlinkRow& row, const WebLightBoxInfo& info);
    static int PopUpTypeOf(const SiteHyperlinkRow& row);
    static int LinkTypeOf(const SiteHyperlinkRow& row);
    bool EditRow(SiteHyperlinkRow& row, Field field, const std::wstring& text, bool fromFooter);

    SiteTreeItemKey m_filter{SiteTreeItemKey::kAllPages, 0};
    int m_type = kAllLinks;
    int m_view = kTargetView;
    WebAddressHistory m_galleries{nullptr, L"LightBoxGallery"};
};
