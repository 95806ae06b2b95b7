#include "commands/objects/SizeItemsCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <cmath>

namespace {
// A side with no extent keeps its size: no division by zero.
double Factor(bool same, int32_t reference, int32_t own)
{
    return same && own != 0 ? std::abs(static_cast<double>(reference) / own) : 1.0;
}
} // namespace

void SizeItemsCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void SizeItemsCmd::Redo()
{
    const Selection* selection = GetSelection();
    if (!selection)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_positions.CaptureOnly(*selection, true);
    DrawObject* reference = selection->GetLastAdded();
    if (reference && (m_sameWidth || m_sameHeight)) {
        const CRect ref = reference->GetSpreadBounds();
        for (DrawObject* o : OutermostSelected(*selection)) {
            if (o == reference)
                continue;
            const CRect box = o->GetSpreadBounds();
            const CPoint c = box.CenterPoint();
            O2DLtGeneral t = O2DLtTranslate(-c.x, -c.y);
            t.Combine(O2DLtScale(Factor(m_sameWidth, ref.Width(), box.Width()),
                                 Factor(m_sameHeight, ref.Height(), box.Height())));
            t.Combine(O2DLtTranslate(c.x, c.y));
            TransformInSpread(*o, t);
        }
    }
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}

void SizeItemsCmd::Undo()
{
    NotifyViews(CmdHint::kHideFeedback);
    m_positions.ApplyAll(true);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}
