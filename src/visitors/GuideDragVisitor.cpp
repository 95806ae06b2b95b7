#include "visitors/GuideDragVisitor.h"

#include "objects/DrawObject.h"
#include "visitors/GuideSides.h"

int GuideDragVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    // Only layer children are considered, so members of drawings never are.
    if (!GuideSides::IsTopLevel(*object) || GetSelection().Contains(object))
        return WALK_CONTINUE;
    const CRect box = GuideSides::SpreadBounds(*object);
    if (GuideSides::SidesOnGuide(box, m_vertical, m_position, object->GetStickiness()))
        Gather(object);
    return WALK_CONTINUE;
}
