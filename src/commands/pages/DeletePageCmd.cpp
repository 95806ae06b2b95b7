#include "commands/pages/DeletePageCmd.h"

#include "commands/CmdHints.h"
#include "document/DocModel.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

DeletePageCmd::DeletePageCmd(KendrelDoc* document, int firstPage, int pageCount)
    : PageCmd(document, firstPage, pageCount)
{
}

void DeletePageCmd::NoteSitePlaces()
{
    // The pages' nodes come back where they stood, with their children.
    std::vector<Spread*> spreads;
    for (int i = m_firstPage; i < m_firstPage + m_pageCount; ++i)
        spreads.push_back(m_document->GetSpreadFromModel(i));
    m_sitePlaces.Note(*m_document, spreads);
}

void DeletePageCmd::Do()
{
    DocModel* model = Model();
    if (m_pageCount < 1 || !model || !m_positions.empty())
        return;
    // Only pages that exist.
    if (m_firstPage < 0 || m_firstPage >= model->GetPageCount())
        return;
    m_pageCount = std::min(m_pageCount, model->GetPageCount() - m_firstPage);
    NoteSitePlaces();
    m_document->OnHint(CmdHint::kRemoving, nullptr);
    for (int i = m_firstPage + m_pageCount - 1; i >= m_firstPage; --i)
        m_positions.push_back(model->RemovePages(i, nullptr));
    if (model->GetPageCount() == 0) {
        m_blankInserted = true;
        m_blankPosition = model->InsertPages(0, nullptr, nullptr);
    }
    m_undone = false;
    SendPagesHint(CmdHint::kPagesRemoved, m_firstPage, m_pageCount);
}

void DeletePageCmd::Undo()
{
    if (m_pageCount < 1 || m_undone || m_positions.empty())
        return;
    if (m_blankInserted)
        m_blankPosition.Remove();
    // Removed last first: put back first removed last.
    for (auto it = m_positions.rbegin(); it != m_positions.rend(); ++it)
        it->Restore();
    m_sitePlaces.Restore();
    m_undone = true;
    SendPagesHint(CmdHint::kPagesAdded, m_firstPage, m_pageCount);
}

void DeletePageCmd::Redo()
{
    if (m_pageCount < 1 || !m_undone)
        return;
    NoteSitePlaces();
    m_document->OnHint(CmdHint::kRemoving, nullptr);
    for (PagePosition& position : m_positions)
        position.Remove();
    if (m_blankInserted)
        m_blankPosition.Restore();
    m_undone = false;
    SendPagesHint(CmdHint::kPagesRemoved, m_firstPage, m_pageCount);
}
