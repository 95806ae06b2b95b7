#pragma once
// Brackets a change of the user's details in one undo step: the command
// run last (uncompose 0) refreshes every user-details field of the
// document after the change, the one run first (uncompose 1) refreshes
// them after an undo has put the earlier details back.
#include "commands/DocumentCmd.h"

class KendrelDoc;

class UpdateUserDetailsCmd : public DocumentCmd {
public:
    UpdateUserDetailsCmd(KendrelDoc* document, int uncompose) : m_document(document), m_uncompose(uncompose) {}
    std::wstring GetDescription(int) const override { return L"Set User Details"; }
    void Do() override { Redo(); }
    void Redo() override;
    void Undo() override;

private:
    // Refreshing a field also recomposes its story, so the marking pass
    // before a change has nothing of its own to do.
    void Update();

    KendrelDoc* m_document;
    int m_uncompose;
};
