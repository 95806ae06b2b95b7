#include "app/sitemanager/WebSiteManagerCheckerRows.h"

#include "app/sitemanager/WebSiteManagerFontRows.h"
#include "app/sitemanager/WebSiteManagerResourceRows.h"
#include "attributes/Hyperlink.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/HyperlinkCmd.h"
#include "commands/site/ModifyOffsiteLinkCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "objects/DrawObject.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "text/HyperLinkAttProxy.h"
#include "web/site/edit/TextLinkStep.h"
#include "web/site/links/SiteLinks.h"

namespace {

// A page or anchor link whose page or anchor the site does not have.
bool IsBroken(KendrelDoc& document, const Hyperlink& link)
{
    const int type = link.GetType();
    if (type == Hyperlink::kPage)
        return !IsHyperlinkTargetValid(&document, link);
    if (type != Hyperlink::kAnchor)
        return false;
    int32_t page = 0;
    std::wstring name;
    CPoint position;
    int pageIndex = 0;
    return !link.ParseAnchor(page, name) || name.empty() || !FindAnchorLocation(&document, name, position, pageIndex);
}

std::wstring PlaceOf(const SiteHyperlinkRow& link)
{
    if (link.category == SiteHyperlinkRow::kOffsite)
        return L"the off-site link " + link.pageText;
    return link.linkText;
}

} // namespace

void WebSiteManagerCheckerRows::Scan(KendrelDoc& document, bool asFileNames, const SiteTreeItemKey& filter)
{
    std::vector<SiteCheckerRow> found;
    for (SiteHyperlinkRow& link : WebSiteManagerHyperlinkRows::CollectLinks(document, asFileNames)) {
        std::unique_ptr<Hyperlink> asLink = WebSiteManagerHyperlinkRows::LinkOfRow(link);
        if (!asLink || !IsBroken(document, *asLink))
            continue;
        SiteCheckerRow row;
        row.type = SiteCheckerRow::kBrokenLink;
        row.location = link.location;
        row.pageText = link.pageText;
        row.problem = L"The hyperlink of " + PlaceOf(link) + L" points to a page or anchor the site does not have.";
        row.hint = L"Fix removes the hyperlink; or choose another target for it in the Hyperlink tab.";
        row.link = std::move(link);
        found.push_back(std::move(row));
    }

    WebSiteManagerResourceRows resources;
    resources.Populate(document, {SiteTreeItemKey::kAllPages, 0});
    for (size_t i = 0; i < resources.GetRowCount(); ++i) {
        const SiteResourceRow& use = resources.Row(i);
        const std::wstring status = WebSiteManagerResourceRows::Status(*use.resource);
        if (status == L"OK")
            continue;
        SiteCheckerRow row;
        const bool changed = status == L"Modified Externally";
        row.type = changed ? SiteCheckerRow::kChangedResource : SiteCheckerRow::kMissingResource;
        row.location = use.location;
        row.pageText = SiteTreeEntries::LabelOf(document, use.location, asFileNames);
        const std::wstring file = use.resource->GetFileName().filename().wstring();
        row.problem = changed ? L"The file " + file + L" has changed since it was read."
                              : L"The file " + file + L" cannot be found.";
        row.hint = changed ? L"Update the resource in the Resource tab to use the changed file."
                           : L"Find the file again, or embed or replace the resource in the Resource tab.";
        found.push_back(std::move(row));
    }

    WebSiteManagerFontRows fonts;
    fonts.Populate(document, {SiteTreeItemKey::kAllPages, 0});
    for (size_t i = 0; i < fonts.GetRowCount(); ++i) {
        const SiteFontRow& font = fonts.Row(i);
        if (font.status != L"Missing")
            continue;
        SiteCheckerRow row;
        row.type = SiteCheckerRow::kMissingFont;
        row.category = SiteCheckerRow::kTextFormatting;
        row.location = {SiteTreeItemKey::kAllPages, 0};
        row.pageText = L"Site";
        row.problem = L"The font " + font.fullName + L" is not installed.";
        row.hint = L"Install the font, or give it substitutes in the Font tab.";
        found.push_back(std::move(row));
    }
    Replace(std::move(found));
    FillPageOrder(document);
    ApplyFilter(document, filter);
}

void WebSiteManagerCheckerRows::ApplyFilter(KendrelDoc&, const SiteTreeItemKey& filter)
{
    m_filter = filter;
    ShowWhere([&](const SiteCheckerRow& row) {
        return (m_category == SiteCheckerRow::kAllCategories || row.category == m_category)
            && (filter.kind == SiteTreeItemKey::kAllPages || row.location == filter);
    });
    Resort();
}

void WebSiteManagerCheckerRows::SetCategory(KendrelDoc& document, int category)
{
    m_category = category >= 0 && category <= SiteCheckerRow::kForms ? category : SiteCheckerRow::kAllCategories;
    ApplyFilter(document, m_filter);
}

void WebSiteManagerCheckerRows::SortRowsAgain(int column, bool ascending)
{
    SortRows(column, ascending, [this, column](const SiteCheckerRow& a, const SiteCheckerRow& b) {
        switch (column) {
        case kPageCol:
            return ComparePages(a.location, b.location);
        case kStatusCol:
            return StatusText(a).compare(StatusText(b));
        case kProblemCol:
            return a.problem.compare(b.problem);
        default:
            return FixText(a).compare(FixText(b));
        }
    });
}

bool WebSiteManagerCheckerRows::FixOne(KendrelDoc& document, SiteCheckerRow& row, CmdTransaction& transaction)
{
    if (!row.CanFix())
        return false;
    const SiteHyperlinkRow& link = row.link;
    if (link.category == SiteHyperlinkRow::kText) {
        transaction.AddDo(TextLinkStep::Make(link.story, link.start, link.end, nullptr), nullptr);
    } else if (link.category == SiteHyperlinkRow::kOffsite) {
        // The off-site entry stays in the site tree without its target.
        Kernel::CPtr<ModifyOffsiteLinkCmd> command(new ModifyOffsiteLinkCmd(&document, link.treeLink));
        auto none = std::make_unique<Hyperlink>(*link.treeLink->GetHyperlink());
        none->SetType(Hyperlink::kNone);
        command->SetLink(std::move(none));
        transaction.DoDocumentCmd(command);
    } else if (link.object) {
        Selection selection(&document, link.object);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(nullptr)), selection);
    } else {
        return false;
    }
    row.fixed = true;
    return true;
}

bool WebSiteManagerCheckerRows::Fix(KendrelDoc& document, size_t index)
{
    SiteCheckerRow& row = Row(index);
    if (!row.CanFix())
        return false;
    CmdTransaction transaction;
    transaction.Open(&document, kFixDescription);
    const bool fixed = FixOne(document, row, transaction);
    transaction.Close();
    return fixed;
}

int WebSiteManagerCheckerRows::FixTicked(KendrelDoc& document)
{
    int fixed = 0;
    bool any = false;
    ForTicked([&](size_t row) { any = any || Row(row).CanFix(); });
    if (!any)
        return 0;
    CmdTransaction transaction;
    transaction.Open(&document, kFixAllDescription);
    ForTicked([&](size_t row) {
        if (FixOne(document, Row(row), transaction))
            ++fixed;
    });
    transaction.Close();
    return fixed;
}
