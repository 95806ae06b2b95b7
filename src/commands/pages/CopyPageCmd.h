#pragma once
// Copies one page of a document onto a page of another (pages that come in
// from a template or a wizard): its layers, ruler guides, masters, page
// layout and objects. Every part of the copy runs as a command of its own
// in the same undo step, so that undo gives the destination page back whole
// (the layers a first page loses with their objects included); this one
// holds the page layout, which has no command of its own.
#include "commands/DocumentCmd.h"

#include <memory>

class KendrelDoc;
class Layout;

class CopyPageCmd : public DocumentCmd {
public:
    CopyPageCmd(KendrelDoc* sourceDocument, int sourcePage, KendrelDoc* destinationDocument, int destinationPage);
    ~CopyPageCmd() override;

    void Do() override;
    void Undo() override { SwapLayout(); }
    void Redo() override { SwapLayout(); }

private:
    void SwapLayout();

    KendrelDoc* m_sourceDocument;      // not owned
    int m_sourcePage;
    KendrelDoc* m_destinationDocument; // not owned
    int m_destinationPage;
    std::unique_ptr<Layout> m_layout; // the destination page's other layout
};
