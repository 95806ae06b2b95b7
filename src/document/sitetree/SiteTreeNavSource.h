#pragma once
// The document's site tree as the navigation bars walk it: nodes are the
// tree's own, items come from each node's MakeHyperlinkTree, a page's
// anchors are the objects of its spread that carry an anchor name.
#include "web/objects/navtree/INavSiteSource.h"

class KendrelDoc;
class WebSiteProperties;
class WebTree;

class SiteTreeNavSource : public INavSiteSource {
public:
    explicit SiteTreeNavSource(KendrelDoc& document);

    bool HasSiteTree() const override;
    Node GetRoot() const override;
    Node GetHomePage() const override;
    Node GetParent(Node node) const override;
    Node GetFirstChild(Node node) const override;
    Node GetNextSibling(Node node) const override;
    Node GetPreviousSibling(Node node) const override;
    bool IsInNavigation(Node node) const override;
    bool IsPage(Node node) const override;
    bool IsEmptyExternalLink(Node node) const override;
    std::unique_ptr<HyperlinkTree> MakeItem(Node node) const override;
    // The index of the page's spread; -1 when the spread is gone.
    int32_t GetPageId(Node page) const override;
    void ListAnchors(Node page, std::vector<NavAnchor>& anchors) const override;
    uint64_t GetNodeId(Node node) const override;
    Node FindNode(uint64_t id) const override;

private:
    static const WebTree* AsNode(Node node) { return static_cast<const WebTree*>(node); }

    KendrelDoc& m_document;
    WebSiteProperties* m_site; // not owned; null without a site
};
