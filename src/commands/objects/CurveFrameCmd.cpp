#include "commands/objects/CurveFrameCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"

void CurveFrameCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    if (!GetObjectCurve(*GetSelection()))
        return;
    m_before.CaptureOnly(*GetSelection(), true);
    Exchange();
    m_after.CaptureOnly(*GetSelection(), true);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}

void CurveFrameCmd::Run(ObjectPositions& positions)
{
    if (!Exchange())
        return;
    positions.ApplyAll(false);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}
