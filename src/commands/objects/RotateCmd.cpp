#include "commands/objects/RotateCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <algorithm>

RotateCmd::RotateCmd(OCAngle angle, int centreMode, bool merge, bool hint18)
    : m_angle(angle), m_centreMode(centreMode), m_merge(merge), m_hint18(hint18)
{
}

bool RotateCmd::CanMerge(const OCCmd* other) const
{
    const auto* next = dynamic_cast<const RotateCmd*>(other);
    return m_merge && next && next->m_centreMode == m_centreMode && next->m_centre == m_centre && GetSelection() &&
           next->GetSelection() && GetSelection()->GetEntries() == next->GetSelection()->GetEntries();
}

void RotateCmd::Merge(OCCmd* other)
{
    // The positions to go back to stay those of the first rotation.
    if (const auto* next = dynamic_cast<const RotateCmd*>(other))
        m_angle = OCAngle(m_angle.hundredths + next->m_angle.hundredths);
}

void RotateCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    NotifyViews(CmdHint::kHideFeedback);
    const std::vector<DrawObject*> objects = OutermostSelected(selection);
    if (!objects.empty()) {
        CRect box = objects.front()->GetSpreadBounds();
        for (DrawObject* o : objects) {
            const CRect r = o->GetSpreadBounds();
            box = CRect(std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                        std::max(box.bottom, r.bottom));
        }
        m_centre = box.CenterPoint();
        // The selection tool turns about the rotation centre the user placed.
        if (m_centreMode == kAboutOrigin)
            m_centre = selection.GetOrigin();
    }
    m_before.CaptureOnly(*GetSelection(), true);
    O2DLtGeneral t = O2DLtTranslate(-m_centre.x, -m_centre.y);
    t.Combine(O2DLtRotate(m_angle));
    t.Combine(O2DLtTranslate(m_centre.x, m_centre.y));
    for (DrawObject* o : objects)
        TransformInSpread(*o, t);
    UpdateWrapOutlines(*GetSelection());
    NotifyViews(CmdHint::kShowFeedback);
    if (m_hint18)
        NotifyViews(CmdHint::kSecondary);
    NotifyViews(CmdHint::kWrapChanged);
}

void RotateCmd::Undo()
{
    SwapSelectionPositions(*this, m_after, m_before);
}

void RotateCmd::Redo()
{
    SwapSelectionPositions(*this, m_before, m_after);
}
