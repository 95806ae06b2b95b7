#pragma once
// Tells every text layout of the document, also those inside navigation bars
// and theme graphics, what to compose for when the document's mode changes.
// Tables take the target too once they exist as page objects.
#include "visitors/Visitor.h"

class OnDocModeChangedVisitor : public Visitor {
public:
    explicit OnDocModeChangedVisitor(int composeTarget);

    int VisitArtTextObject(Visited<ArtTextObject> text) override;
    int VisitFrame(Visited<Frame> frame) override;

    int GetComposeTarget() const { return m_composeTarget; }

private:
    int m_composeTarget;
};
