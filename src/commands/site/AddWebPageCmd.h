#pragma once
// Adds a node to the site's tree: a given HTML page or off-site link, or,
// without a node, a new page of the document (empty with a master, or a copy
// of another page or master page) whose node is then placed as asked.
#include "commands/site/WebPageCmd.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "objects/TreeConnection.h"

#include <cstdint>
#include <memory>

class Spread;

class AddWebPageCmd : public WebPageCmd {
public:
    // sourceIndex below the number of spreads names a spread to copy, at or
    // above it the master spread (sourceIndex - that number); -1 none.
    AddWebPageCmd(KendrelDoc* document, Spread* master, WebTree* node, WebTree* target, bool asChild,
                  int sourceIndex, bool last, bool copyHtml);
    ~AddWebPageCmd() override;
    std::wstring GetDescription(int) const override { return DescribeNode(m_node, L"Add"); }
    void Do() override;
    void Undo() override;
    void Redo() override;

    Spread* GetNewSpread() const { return m_position.GetSpread(); }

private:
    bool IsDocumentPage() const { return !m_position.IsEmpty(); }
    void Place();
    void CopyPageContent(Spread& source, Spread& target);
    void SetHome(uint64_t uid) const;

    Spread* m_master; // not owned
    WebTree* m_target;
    bool m_asChild;
    bool m_last;
    int m_sourceIndex;
    bool m_copyHtml;
    bool m_done = false;
    std::unique_ptr<TreeConnection> m_record; // a given node while undone
    PagePosition m_position;                  // the new page
    // Asking a site without a named home page names the first page: undo
    // must give the site back as it was, redo as it became.
    uint64_t m_homeBefore = 0;
    uint64_t m_homeAfter = 0;
};
