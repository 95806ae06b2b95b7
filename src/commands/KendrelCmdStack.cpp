#include "commands/KendrelCmdStack.h"

#include "commands/DocumentCmd.h"
#include "commands/SelectionCmd.h"
#include "document/core/KendrelDoc.h"

KendrelCmdStack::KendrelCmdStack(KendrelDoc* document, unsigned levels)
    : OCCmdStack(levels), m_document(document)
{
}

bool KendrelCmdStack::IsTemporaryStack() const
{
    return !m_document || m_document->GetUndoStack() != this;
}

void KendrelCmdStack::Open(const wchar_t* description)
{
    if (m_document)
        m_document->OnCmdStackOpen(IsTemporaryStack());
    OCCmdStack::Open(description);
}

void KendrelCmdStack::Close()
{
    OCCmdStack::Close();
    if (m_document)
        m_document->OnCmdStackClose(IsTemporaryStack());
}

void KendrelCmdStack::Abandon()
{
    OCCmdStack::Abandon();
    if (m_document)
        m_document->OnCmdStackClose(IsTemporaryStack());
}

void KendrelCmdStack::DoSelectionCmd(Selection& selection, Kernel::CPtr<SelectionCmd> command)
{
    if (!command)
        return;
    Add(command);
    command->DoSelection(selection);
}

void KendrelCmdStack::DoDocumentCmd(Kernel::CPtr<DocumentCmd> command)
{
    if (!command)
        return;
    Add(command);
    command->Do();
}
