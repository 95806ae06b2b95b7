#pragma once
// The one way to change a document: open a transaction, pass it commands,
// close it. Registered command captures see each command first and may
// take it over. The commands go onto the document's undo stack and run there
// (or, without the stack, run and are kept nowhere). An open transaction
// holds the document lock; one still open when it goes out of scope (an
// exception on the way) is closed then.
#include "platform/kernel/CRefCount.h"

#include <string>

class CObject;
class DocumentCmd;
class OCCmd;
class KendrelDoc;
class OCCmdStack;
class Selection;
class SelectionCmd;

class CmdTransaction {
public:
    CmdTransaction() = default;
    CmdTransaction(const CmdTransaction&) = delete;
    CmdTransaction& operator=(const CmdTransaction&) = delete;
    ~CmdTransaction();

    void Open(KendrelDoc* document, const wchar_t* description = nullptr);
    void OpenWithMode(KendrelDoc* document, bool useStack, const wchar_t* description = nullptr);
    void DoSelectionCmd(Kernel::CPtr<SelectionCmd> command, Selection& selection);
    void DoDocumentCmd(Kernel::CPtr<DocumentCmd> command);
    // A text-engine command that runs on a target through BaseDo.
    void AddDo(Kernel::CPtr<OCCmd> command, CObject* target);
    void SetDescription(const std::wstring& description, bool flag = false);
    // Close then undoes the group: no step is kept.
    void SetAbandon() { m_abandon = true; }
    void Close();
    bool IsOpen() const { return m_open; }

private:
    KendrelDoc* m_document = nullptr; // not owned
    OCCmdStack* m_stack = nullptr;    // not owned
    bool m_abandon = false;
    bool m_useStack = true;
    bool m_open = false;
};

// Opens a transaction on the selection's document, runs the command, and
// closes it, on an exception too.
void RunSelectionCmd(Kernel::CPtr<SelectionCmd> command, Selection& selection, bool useStack);
