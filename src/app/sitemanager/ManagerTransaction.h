#pragma once
// The one undo step a manager tab writes when it is left: opened at the
// first command, so a visit that changed nothing leaves no empty step.
#include "commands/CmdTransaction.h"

#include <string>

class DocumentCmd;
class KendrelDoc;

class ManagerTransaction {
public:
    ManagerTransaction(KendrelDoc& document, std::wstring description)
        : m_document(document), m_description(std::move(description))
    {
    }

    void Run(Kernel::CPtr<DocumentCmd> command);
    int Count() const { return m_count; }

private:
    KendrelDoc& m_document;
    std::wstring m_description;
    CmdTransaction m_transaction; // closes on destruction
    int m_count = 0;
};
