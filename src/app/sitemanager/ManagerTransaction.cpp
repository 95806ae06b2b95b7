#include "app/sitemanager/ManagerTransaction.h"

#include "commands/DocumentCmd.h"

void ManagerTransaction::Run(Kernel::CPtr<DocumentCmd> command)
{
    if (!m_transaction.IsOpen())
        m_transaction.Open(&m_document, m_description.c_str());
    m_transaction.DoDocumentCmd(std::move(command));
    ++m_count;
}
