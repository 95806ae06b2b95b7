#pragma once
// The document's spreads and its site tree's page nodes, each found from the
// other: which page node shows a spread, which spread a page node shows, and
// which spread the home page and the n-th page are. A document without a
// site tree answers none (null or -1) throughout.
#include <cstdint>
#include <string>
#include <vector>

class KendrelDoc;
class Spread;
class WebSiteDocPage;
class WebTree;
class WebTreeExternalLink;
class WebTreeHtmlPage;

class SitePages {
public:
    // The page node of the spread at the index; null for an index out of
    // range or a spread without a node.
    static WebSiteDocPage* GetWebPageOfSpreadIndex(const KendrelDoc& document, int spreadIndex);
    // The same for a spread; null for a spread that is not one of the pages.
    static WebSiteDocPage* GetWebPageOfSpread(const KendrelDoc& document, const Spread* spread);
    // The spread the page node shows, searched in spread order; null for a
    // null node or when no spread matches.
    static Spread* GetSpreadOfPage(const KendrelDoc& document, const WebSiteDocPage* page);
    // A page node: its spread's index. Any other node: the first page found
    // in its children's subtrees, then in its following siblings'. -1 when
    // none (or for null).
    static int IndexOfWebPageNode(const KendrelDoc& document, const WebTree* node);
    // The spread index of the page n steps after the home page in tree order
    // (children before following siblings); past the last page, or without
    // a home page, the home page's; 0 when there is none.
    static int GetSpreadIndexOfSitePage(const KendrelDoc& document, int n);
    // The home page's spread index; when the home node shows no spread, the
    // first page found from the tree's root; 0 when none.
    static int GetHomePageSpreadIndex(const KendrelDoc& document);
    // Depth first: the node itself, its children, then its following siblings.
    static WebTree* FindSiteNodeById(const KendrelDoc& document, uint64_t uid);
    // Where the page at the index is published: its folder ('/'-separated,
    // from the site root) followed by its file name. Empty for an index out
    // of range or a document without a site tree.
    static std::wstring GetPageUrlByIndex(const KendrelDoc& document, int pageIndex);
    // The first node in tree order published at the address (compared
    // without regard to ASCII case): a page at its URL, an HTML page at its
    // output path, an off-site link at its address (trailing '/' ignored on
    // both sides). Null when none.
    static WebTree* FindWebNodeByUrl(const KendrelDoc& document, const std::wstring& url);
    // The site's home page. The stored node records carry no flag of their
    // own that makes another node count as home.
    static bool IsHomePageNode(const KendrelDoc& document, const WebTree* node);
    // The published path of the navigation tree's script, in the site's
    // scripts folder ("WebScriptsDir", else the default site's "vtscripts/").
    static std::wstring GetNavTreeScriptPath(const KendrelDoc& document);

    // The pages in tree order (children before following siblings), each
    // named by its title or, with `fileNames`, by its file name without the
    // extension, with its depth (0 for a top-level page).
    static void GetPageNameList(const KendrelDoc& document, std::vector<std::wstring>& names, std::vector<int>& depths,
                                bool fileNames);
    // The tree's pages of HTML code and its links to other sites, in tree order.
    static std::vector<WebTreeHtmlPage*> GetHtmlCodePages(const KendrelDoc& document);
    static std::vector<WebTreeExternalLink*> GetExternalLinks(const KendrelDoc& document);
};
