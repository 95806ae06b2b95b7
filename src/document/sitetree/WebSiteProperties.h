#pragma once
// The site's structure of one document: an invisible root whose children are
// the top-level entries in navigation order, and the home page, named by its
// node's identifier.
#include "document/core/ISpreadListObserver.h"
#include "document/sitetree/WebTree.h"

#include <cstdint>
#include <map>
#include <memory>

class KendrelDoc;
class Spread;
class WebPageProperties;
class WebSiteDocPage;
class WebTreeHtmlPage;

class WebSiteProperties : public CObject, public virtual IPropHandler, public ISpreadListObserver {
    VT_DECLARE_SERIAL(WebSiteProperties)

public:
    static constexpr int kSchema = 0;

    WebSiteProperties() = default;

    // The document's site structure, or null (documents without a site).
    static WebSiteProperties* Of(const KendrelDoc& document);
    // Builds it when missing: one top-level page per spread in spread order.
    static WebSiteProperties* Ensure(KendrelDoc& document);

    WebTree& GetRoot() { return m_root; }
    const WebTree& GetRoot() const { return m_root; }

    // The named node, else the first top-level node (the stored identifier
    // stays); null for a site without nodes. An empty reference first names
    // the first top-level node.
    WebTree* GetHomePage();
    // The same without naming the first node when none is named: asking
    // leaves the site as it was (commands that must undo exactly ask this).
    WebTree* GetStoredHomePage();
    void SetHomePage(WebTree* node);
    uint64_t GetHomePageUid() const { return m_homeUid; }

    // Without a relative node: the root's first child. As child: the
    // relative node's last (atEnd) or first child. Else its next (after) or
    // previous sibling.
    void InsertNode(WebTree* node, WebTree* relative, bool asChild, bool atEnd, bool after);
    // Unlinks the node and its subtree; the caller deletes it.
    void RemoveNode(WebTree* node);

    WebSiteDocPage* FindPage(const WebPageProperties* properties);
    WebTree* FindNode(uint64_t uid);
    // The HTML page with that identifier, and one more than the largest one
    // (at least 1).
    WebTreeHtmlPage* FindHtmlPageById(int id);
    int NextHtmlPageId();

    // Keeping the tree in step with the spreads: a new spread's page goes
    // after the page of the spread before it (first when it is the first);
    // a removed spread's page goes with its subtree. A spread whose page is
    // listed already is left as it is.
    void OnSpreadInserted(KendrelDoc& document, Spread& spread, int index);
    void OnSpreadRemoving(Spread& spread);

    // Deleting a page from the site views: its children take its place in
    // order; a home page passes to its first child, else its next sibling,
    // else its previous one (never to an off-site link).
    void DeleteNodeKeepingChildren(WebTree* node);

    // The document's page spreads changing under the page commands: a page
    // leaves the tree with its children taking its place (they are other
    // pages, still in the document), and comes back with the same node
    // (identifier, home page) when its spread returns, as on undo or a move.
    void OnPageSpreadInserted(KendrelDoc& document, ISpread& spread, int index) override;
    void OnPageSpreadRemoving(KendrelDoc& document, ISpread& spread) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebSiteProperties"; }

private:
    // After the page of the spread before (first for index 0).
    void PlaceSpreadNode(KendrelDoc& document, WebTree* node, int index);
    // The node's children, in order, into its place among its siblings.
    static void LiftChildren(WebTree* node);

    WebTree m_root;
    uint64_t m_homeUid = 0;
    // Nodes of spreads taken out of the document, kept for their return;
    // whether each was the home page. Keyed by the page record's instance,
    // not its address: a new page may take the address of one deleted for
    // good, and must not take its node.
    struct HeldNode {
        std::unique_ptr<WebTree> node;
        bool home = false;
    };
    std::map<uint64_t, HeldNode> m_held;
};
