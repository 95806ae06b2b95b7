#include "commands/objects/CombineCurvesCmd.h"

#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/geometry/O2DPolyCurve.h"

void CombineCurvesCmd::Replace(const Selection& selection)
{
    const std::vector<DrawObject*> selected = SelectedObjects(selection);
    for (Spread* spread : SelectedSpreads(selection)) {
        Selection curves(selection.GetDocument());
        for (DrawObject* o : selected)
            if (SpreadOf(o) == spread && dynamic_cast<PolyCurveObject*>(o))
                curves.Add(o);
        if (curves.IsEmpty())
            continue;
        DrawObject* first = curves.GetEntries().front().object;
        std::unique_ptr<PolyCurveObject> combined = MakeCurve(*first);
        const O2DLtGeneral toCombined = combined->GetLocalTransform().GetInverse();
        O2DPolyCurve all;
        for (const Selection::Entry& e : curves.GetEntries()) {
            O2DPolyCurve curve = static_cast<PolyCurveObject*>(e.object)->GetCurve();
            O2DLtGeneral t = e.object->GetLocalTransform();
            t *= toCombined;
            curve.Transform(t);
            all.AddCurves(curve);
        }
        combined->SetCurve(all);
        PolyCurveObject* placed = combined.release();
        Place(curves, first, spread, placed);
    }
}
