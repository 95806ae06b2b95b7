#pragma once
// The objects to carry along when a guide is dragged: top-level objects whose
// sticky sides hold on the guide's position.
#include "visitors/InfoVisitor.h"

class GuideDragVisitor : public InfoVisitor {
public:
    GuideDragVisitor(KendrelDoc* document, bool vertical, int32_t position)
        : InfoVisitor(document, true, false, VISIT_NONPRINTING_LAYERS), m_vertical(vertical), m_position(position)
    {
    }
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    bool m_vertical;
    int32_t m_position;
};
