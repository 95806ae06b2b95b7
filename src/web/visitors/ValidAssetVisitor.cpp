#include "web/visitors/ValidAssetVisitor.h"

#include "objects/PictureObject.h"
#include "platform/graphics/CColourMapper.h"

int ValidAssetVisitor::Invalid()
{
    m_invalid = true;
    return WALK_STOP;
}

int ValidAssetVisitor::VisitAnimatedGIFObject(Visited<AnimatedGIFObject>)
{
    return Invalid();
}

int ValidAssetVisitor::VisitAnimatedMarqueeObject(Visited<AnimatedMarqueeObject>)
{
    return Invalid();
}

int ValidAssetVisitor::VisitVideoObject(Visited<VideoObject>)
{
    return Invalid();
}

int ValidAssetVisitor::VisitPictureObject(Visited<PictureObject> object)
{
    if (m_mode == 3)
        if (const OrvelGDI::CColourMapper* map = object->GetColourMapper(); map && !map->IsDefault())
            return Invalid();
    return VisitDrawObject(object.As<DrawObject>());
}
