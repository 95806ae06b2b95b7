#include "document/sitetree/WebTreeVisitor.h"

#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTree.h"

int WebTreeVisitor::VisitSite()
{
    WebSiteProperties* site = m_document ? WebSiteProperties::Of(*m_document) : nullptr;
    return site ? VisitNode(&site->GetRoot()) : 0;
}

int WebTreeVisitor::VisitNode(WebTree* node)
{
    // Siblings iteratively, children recursively: a long list of top-level
    // pages costs no stack.
    for (; node; node = node->GetNextSiblingNode()) {
        if (int result = node->AcceptSiteVisitor(*this))
            return result;
        if (WebTree* child = node->GetFirstChildNode())
            if (int result = VisitNode(child))
                return result;
    }
    return 0;
}
