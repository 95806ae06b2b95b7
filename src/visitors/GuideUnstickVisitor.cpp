#include "visitors/GuideUnstickVisitor.h"

#include "objects/DrawObject.h"
#include "visitors/GuideSides.h"

int GuideUnstickVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!GuideSides::IsTopLevel(*object) || GetSelection().Contains(object))
        return WALK_CONTINUE;
    uint8_t sides = object->GetPossStickiness();
    if (m_includeSticky)
        sides |= object->GetStickiness();
    const CRect box = GuideSides::SpreadBounds(*object);
    if (GuideSides::SidesOnGuide(box, m_vertical, m_position, sides & m_guideSides))
        Gather(object);
    return WALK_CONTINUE;
}
