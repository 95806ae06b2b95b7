#include "commands/pages/InsertPageCmd.h"

#include "commands/CmdHints.h"
#include "document/DocModel.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <algorithm>

InsertPageCmd::InsertPageCmd(KendrelDoc* document, Spread* master, int firstPage, int pageCount)
    : PageCmd(document, firstPage, pageCount), m_master(master)
{
}

void InsertPageCmd::Do()
{
    DocModel* model = Model();
    if (m_pageCount < 1 || !model || !m_positions.empty())
        return;
    // Past the end appends.
    m_firstPage = std::clamp(m_firstPage, 0, model->GetPageCount());
    for (int t = m_firstPage; t < m_firstPage + m_pageCount; ++t)
        m_positions.push_back(model->InsertPages(t, nullptr, m_master));
    m_undone = false;
    SendPagesHint(CmdHint::kPagesAdded, m_firstPage, m_pageCount);
}

void InsertPageCmd::Undo()
{
    if (m_pageCount < 1 || m_undone || m_positions.empty())
        return;
    RemovePositions();
    m_undone = true;
    SendPagesHint(CmdHint::kPagesRemoved, m_firstPage, m_pageCount);
}

void InsertPageCmd::Redo()
{
    if (m_pageCount < 1 || !m_undone)
        return;
    RestorePositions();
    m_undone = false;
    SendPagesHint(CmdHint::kPagesAdded, m_firstPage, m_pageCount);
}
