#pragma once
// Carries a change of page size to the objects: each top-level object (and
// each group as a whole) is stretched by the factors that map the old page
// onto the new one, or, when it must keep its proportions, scaled by the
// smaller factor and centred where a free stretch would have put it.
#include "platform/geometry/CSize.h"
#include "visitors/Visitor.h"

class PageSizeChangeVisitor : public Visitor {
public:
    PageSizeChangeVisitor(KendrelDoc* document, CSize newSize, CSize oldSize);
    int VisitDrawObject(Visited<DrawObject> object) override;
    // The objects, then the page hints of the spread, whose positions
    // stretch with the page.
    int VisitPageContent(Spread* spread) override;

    double GetScaleX() const { return m_sx; }
    double GetScaleY() const { return m_sy; }

private:
    KendrelDoc* m_document;
    double m_sx = 1.0;
    double m_sy = 1.0;
};
