#include "commands/pages/PageCmd.h"

#include "document/DocModel.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PagesHint.h"

PageCmd::PageCmd(KendrelDoc* document, int firstPage, int pageCount)
    : m_document(document), m_firstPage(firstPage), m_pageCount(pageCount)
{
}

DocModel* PageCmd::Model() const
{
    return m_document ? dynamic_cast<DocModel*>(m_document->GetDocModel()) : nullptr;
}

void PageCmd::SendPagesHint(int hint, int first, int count) const
{
    PagesHint pages(m_document, false, first, count);
    m_document->OnHint(hint, &pages);
}

void PageCmd::RemovePositions()
{
    for (auto it = m_positions.rbegin(); it != m_positions.rend(); ++it)
        it->Remove();
}

void PageCmd::RestorePositions()
{
    for (PagePosition& position : m_positions)
        position.Restore();
}
