#pragma once
// The base of commands that act on the document as a whole (pages, layers,
// masters, page size). A command keeps its own pointer to the document.
#include "platform/common/cmd/OCCmd.h"

#include <string>

class DocumentCmd : public OCCmd {
public:
    std::wstring GetDescription(int) const override { return L"Insert Object"; }
    // No command answers this query with true.
    virtual bool IsSpecial(int) const { return false; }
    // The first run.
    virtual void Do() = 0;
};
