#include "commands/CmdTransaction.h"

#include "commands/CCmdCapture.h"
#include "commands/DocumentCmd.h"
#include "commands/KendrelCmdStack.h"
#include "commands/SelectionCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"

CmdTransaction::~CmdTransaction()
{
    Close();
}

void CmdTransaction::Open(KendrelDoc* document, const wchar_t* description)
{
    OpenWithMode(document, true, description);
}

void CmdTransaction::OpenWithMode(KendrelDoc* document, bool useStack, const wchar_t* description)
{
    Close();
    m_document = document;
    m_abandon = false;
    m_useStack = useStack;
    m_stack = document ? document->GetUndoStack() : nullptr;
    if (m_stack)
        m_stack->Open(description);
    else if (m_document)
        m_document->OnCmdStackOpen(true); // the lock all the same
    m_open = true;
    NotifyCmdCapturesOpen(description ? description : L"", useStack);
}

void CmdTransaction::DoSelectionCmd(Kernel::CPtr<SelectionCmd> command, Selection& selection)
{
    if (!command || !OfferSelectionCmdToCaptures(command, selection))
        return;
    auto* stack = dynamic_cast<KendrelCmdStack*>(m_stack);
    if (m_open && m_useStack && stack) {
        stack->DoSelectionCmd(selection, std::move(command));
    } else if (m_open && m_useStack && m_stack) {
        m_stack->Add(command);
        command->DoSelection(selection);
    } else {
        command->DoSelection(selection);
    }
}

void CmdTransaction::DoDocumentCmd(Kernel::CPtr<DocumentCmd> command)
{
    if (!command || !OfferDocumentCmdToCaptures(command))
        return;
    auto* stack = dynamic_cast<KendrelCmdStack*>(m_stack);
    if (m_open && m_useStack && stack) {
        stack->DoDocumentCmd(std::move(command));
    } else if (m_open && m_useStack && m_stack) {
        m_stack->Add(command);
        command->Do();
    } else {
        command->Do();
    }
}

void CmdTransaction::AddDo(Kernel::CPtr<OCCmd> command, CObject* target)
{
    if (!command || !OfferAddDoToCaptures(command, target))
        return;
    if (m_open && m_useStack && m_stack)
        m_stack->AddDo(target, std::move(command));
    else
        command->BaseDo(target);
}

void CmdTransaction::SetDescription(const std::wstring& description, bool flag)
{
    if (m_stack)
        m_stack->SetDescription(description, flag);
}

void CmdTransaction::Close()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_stack) {
        if (m_abandon)
            m_stack->Abandon();
        else
            m_stack->Close();
    } else if (m_document) {
        m_document->OnCmdStackClose(true);
    }
    NotifyCmdCapturesClose();
}

void RunSelectionCmd(Kernel::CPtr<SelectionCmd> command, Selection& selection, bool useStack)
{
    CmdTransaction transaction;
    transaction.OpenWithMode(selection.GetDocument(), useStack);
    transaction.DoSelectionCmd(std::move(command), selection);
    transaction.Close();
}
