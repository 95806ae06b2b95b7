#pragma once
// The text-link walk of PDF output: linked stretches of text, consecutive
// runs of one link joined, with their areas; text that does not fit its
// frames gives none.
#include "objects/text/HyperLinkVisitor.h"
#include "platform/story/CHyperLinkAtt.h"

class ExportPDFHyperLinkVisitor : public HyperLinkVisitor {
public:
    ExportPDFHyperLinkVisitor() : HyperLinkVisitor(2, false, true, 0) {}
};
