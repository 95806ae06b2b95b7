#pragma once
// Deletes a node of the site's tree: its children take its place, a home
// page passes on, a document page goes with its spread (and links to its
// anchors with it when asked), and a document is never left without a
// page. Links to the page are rewritten by the published-site layer's
// rewriter when one is registered. Undo gives back the node, its children,
// its page and the home page as they were.
#include "commands/site/WebPageCmd.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "objects/TreeConnection.h"
#include "platform/kernel/CRefCount.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class AnchorUpdateHyperlinkCmd;
class Spread;

class DeleteWebPageCmd : public WebPageCmd {
public:
    // The links to a deleted page: redirected or removed, later pages
    // renumbered (scopes as the published-site classes number them: 2 the
    // document's pages, 7 HTML pages; destination scope 0 and -1: none).
    class PageLinkUpdate {
    public:
        virtual ~PageLinkUpdate() = default;
        virtual void RecordDeletePages(int scope, int first, int count, int destinationScope, int destination) = 0;
        virtual void Prepare() = 0;
        virtual void Apply() = 0;
        virtual void Revert() = 0;
    };
    using PageLinkUpdateMaker = std::function<std::unique_ptr<PageLinkUpdate>(KendrelDoc*)>;
    static void SetPageLinkUpdateMaker(PageLinkUpdateMaker maker);

    // redirectTo: where links to the page go (null: they are removed).
    DeleteWebPageCmd(KendrelDoc* document, WebTree* node, WebTree* redirectTo, bool removeAnchorLinks);
    ~DeleteWebPageCmd() override;
    std::wstring GetDescription(int) const override { return DescribeNode(m_node, L"Delete"); }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    Spread* SpreadOfNode() const;
    void LiftChildren();
    void ChooseHomePage();

    WebTree* m_redirectTo;
    bool m_removeAnchorLinks;
    bool m_done = false;
    bool m_noPageLeft = false;
    Spread* m_spread = nullptr;
    std::unique_ptr<TreeConnection> m_record;
    std::vector<WebTree*> m_children;
    PagePosition m_page;
    PagePosition m_replacement;
    uint64_t m_homeBefore = 0;
    uint64_t m_homeAfter = 0;
    std::vector<Kernel::CPtr<AnchorUpdateHyperlinkCmd>> m_anchorCmds;
    std::unique_ptr<PageLinkUpdate> m_links;
};
