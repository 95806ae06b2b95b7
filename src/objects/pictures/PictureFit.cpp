#include "objects/pictures/PictureFit.h"

#include "objects/PictureObject.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillSolid.h"

void FitPictureInRect(PictureObject& picture, const CRect& content, const CRect& rect)
{
    picture.SetScale(O2DLtScale());
    picture.SetTransform(O2DLtGeneral());
    if (content.IsRectEmpty() || rect.IsRectEmpty())
        return;
    picture.Transform(O2DLtGeneral(content, rect));
    picture.InvalidateBounds();
}

void DropLegacyWhiteFill(PictureObject& picture)
{
    const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(picture.GetBrushFill());
    if (solid && solid->GetColour().GetRGB() == 0xFFFFFF)
        picture.SetBrushFill(OrvelGDI::CFillNone());
}
