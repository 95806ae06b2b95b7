#include "app/sitemanager/WebSiteManagerECommRows.h"

#include "attributes/Hyperlink.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/HyperlinkCmd.h"
#include "commands/site/DeleteWebPageCmd.h"
#include "commands/site/ModifyOffsiteLinkCmd.h"
#include "document/Selection.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "text/HyperLinkAttProxy.h"
#include "web/site/edit/TextLinkStep.h"

namespace {

int LinkType(const SiteHyperlinkRow& row)
{
    if (row.category == SiteHyperlinkRow::kText)
        return row.attribute ? row.attribute->GetType() : Hyperlink::kNone;
    return row.link ? row.link->GetType() : Hyperlink::kNone;
}

// Gives a run of text another link (none: no link), as a step of its own.
void SetTextLink(CmdTransaction& transaction, const SiteHyperlinkRow& row, const Hyperlink* link)
{
    Kernel::CPtr<HyperLinkAttProxy> written(new HyperLinkAttProxy(link));
    transaction.AddDo(TextLinkStep::Make(row.story, row.start, row.end, written.get()), nullptr);
}

} // namespace

std::wstring WebSiteManagerECommRows::TypeName(int kind)
{
    static const wchar_t* const kNames[]
        = {L"Form", L"Button", L"Link", L"Offsite Page", L"Text Link", L"Repeating Form"};
    return kind >= 0 && kind < 6 ? kNames[kind] : L"";
}

void WebSiteManagerECommRows::Describe(SiteECommRow& row)
{
    row.typeName = TypeName(row.kind);
    // The cart's own action records (its item, provider and account) come
    // with the cart providers; a link without them names none.
    row.itemName.clear();
    row.cartName.clear();
    row.accountName.clear();
}

void WebSiteManagerECommRows::Populate(KendrelDoc& document, bool asFileNames, const SiteTreeItemKey& filter)
{
    m_asFileNames = asFileNames;
    std::vector<SiteECommRow> fresh;
    for (SiteHyperlinkRow& link : WebSiteManagerHyperlinkRows::CollectLinks(document, asFileNames)) {
        if (LinkType(link) != Hyperlink::kECommerce)
            continue;
        SiteECommRow row;
        row.kind = link.category == SiteHyperlinkRow::kText ? SiteECommRow::kTextLink
            : link.category == SiteHyperlinkRow::kOffsite   ? SiteECommRow::kOffsitePage
                                                            : SiteECommRow::kLink;
        row.item = std::move(link);
        Describe(row);
        fresh.push_back(std::move(row));
    }
    Replace(std::move(fresh));
    FillPageOrder(document);
    ApplyFilter(document, filter);
}

void WebSiteManagerECommRows::ApplyFilter(KendrelDoc&, const SiteTreeItemKey& filter)
{
    m_filter = filter;
    ShowWhere([&](const SiteECommRow& row) {
        return !row.deleted && LinkType(row.item) == Hyperlink::kECommerce
            && (filter.kind == SiteTreeItemKey::kAllPages || row.item.location == filter);
    });
    Resort();
}

void WebSiteManagerECommRows::SortRowsAgain(int column, bool ascending)
{
    SortRows(column, ascending, [this, column](const SiteECommRow& a, const SiteECommRow& b) {
        switch (column) {
        case kPageCol:
            return ComparePages(a.item.location, b.item.location);
        case kItemCol:
            return a.itemName.compare(b.itemName);
        case kTypeCol:
            return a.typeName.compare(b.typeName);
        case kCartCol:
            return a.cartName.compare(b.cartName);
        case kAccountCol:
            return a.accountName.compare(b.accountName);
        default:
            return a.dataSourceName.compare(b.dataSourceName);
        }
    });
}

std::unique_ptr<Hyperlink> WebSiteManagerECommRows::LinkOf(size_t index) const
{
    return WebSiteManagerHyperlinkRows::LinkOfRow(Row(index).item);
}

bool WebSiteManagerECommRows::Modify(KendrelDoc& document, size_t index, std::unique_ptr<Hyperlink> link)
{
    SiteECommRow& row = Row(index);
    CmdTransaction transaction;
    transaction.Open(&document, kModifyDescription);
    switch (row.kind) {
    case SiteECommRow::kTextLink:
        SetTextLink(transaction, row.item, link.get());
        row.item.attribute.reset(new HyperLinkAttProxy(link.get()));
        break;
    case SiteECommRow::kOffsitePage: {
        Kernel::CPtr<ModifyOffsiteLinkCmd> command(new ModifyOffsiteLinkCmd(&document, row.item.treeLink));
        row.item.link = link ? std::make_shared<Hyperlink>(*link) : nullptr;
        command->SetLink(std::move(link));
        transaction.DoDocumentCmd(command);
        break;
    }
    default: {
        row.item.link = link ? std::make_shared<Hyperlink>(*link) : nullptr;
        Selection selection(&document, row.item.object);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(std::move(link))), selection);
        break;
    }
    }
    transaction.Close();
    ApplyFilter(document, m_filter);
    return true;
}

bool WebSiteManagerECommRows::Delete(KendrelDoc& document, size_t index)
{
    SiteECommRow& row = Row(index);
    CmdTransaction transaction;
    transaction.Open(&document, kDeleteDescription);
    switch (row.kind) {
    case SiteECommRow::kTextLink:
        SetTextLink(transaction, row.item, nullptr);
        break;
    case SiteECommRow::kOffsitePage:
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new DeleteWebPageCmd(&document, row.item.treeLink, nullptr, false)));
        break;
    default: {
        Selection selection(&document, row.item.object);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(nullptr)), selection);
        break;
    }
    }
    transaction.Close();
    row.deleted = true;
    ApplyFilter(document, m_filter);
    return true;
}
