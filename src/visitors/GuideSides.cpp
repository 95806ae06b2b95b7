#include "visitors/GuideSides.h"

#include "document/Layer.h"
#include "objects/DrawObject.h"

namespace GuideSides {

CRect SpreadBounds(DrawObject& object)
{
    // The outline's edges, not the line drawn round them.
    return object.GetTotalTransform().Applied(object.GetPathBBox()).Normalized();
}

uint8_t SidesOnGuide(const CRect& box, bool vertical, int32_t position, uint8_t sides)
{
    uint8_t found = 0;
    if (vertical) {
        if ((sides & LEFT) && box.left == position)
            found |= LEFT;
        if ((sides & RIGHT) && box.right == position)
            found |= RIGHT;
        if ((sides & MIDDLE_X) && Middle(box.left, box.right) == position)
            found |= MIDDLE_X;
    } else {
        if ((sides & TOP) && box.top == position)
            found |= TOP;
        if ((sides & BOTTOM) && box.bottom == position)
            found |= BOTTOM;
        if ((sides & MIDDLE_Y) && Middle(box.top, box.bottom) == position)
            found |= MIDDLE_Y;
    }
    return found;
}

bool IsTopLevel(const DrawObject& object)
{
    return !DynamicDowncast<Layer>(&object) && DynamicDowncast<Layer>(object.GetParent());
}

} // namespace GuideSides
