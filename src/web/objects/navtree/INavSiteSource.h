#pragma once
// The document's site tree as navigation bars walk it: the site-tree library
// implements this over its nodes (pages, HTML pages and off-site links under
// an invisible root). Nodes are opaque handles; null is "no node".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HyperlinkTree;

// An anchor of a page as the navigation sees it: an object that carries an
// anchor, or a text anchor, with its anchor information.
struct NavAnchor {
    std::wstring name;
    bool isTextAnchor = false;   // text anchors are named after trimming leading white space
    bool showInNavigation = false;
    std::wstring title;          // the display title
    bool separatorBefore = false;
    bool separatorAfter = false;
    std::wstring navDescription;
};

class INavSiteSource {
public:
    using Node = const void*;

    virtual ~INavSiteSource() = default;

    // False for a document without a site tree (document kind 2).
    virtual bool HasSiteTree() const = 0;
    virtual Node GetRoot() const = 0;
    // The site's home page; null for a site without pages.
    virtual Node GetHomePage() const = 0;
    virtual Node GetParent(Node node) const = 0;
    virtual Node GetFirstChild(Node node) const = 0;
    virtual Node GetNextSibling(Node node) const = 0;
    virtual Node GetPreviousSibling(Node node) const = 0;
    // The node's own include-in-navigation flag.
    virtual bool IsInNavigation(Node node) const = 0;
    // A page of the document (not an HTML page or an off-site link).
    virtual bool IsPage(Node node) const = 0;
    // An off-site link without a link, with an empty link or with a
    // title-only link: Previous and Next pass over it.
    virtual bool IsEmptyExternalLink(Node node) const = 0;
    // The node's own navigation item: title, link, target, separators and
    // description (the site tree's own operation).
    virtual std::unique_ptr<HyperlinkTree> MakeItem(Node node) const = 0;
    // The page's document page id, and its anchors: objects that carry one
    // in the order of the object walk, then text anchors in text order.
    virtual int32_t GetPageId(Node page) const = 0;
    virtual void ListAnchors(Node page, std::vector<NavAnchor>& anchors) const = 0;
    // Stored references to nodes.
    virtual uint64_t GetNodeId(Node node) const = 0;
    virtual Node FindNode(uint64_t id) const = 0;
};
