#include "text/commands/CmdDeleteTocAtts.h"

#include "commands/CmdTransaction.h"
#include "text/StoryRoot.h"
#include "text/TableOfContents.h"
#include "text/commands/CmdRemoveToc.h"
#include "text/commands/TextEngineCmd.h"

void CmdDeleteTocAtts::Do()
{
    CmdTransaction transaction;
    transaction.Open(m_document);
    // Contents whose text is gone lose only their definition.
    if (Kernel::CPtr<Story::CCmd> removed = TableOfContents::Remove(m_root, m_atts->GetName()))
        transaction.AddDo(Kernel::CPtr<OCCmd>(new TextEngineCmd(removed)), nullptr);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CmdRemoveToc(m_root.GetTocDefinitions(), m_atts.get())));
    transaction.Close();
}
