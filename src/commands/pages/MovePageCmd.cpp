#include "commands/pages/MovePageCmd.h"

#include "commands/CmdHints.h"
#include "document/DocModel.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"


MovePageCmd::MovePageCmd(KendrelDoc* document, int source, int destination)
    : PageCmd(document, destination, 1), m_source(source)
{
}

bool MovePageCmd::CanMove() const
{
    DocModel* model = Model();
    if (!model)
        return false;
    const int count = model->GetPageCount();
    if (m_source < 0 || m_source >= count || m_firstPage < 0 || m_firstPage >= count)
        return false;
    // One page per spread, in page order.
    if (m_document->GetSpreadCount() != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (m_document->GetSpread(i)->GetPageCount() != 1)
            return false;
    return true;
}

void MovePageCmd::MovePage(int from, int to)
{
    if (from == to || !CanMove())
        return;
    Spread* spread = m_document->GetSpread(from);
    m_document->RemoveSpreads(from, 1);
    m_document->InsertSpread(spread, to);
}

void MovePageCmd::Redo()
{
    // The site tree follows the new page order; undo gives back the tree
    // that was, the page's children under its node again.
    if (CanMove())
        m_sitePlaces.Note(*m_document, {m_document->GetSpread(m_source)});
    MovePage(m_source, m_firstPage);
    m_document->OnHint(CmdHint::kPagesMoved, nullptr);
}

void MovePageCmd::Undo()
{
    MovePage(m_firstPage, m_source);
    m_sitePlaces.Restore();
    m_document->OnHint(CmdHint::kPagesMoved, nullptr);
}
