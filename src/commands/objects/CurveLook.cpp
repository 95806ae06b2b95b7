#include "commands/objects/CurveLook.h"

#include "objects/DrawObject.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/raster/effects/CLayerEffects.h"

void CopyCurveLook(DrawObject& source, DrawObject& curve, bool withEffects)
{
    const WrapOutline& wrap = source.GetWrapOutline();
    curve.SetWrapSettings(wrap.GetBorders(), wrap.GetStyle(), wrap.GetSide());
    curve.SetPenFill(source.GetEffectivePenFill());
    if (source.GetPenTransparency())
        curve.SetPenTransparency(*source.GetPenTransparency());
    if (source.GetBrushFill())
        curve.SetBrushFill(*source.GetBrushFill());
    if (source.GetBrushTransparency())
        curve.SetBrushTransparency(*source.GetBrushTransparency());
    curve.SetLineStyle(source.GetEffectiveLineStyle());
    curve.SetBorder(source.GetBorder());
    if (withEffects)
        if (const CLayerEffects* effects = source.GetLayerEffects(false))
            if (CLayerEffects* target = curve.EditLayerEffects(true))
                *target = *effects;
}
