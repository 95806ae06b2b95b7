#include "commands/objects/ReplaceCurvesCmd.h"

#include "commands/objects/CurveLook.h"

std::unique_ptr<PolyCurveObject> ReplaceCurvesCmd::MakeCurve(DrawObject& source)
{
    auto curve = std::make_unique<PolyCurveObject>();
    CopyCurveLook(source, *curve, true);
    curve->SetTransform(source.GetLocalTransform());
    return curve;
}
