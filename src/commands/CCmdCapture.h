#pragma once
// A listener that sees every command a transaction runs before the undo
// stack does, and may take a command over (answer false): the table-editing
// tool keeps the edits of the cell under edit on its own stack this way.
// The registered captures form one ordered list for the process, used on
// the GUI thread only; a capture removes itself before it goes away.
#include "platform/kernel/CRefCount.h"

#include <string>

class CObject;
class DocumentCmd;
class OCCmd;
class Selection;
class SelectionCmd;

class CCmdCapture {
public:
    // Each receives its own reference to the command; true lets it go on.
    virtual bool OnDocumentCmd(Kernel::CPtr<DocumentCmd>) { return true; }
    virtual bool OnSelectionCmd(Kernel::CPtr<SelectionCmd>, Selection&) { return true; }
    virtual bool OnAddDo(Kernel::CPtr<OCCmd>, CObject*) { return true; }
    virtual void OnOpen(const std::wstring& /*description*/, bool /*useStack*/) {}
    virtual void OnClose() {}
    virtual void BeginGroup() {}
    virtual void EndGroup() {}
    virtual void Suspend() {}
    virtual void Resume() {}

protected:
    virtual ~CCmdCapture() = default;
};

// Appends unless already registered.
void AddCommandCapture(CCmdCapture* capture);
void RemoveCommandCapture(CCmdCapture* capture);
bool IsCommandCaptureRegistered(const CCmdCapture* capture);
bool HasCommandCaptures();
void NotifyCmdCapturesBeginGroup();
void NotifyCmdCapturesEndGroup();
void NotifyCmdCapturesSuspend();
void NotifyCmdCapturesResume();

// What the transaction asks: each capture in order until one takes the
// command over (false).
bool OfferDocumentCmdToCaptures(const Kernel::CPtr<DocumentCmd>& command);
bool OfferSelectionCmdToCaptures(const Kernel::CPtr<SelectionCmd>& command, Selection& selection);
bool OfferAddDoToCaptures(const Kernel::CPtr<OCCmd>& command, CObject* target);
void NotifyCmdCapturesOpen(const std::wstring& description, bool useStack);
void NotifyCmdCapturesClose();
