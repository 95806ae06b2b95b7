#pragma once
// Adds a contents definition to the document's list; undo takes it out
// again (the first that remains becoming current when it was current).
#include "commands/DocumentCmd.h"
#include "platform/story/CTocAtts.h"

class TocDefinitions;

class CmdCreateToc : public DocumentCmd {
public:
    // The list outlives the command (the document's story root holds it).
    CmdCreateToc(TocDefinitions& list, Story::CTocAtts* atts) : m_list(list), m_atts(atts) { }
    void Do() override { Redo(); }
    void Undo() override { Take(); }
    void Redo() override { Put(false); }

protected:
    // Puts the definition (back) in the list; with `onlyTaken`, only when Take took it out.
    void Put(bool onlyTaken);
    void Take();

private:
    TocDefinitions& m_list;
    Kernel::CPtr<Story::CTocAtts> m_atts;
    bool m_taken = false;
};
