#include "visitors/MultiGuideStickVisitor.h"

#include "document/core/AppSettingsSource.h"
#include "objects/DrawObject.h"
#include "visitors/GuideSides.h"

namespace GS = GuideSides;

int MultiGuideStickVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!GS::IsTopLevel(*object) || GetSelection().Contains(object))
        return WALK_CONTINUE;
    const CRect box = GS::SpreadBounds(*object);
    uint8_t matched = 0;
    for (const Guide& g : m_guides) {
        // One side per guide: an edge before the other edge before the middle.
        const uint8_t order[3] = {g.vertical ? GS::LEFT : GS::TOP, g.vertical ? GS::RIGHT : GS::BOTTOM,
                                  g.vertical ? GS::MIDDLE_X : GS::MIDDLE_Y};
        for (const uint8_t side : order)
            if (GS::SidesOnGuide(box, g.vertical, g.position, side)) {
                matched |= side;
                break;
            }
    }
    uint8_t sticky = matched;
    uint8_t aligned = 0;
    if (GetAppSettingBool(L"Sticky Guides", true)) {
        // An object held on both edges would be stretched by a drag: the
        // second edge only records that it lies on a guide.
        if ((sticky & GS::LEFT) && (sticky & GS::RIGHT)) {
            sticky &= ~GS::RIGHT;
            aligned |= GS::RIGHT;
        }
        if ((sticky & GS::TOP) && (sticky & GS::BOTTOM)) {
            sticky &= ~GS::BOTTOM;
            aligned |= GS::BOTTOM;
        }
    } else {
        aligned = matched;
        sticky = 0;
    }
    object->SetStickiness(sticky);
    object->SetPossStickiness(aligned);
    Gather(object);
    return WALK_CONTINUE;
}
