#include "web/site/filetree/WebFileTreeItemSiteNode.h"

#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "web/site/edit/WebEditCommandSiteTree.h"

std::wstring WebFileTreeItemSiteNode::GetSourceName() const
{
    const WebTree* node = m_node.Get();
    return node ? node->GetTitle() : std::wstring();
}

std::shared_ptr<WebEditCommand> WebFileTreeItemSiteNode::MakeEditCommand() const
{
    WebTree* node = m_node.Get();
    if (auto* page = dynamic_cast<WebTreeHtmlPage*>(node); page && GetKind() == Kind::kHtmlPage)
        return std::make_shared<WebEditCommandHtmlPage>(page);
    if (auto* link = dynamic_cast<WebTreeExternalLink*>(node); link && GetKind() == Kind::kOffsitePage)
        return std::make_shared<WebEditCommandOffsitePage>(link);
    return nullptr;
}
