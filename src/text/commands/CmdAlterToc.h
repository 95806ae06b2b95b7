#pragma once
// Changes a contents definition's settings in place: the definition object
// the document's list holds stays the same, its contents and the other
// settings trade places at each do, undo and redo.
#include "commands/DocumentCmd.h"
#include "platform/story/CTocAtts.h"

class CmdAlterToc : public DocumentCmd {
public:
    // `definition` is the document's; `settings` the new ones (copied).
    CmdAlterToc(Story::CTocAtts* definition, const Story::CTocAtts& settings)
        : m_definition(definition), m_other(settings.Clone())
    {
    }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    Kernel::CPtr<Story::CTocAtts> m_definition;
    Kernel::CPtr<Story::CTocAtts> m_other;
};
