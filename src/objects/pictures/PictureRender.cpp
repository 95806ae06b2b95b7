#include "objects/pictures/PictureRender.h"

#include "objects/PictureObject.h"

int RenderContentThenHints(PictureObject& picture, OrvelGDI::CRenderContext& rc)
{
    if (picture.DrawEffect::RenderEffects(rc) != DrawEffect::kRendered) {
        picture.DrawShape(rc);
        picture.DrawFrameHints(rc);
    }
    const int aborted = picture.DrawObject::Render(rc);
    picture.DrawTabOrderBadge(rc);
    return aborted;
}
