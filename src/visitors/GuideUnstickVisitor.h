#pragma once
// The objects to release when a guide goes away or moves off them: top-level
// objects with one of the guide's sides (aligned, and sticky when asked) on
// the guide's position.
#include "visitors/InfoVisitor.h"

class GuideUnstickVisitor : public InfoVisitor {
public:
    GuideUnstickVisitor(KendrelDoc* document, bool vertical, int32_t position, uint8_t guideSides, bool includeSticky)
        : InfoVisitor(document, true, false, 0), m_guideSides(guideSides), m_position(position), m_vertical(vertical),
          m_includeSticky(includeSticky)
    {
    }
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    uint8_t m_guideSides;
    int32_t m_position;
    bool m_vertical;
    bool m_includeSticky;
};
