#include "commands/objects/SplitCurvesCmd.h"

#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/geometry/O2DPolyCurve.h"

void SplitCurvesCmd::Replace(const Selection& selection)
{
    for (DrawObject* o : SelectedObjects(selection)) {
        auto* whole = dynamic_cast<PolyCurveObject*>(o);
        if (!whole || !whole->GetParent() || whole->GetCurve().GetSize() == 0)
            continue;
        const O2DPolyCurve& curve = whole->GetCurve();
        for (size_t i = 0; i < curve.GetSize(); ++i) {
            std::unique_ptr<PolyCurveObject> piece = MakeCurve(*whole);
            O2DPolyCurve one;
            one.Add(curve[i]);
            piece->SetCurve(one);
            whole->InsertAfter(piece.get());
            m_new.push_back(piece.release());
        }
        m_inputs.push_back(whole->Disconnect());
    }
}
