#pragma once
// Whether any link of a document (an object's, a menu's, one in text)
// opens its target in a lightbox: the site then needs the lightbox's
// pictures. Stops at the first such link.
#include "web/visitors/CompleteHyperlinkVisitor.h"

class LightBoxLinkFinder : public CompleteHyperlinkVisitor {
public:
    explicit LightBoxLinkFinder(KendrelDoc* document) : CompleteHyperlinkVisitor(document, 0x2 | 0x4 | 0x8) {}

    static bool DocumentUsesLightBox(KendrelDoc& document);

    int OnHyperlink(const Hyperlink* link) override;
    int OnTextHyperlink(const Story::CHyperLinkAtt& link) override;
    bool Found() const { return m_found; }

private:
    bool m_found = false;
};
