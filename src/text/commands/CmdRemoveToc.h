#pragma once
// Takes a contents definition out of the document's list and keeps it, so
// that undo puts the same definition back (current again when the list
// had none). A definition not in the list leaves the list as it is.
#include "text/commands/CmdCreateToc.h"

class CmdRemoveToc : public CmdCreateToc {
public:
    using CmdCreateToc::CmdCreateToc;
    void Undo() override { Put(true); }
    void Redo() override { Take(); }
};
