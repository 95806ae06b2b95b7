#include "document/sitetree/SitePages.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "attributes/Hyperlink.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebPageProperties.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"

#include <algorithm>
#include <functional>

namespace {

// The nodes of the site tree in tree order, with their depths below the
// root, until `visit` answers true: that node is returned (null when none).
WebTree* FindSiteNodeIf(const KendrelDoc& document, const std::function<bool(WebTree&, int depth)>& visit)
{
    WebSiteProperties* site = WebSiteProperties::Of(document);
    if (!site)
        return nullptr;
    const WebTree* root = &site->GetRoot();
    int depth = 0;
    for (WebTree* n = root->GetFirstChildNode(); n;) {
        if (visit(*n, depth))
            return n;
        if (WebTree* child = n->GetFirstChildNode()) {
            n = child;
            ++depth;
            continue;
        }
        while (n && n != root && !n->GetNextSiblingNode()) {
            n = n->GetParentNode();
            --depth;
        }
        n = n && n != root ? n->GetNextSiblingNode() : nullptr;
    }
    return nullptr;
}

void ForEachSiteNode(const KendrelDoc& document, const std::function<void(WebTree&, int depth)>& visit)
{
    FindSiteNodeIf(document, [&visit](WebTree& node, int depth) {
        visit(node, depth);
        return false;
    });
}

std::wstring WithoutTrailingSlashes(std::wstring text)
{
    while (!text.empty() && text.back() == L'/')
        text.pop_back();
    return text;
}

template <class T>
std::vector<T*> CollectNodes(const KendrelDoc& document)
{
    std::vector<T*> found;
    ForEachSiteNode(document, [&found](WebTree& node, int) {
        if (auto* wanted = dynamic_cast<T*>(&node))
            found.push_back(wanted);
    });
    return found;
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
    WebTree* home = site ? site->GetHomePage() : nullptr;
    if (!home)
        return 0;
    std::vector<WebTree*> order;
    ForEachSiteNode(document, [&order](WebTree& node, int) { order.push_back(&node); });
    const WebTree* node = home;
    // From the home page, n steps to the next page node in tree order.
    auto it = std::find(order.begin(), order.end(), home);
    for (int step = 0; it != order.end() && step < n;) {
        if (++it == order.end())
            break;
        if (dynamic_cast<const WebSiteDocPage*>(*it))
            ++step;
    }
    if (it != order.end() && *it != home)
        node = *it;
    const int index = SpreadIndexOf(document, node);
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

void SitePages::GetPageNameList(const KendrelDoc& document, std::vector<std::wstring>& names, std::vector<int>& depths,
                                bool fileNames)
{
    ForEachSiteNode(document, [&](WebTree& node, int depth) {
        auto* page = dynamic_cast<WebSiteDocPage*>(&node);
        if (!page)
            return;
        const int index = fileNames ? SpreadIndexOf(document, page) : -1;
        names.push_back(index >= 0 ? document.GetPageFileTitle(index) : page->GetTitle());
        depths.push_back(depth);
    });
}

std::vector<WebTreeHtmlPage*> SitePages::GetHtmlCodePages(const KendrelDoc& document)
{
    return CollectNodes<WebTreeHtmlPage>(document);
}

std::vector<WebTreeExternalLink*> SitePages::GetExternalLinks(const KendrelDoc& document)
{
    return CollectNodes<WebTreeExternalLink>(document);
}

std::wstring SitePages::GetPageUrlByIndex(const KendrelDoc& document, int pageIndex)
{
    const WebSiteDocPage* page = GetWebPageOfSpreadIndex(document, pageIndex);
    if (!page || !page->GetPageProperties())
        return {};
    const std::wstring folder = page->GetPageProperties()->GetWebSiteDirConn().GetSavedPath();
    return WebSiteDirectoryConnection::NormalisePath(folder) + document.GetPageFileName(pageIndex);
}

WebTree* SitePages::FindWebNodeByUrl(const KendrelDoc& document, const std::wstring& url)
{
    const std::wstring bareUrl = WithoutTrailingSlashes(url);
    return FindSiteNodeIf(document, [&](WebTree& node, int) {
        if (dynamic_cast<const WebSiteDocPage*>(&node)) {
            const int index = SpreadIndexOf(document, &node);
            if (index < 0)
                return false;
            std::wstring own = GetPageUrlByIndex(document, index);
            std::replace(own.begin(), own.end(), L'\\', L'/');
            return OCAsciiEqualNoCase(own, url);
        }
        if (const auto* html = dynamic_cast<const WebTreeHtmlPage*>(&node)) {
            const WebOutputFile& file = html->GetOutputFile();
            return OCAsciiEqualNoCase(WebSiteDirectoryConnection::NormalisePath(file.GetSavedPath()) + file.GetFileName(),
                                      url);
        }
        if (const auto* link = dynamic_cast<const WebTreeExternalLink*>(&node))
            return link->GetHyperlink() && OCAsciiEqualNoCase(WithoutTrailingSlashes(link->GetHyperlink()->GetURL()), bareUrl);
        return false;
    });
}

bool SitePages::IsHomePageNode(const KendrelDoc& document, const WebTree* node)
{
    WebSiteProperties* site = node ? WebSiteProperties::Of(document) : nullptr;
    return site && site->GetHomePage() == node;
}

std::wstring SitePages::GetNavTreeScriptPath(const KendrelDoc& document)
{
    const auto* folder = dynamic_cast<const WebSiteDirectoryConnection*>(document.GetKeyedObject(L"WebScriptsDir"));
    const std::wstring path = folder && !folder->IsSavedPathEmpty()
                                  ? folder->GetSavedPath()
                                  : OCResString::TextOr(25288, L"vtscripts") + L"/";
    return WebSiteDirectoryConnection::NormalisePath(path) + L"global_navtree.js";
}
