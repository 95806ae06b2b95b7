#pragma once
// Composes the document's text a little at a time. Composition runs on the
// GUI thread from the idle step (ComposeStep), never as a worker task, so
// its Step does nothing.
#include "document/core/DocThread.h"

class KendrelDoc;

class ComposeStoryThread : public DocThread {
public:
    explicit ComposeStoryThread(KendrelDoc* document) : m_document(document) {}

    bool Step() override { return false; }
    // The next part of the text, while no view drags an object anchored in
    // it; true when more remains to compose.
    bool ComposeStep();

private:
    KendrelDoc* m_document;
};
