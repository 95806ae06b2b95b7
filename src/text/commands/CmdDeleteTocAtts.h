#pragma once
// Deletes a table of contents: its paragraphs out of every story, then its
// definition out of the document's list. Both run as steps of their own in
// the transaction it opens, so the undo stack undoes and redoes them; its
// own undo and redo do nothing.
#include "commands/DocumentCmd.h"
#include "platform/story/CTocAtts.h"

class KendrelDoc;
class StoryRoot;

class CmdDeleteTocAtts : public DocumentCmd {
public:
    CmdDeleteTocAtts(Story::CTocAtts* atts, KendrelDoc* document, StoryRoot& root)
        : m_atts(atts), m_document(document), m_root(root)
    {
    }
    void Do() override;
    void Undo() override { }
    void Redo() override { }

private:
    Kernel::CPtr<Story::CTocAtts> m_atts;
    KendrelDoc* m_document;
    StoryRoot& m_root;
};
