#include "commands/pages/InsertMasterPageCmd.h"

#include "commands/CmdHints.h"
#include "document/DocModel.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <algorithm>

namespace {
enum : int { kInsertMastersChanged = 59 };
}

InsertMasterPageCmd::InsertMasterPageCmd(KendrelDoc* document, std::wstring name, bool twoPages, int firstIndex,
                                         int count)
    : PageCmd(document, firstIndex, count), m_name(std::move(name)), m_twoPages(twoPages)
{
}

void InsertMasterPageCmd::Do()
{
    DocModel* model = Model();
    if (m_pageCount < 1 || !model || !m_positions.empty())
        return;
    m_firstPage = std::clamp(m_firstPage, 0, m_document->GetMasterSpreadCount());
    for (int i = m_firstPage; i < m_firstPage + m_pageCount; ++i)
        m_positions.push_back(model->InsertMasterPages(i, m_name, m_twoPages));
    m_undone = false;
    m_document->OnHint(kInsertMastersChanged, nullptr);
}

void InsertMasterPageCmd::Undo()
{
    if (m_pageCount < 1 || m_undone || m_positions.empty())
        return;
    RemovePositions();
    m_undone = true;
    m_document->OnHint(kInsertMastersChanged, nullptr);
}

void InsertMasterPageCmd::Redo()
{
    if (m_pageCount < 1 || !m_undone)
        return;
    RestorePositions();
    m_undone = false;
    m_document->OnHint(kInsertMastersChanged, nullptr);
}
