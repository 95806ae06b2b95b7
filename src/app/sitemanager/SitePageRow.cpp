#include "app/sitemanager/SitePageRow.h"

#include "document/DocModel.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"

#include <filesystem>

namespace {

int SpreadIndexOf(const KendrelDoc& document, const WebSiteDocPage& page)
{
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (&document.GetSpread(i)->GetWebPageProperties() == page.GetPageProperties())
            return i;
    return -1;
}

void AddPages(KendrelDoc& document, const WebTree* parent, int level, const WebTree* home, bool asFileNames,
              std::vector<SitePageRow>& rows)
{
    for (WebTree* node = parent->GetFirstChildNode(); node; node = node->GetNextSiblingNode()) {
        auto* page = dynamic_cast<WebSiteDocPage*>(node);
        const int index = page ? SpreadIndexOf(document, *page) : -1;
        if (index >= 0) {
            SitePageRow row;
            row.node = page;
            row.level = level;
            row.pageIndex = index;
            row.home = node == home;
            // A page not named yet goes by the name it publishes under.
            row.text = asFileNames ? std::filesystem::path(document.GetPageFileName(index)).stem().wstring()
                                   : page->GetTitle();
            if (row.text.empty())
                row.text = document.GetPageTitle(index);
            rows.push_back(std::move(row));
        }
        AddPages(document, node, level + 1, home, asFileNames, rows);
    }
}

} // namespace

std::vector<SitePageRow> SitePageRow::Collect(KendrelDoc& document, bool asFileNames)
{
    std::vector<SitePageRow> rows;
    WebSiteProperties* site = WebSiteProperties::Ensure(document);
    if (!site)
        return rows;
    AddPages(document, &site->GetRoot(), 0, site->GetHomePage(), asFileNames, rows);
    return rows;
}

Spread* SitePageRow::EditedSpread(const KendrelDoc& document) const
{
    return modified && pageIndex >= 0 && pageIndex < document.GetSpreadCount() ? document.GetSpread(pageIndex)
                                                                                : nullptr;
}

int MasterCount(const KendrelDoc& document)
{
    return document.GetMasterSpreadCount();
}

std::wstring MasterLabel(const KendrelDoc& document, int index)
{
    const auto* model = dynamic_cast<const DocModel*>(document.GetDocModel());
    return model ? model->GetMasterPageName(index, true) : std::wstring();
}
