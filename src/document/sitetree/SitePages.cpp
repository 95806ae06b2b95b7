#include "document/sitetree/SitePages.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"

namespace {

// The next node in tree order: the first child, else the next sibling of the
// node or of its nearest ancestor below the root that has one.
const WebTree* NextInTreeOrder(const WebTree* node)
{
    if (const WebTree* child = node->GetFirstChildNode())
        return child;
    for (const WebTree* n = node; n; n = n->GetParentNode())
        if (const WebTree* next = n->GetNextSiblingNode())
            return next;
    return nullptr;
}

int SpreadIndexOf(const KendrelDoc& document, const WebTree* node)
{
    const auto* page = dynamic_cast<const WebSiteDocPage*>(node);
    Spread* spread = page ? SitePages::GetSpreadOfPage(document, page) : nullptr;
    return spread ? document.IndexOfSpread(spread, false) : -1;
}

} // namespace

WebSiteDocPage* SitePages::GetWebPageOfSpreadIndex(const KendrelDoc& document, int spreadIndex)
{
    Spread* spread = spreadIndex >= 0 ? document.GetSpread(spreadIndex) : nullptr;
    WebSiteProperties* site = spread ? WebSiteProperties::Of(document) : nullptr;
    return site ? site->FindPage(&spread->GetWebPageProperties()) : nullptr;
}

WebSiteDocPage* SitePages::GetWebPageOfSpread(const KendrelDoc& document, const Spread* spread)
{
    return spread ? GetWebPageOfSpreadIndex(document, document.IndexOfSpread(spread, false)) : nullptr;
}

Spread* SitePages::GetSpreadOfPage(const KendrelDoc& document, const WebSiteDocPage* page)
{
    if (!page || !page->GetPageProperties())
        return nullptr;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (Spread* spread = document.GetSpread(i); spread && &spread->GetWebPageProperties() == page->GetPageProperties())
            return spread;
    return nullptr;
}

int SitePages::IndexOfWebPageNode(const KendrelDoc& document, const WebTree* node)
{
    if (!node)
        return -1;
    if (dynamic_cast<const WebSiteDocPage*>(node))
        return SpreadIndexOf(document, node);
    // Iterative over siblings: a long top level must not deepen the stack.
    for (const WebTree* n = node; n; n = n->GetNextSiblingNode()) {
        if (n != node && dynamic_cast<const WebSiteDocPage*>(n))
            return SpreadIndexOf(document, n);
        if (const int found = IndexOfWebPageNode(document, n->GetFirstChildNode()); found >= 0)
            return found;
    }
    return -1;
}

int SitePages::GetSpreadIndexOfSitePage(const KendrelDoc& document, int n)
{
    WebSiteProperties* site = WebSiteProperties::Of(document);
    if (!site)
        return 0;
    WebTree* home = site->GetHomePage();
    const WebTree* node = home;
    for (int step = 0; node && step < n;) {
        node = NextInTreeOrder(node);
        if (dynamic_cast<const WebSiteDocPage*>(node))
            ++step;
    }
    if (!node)
        node = home;
    const int index = node ? SpreadIndexOf(document, node) : -1;
    return index >= 0 ? index : 0;
}

int SitePages::GetHomePageSpreadIndex(const KendrelDoc& document)
{
    WebSiteProperties* site = WebSiteProperties::Of(document);
    WebTree* home = site ? site->GetHomePage() : nullptr;
    if (!home)
        return 0;
    if (const int index = SpreadIndexOf(document, home); index >= 0)
        return index;
    const int first = IndexOfWebPageNode(document, site->GetRoot().GetFirstChildNode());
    return first >= 0 ? first : 0;
}

WebTree* SitePages::FindSiteNodeById(const KendrelDoc& document, uint64_t uid)
{
    WebSiteProperties* site = WebSiteProperties::Of(document);
    return site ? site->FindNode(uid) : nullptr;
}
