#include "commands/objects/SizeItemsCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"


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
            // About its centre. A side without extent cannot be scaled to
            // any size, and keeps its own.
            const CRect box = o->GetSpreadBounds();
            const CPoint c = box.CenterPoint();
            const int32_t width = m_sameWidth && box.Width() != 0 ? ref.Width() : box.Width();
            const int32_t height = m_sameHeight && box.Height() != 0 ? ref.Height() : box.Height();
            const CRect target(c.x - width / 2, c.y - height / 2, c.x - width / 2 + width, c.y - height / 2 + height);
            if (target != box)
                FitToBox(*o, target);
        }
    }
    UpdateWrapOutlines(*GetSelection());
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}

void SizeItemsCmd::Undo()
{
    NotifyViews(CmdHint::kHideFeedback);
    ApplyPositions(m_positions);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}
