#pragma once
// A file of the site structure itself: an attached HTML page or the file an
// off-site link publishes. Renamed and moved at the node's own output file;
// its editor is the node's property sheet.
#include "document/sitetree/WebTree.h"
#include "objects/TreeRef.h"
#include "web/site/filetree/WebFileTreeItemNameAndDir.h"

class WebFileTreeItemSiteNode : public WebFileTreeItemNameAndDir {
public:
    using WebFileTreeItemNameAndDir::WebFileTreeItemNameAndDir;

    void SetSiteNode(WebTree* node) override { m_node = TreeRef<WebTree>(node); }
    // The node's title.
    std::wstring GetSourceName() const override;

protected:
    std::shared_ptr<WebEditCommand> MakeEditCommand() const override;

private:
    TreeRef<WebTree> m_node; // null once the node is deleted
};
