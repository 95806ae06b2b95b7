#pragma once
// The rows of the Site Manager's E-Commerce tab: every item of the site
// with a shopping-cart link (objects, off-site pages of the site tree and
// linked text), with its page, kind, cart and account. Modify and Delete
// change the document at once, each as one undo step.
#include "app/sitemanager/SiteTreeEntries.h"
#include "app/sitemanager/SiteWideRows.h"
#include "app/sitemanager/WebSiteManagerHyperlinkRows.h"

#include <memory>
#include <string>

class Hyperlink;
class KendrelDoc;

struct SiteECommRow {
    // The item kinds, numbered as the tab's types.
    enum Kind { kForm = 0, kButton = 1, kLink = 2, kOffsitePage = 3, kTextLink = 4, kRepeatingForm = 5 };

    SiteHyperlinkRow item;
    int kind = kLink;
    std::wstring typeName, itemName, cartName, accountName;
    std::wstring dataSourceName = L"None";
    bool checked = false;
    bool deleted = false;

    bool IsSameItem(const SiteECommRow& other) const { return item.IsSameItem(other.item); }
};

class WebSiteManagerECommRows : public SiteWideRows<SiteECommRow> {
public:
    enum { kPageCol, kItemCol, kTypeCol, kCartCol, kAccountCol, kDataSourceCol, kColumns };

    static constexpr const wchar_t* kDeleteQuestion
        = L"You are about to delete the selected forms, links and pages.\r\nAre you sure you want to continue?";
    static constexpr const wchar_t* kDeleteDescription = L"Delete E-Commerce link(s)";
    static constexpr const wchar_t* kModifyDescription = L"Modify E-Commerce link";

    // Walks the document for its shopping-cart links, then shows the filter's.
    void Populate(KendrelDoc& document, bool asFileNames, const SiteTreeItemKey& filter);
    void ApplyFilter(KendrelDoc& document, const SiteTreeItemKey& filter);
    void Sort(int column, bool ascending) { SortRowsAgain(column, ascending); }
    static std::wstring TypeName(int kind);

    // The row's link as it stands (a text link as an object link).
    std::unique_ptr<Hyperlink> LinkOf(size_t row) const;
    // The chosen link in the document, one undo step; a link that is no
    // longer a cart link takes the row out of the list.
    bool Modify(KendrelDoc& document, size_t row, std::unique_ptr<Hyperlink> link);
    // Removes the item's cart link (the object or text stays; an off-site
    // page leaves the site tree), one undo step; the row is not shown again.
    bool Delete(KendrelDoc& document, size_t row);

protected:
    void SortRowsAgain(int column, bool ascending) override;

private:
    static void Describe(SiteECommRow& row);

    SiteTreeItemKey m_filter {SiteTreeItemKey::kAllPages, 0};
    bool m_asFileNames = false;
};
