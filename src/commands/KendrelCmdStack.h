#pragma once
// The document's undo stack: opening a group takes the document lock and
// tells the views a change begins (hint 81); closing tells them it ended
// (hint 82) and releases the lock. A stack that is not the document's active
// one (a tool's private stack) takes the lock but sends no hint.
#include "platform/common/cmd/OCCmdStack.h"

class DocumentCmd;
class KendrelDoc;
class Selection;
class SelectionCmd;

class KendrelCmdStack : public OCCmdStack {
public:
    static constexpr unsigned kDefaultLevels = 99;

    KendrelCmdStack(KendrelDoc* document, unsigned levels);

    void Open(const wchar_t* description) override;
    void Close() override;
    // Ends like Close, after undoing the group.
    void Abandon() override;

    // The command is on the stack before it runs.
    void DoSelectionCmd(Selection& selection, Kernel::CPtr<SelectionCmd> command);
    void DoDocumentCmd(Kernel::CPtr<DocumentCmd> command);
    bool IsTemporaryStack() const;
    KendrelDoc* GetDocument() const { return m_document; }

private:
    KendrelDoc* m_document; // not owned
};
