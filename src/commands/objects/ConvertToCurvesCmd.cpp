#include "commands/objects/ConvertToCurvesCmd.h"

#include "commands/objects/JoinCurvesCmd.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/geometry/O2DPolyCurve.h"

void ConvertToCurvesCmd::Replace(const Selection& selection)
{
    for (DrawObject* o : OutermostSelected(selection)) {
        Spread* spread = SpreadOf(o);
        if (!spread || !o->GetParent())
            continue;
        const O2DPolyCurve outline = JoinCurvesCmd::CurvesOf(*o);
        // An object that draws no outline stays as it is.
        if (!outline.HasPoints())
            continue;
        std::unique_ptr<PolyCurveObject> curve = MakeCurve(*o);
        curve->SetCurve(outline);
        Selection one(selection.GetDocument());
        one.Add(o);
        PolyCurveObject* placed = curve.release();
        Place(one, o, spread, placed);
    }
}
