#include "commands/site/MoveMultiWebPageCmd.h"

#include "commands/site/WebPageCmd.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTree.h"

MoveMultiWebPageCmd::MoveMultiWebPageCmd(KendrelDoc* document, std::vector<WebTree*> nodes, WebTree* target,
                                         bool asChild, bool last, bool after)
    : m_document(document), m_nodes(std::move(nodes)), m_target(target), m_asChild(asChild), m_last(last),
      m_after(after)
{
}

MoveMultiWebPageCmd::~MoveMultiWebPageCmd() = default;

void MoveMultiWebPageCmd::Hints() const
{
    m_document->OnHint(WebPageCmd::kHomePageChanged, m_document);
    m_document->OnHint(WebPageCmd::kSiteChanged, nullptr);
}

void MoveMultiWebPageCmd::PlaceAll()
{
    WebSiteProperties* site = WebSiteProperties::Of(*m_document);
    if (!site)
        return;
    for (auto& record : m_records)
        WebPageCmd::PlaceNode(*site, static_cast<WebTree*>(record->GetNode()), m_target, m_asChild, m_last, m_after);
}

void MoveMultiWebPageCmd::Do()
{
    WebSiteProperties* site = m_document ? WebSiteProperties::Of(*m_document) : nullptr;
    if (!site || !m_records.empty())
        return;
    for (WebTree* node : m_nodes) {
        if (!node || !node->GetParent())
            continue;
        // Recorded just before it moves, so that undo, last first, finds
        // every recorded neighbour back in place. A node that holds the
        // target stays and is forgotten.
        m_records.push_back(std::make_unique<TreeConnection>(node, false));
        if (!WebPageCmd::PlaceNode(*site, node, m_target, m_asChild, m_last, m_after))
            m_records.pop_back();
    }
    m_undone = false;
    Hints();
}

void MoveMultiWebPageCmd::Redo()
{
    if (!m_document || !m_undone)
        return;
    PlaceAll();
    m_undone = false;
    Hints();
}

void MoveMultiWebPageCmd::Undo()
{
    if (!m_document || m_undone)
        return;
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
        (*it)->Restore();
    m_undone = true;
    Hints();
}
