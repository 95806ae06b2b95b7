// The document's service interface: what the libraries that only call the
// document may ask of it.
#include "document/core/KendrelDoc.h"

#include "document/core/AdjustImageThreadManager.h"
#include "document/core/IDocModel.h"
#include "platform/common/props/IPropSession.h"

int KendrelDoc::GetPageCount() const
{
    return m_docModel ? m_docModel->GetPageCount() : 0;
}

void KendrelDoc::PrepareSession(IPropSession& session)
{
    AttachSession(session);
    if (m_storyRoot)
        session.SetStoryRoot(m_storyRoot);
}

void KendrelDoc::PreparePrinting(bool on)
{
    if (m_printPreparation)
        m_printPreparation(on);
}

void KendrelDoc::BeginPrintSession()
{
    m_printSession = true;
    PreparePrinting(true);
}

void KendrelDoc::EndPrintSession()
{
    m_printSession = false;
    PreparePrinting(false);
}

void KendrelDoc::BeginPrintJob()
{
    if (!m_printSession)
        PreparePrinting(true);
}

void KendrelDoc::EndPrintJob()
{
    if (!m_printSession)
        PreparePrinting(false);
}

bool KendrelDoc::PrepareEffectsForPrint()
{
    return GetAdjustImageThread().WaitForAll();
}
