#include "commands/site/MoveWebPageCmd.h"
#include "document/core/KendrelDoc.h"

#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTree.h"

MoveWebPageCmd::MoveWebPageCmd(KendrelDoc* document, WebTree* node, WebTree* target, bool asChild, bool last,
                               bool after)
    : WebPageCmd(document, node), m_target(target), m_asChild(asChild), m_last(last), m_after(after)
{
}

MoveWebPageCmd::~MoveWebPageCmd() = default;

void MoveWebPageCmd::Place()
{
    // Into itself or its own branch: the node stays where it was.
    if (WebSiteProperties* site = Site())
        PlaceNode(*site, m_node, m_target, m_asChild, m_last, m_after);
}

void MoveWebPageCmd::Do()
{
    if (!m_node || !m_node->GetParent() || m_record)
        return;
    m_record = std::make_unique<TreeConnection>(m_node, false);
    Place();
    m_undone = false;
    Hint(kHomePageChanged, m_document);
    Hint(kSiteChanged);
}

void MoveWebPageCmd::Redo()
{
    if (!m_record || !m_undone)
        return;
    Place();
    m_undone = false;
    Hint(kHomePageChanged, m_document);
    Hint(kSiteChanged);
}

void MoveWebPageCmd::Undo()
{
    if (!m_record || m_undone)
        return;
    m_node->Unlink();
    m_record->Restore();
    m_undone = true;
    Hint(kHomePageChanged, m_document);
    Hint(kSiteChanged);
}
