#include "commands/objects/MoveRotationCentreCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

MoveRotationCentreCmd::MoveRotationCentreCmd(Spread* spread, CPoint point, int flag)
    : m_spread(spread), m_point(point), m_flag(flag)
{
}

void MoveRotationCentreCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_object = selection.GetSingleObject();
    if (m_object) {
        m_centreSet = m_object->IsRotationCentreSet();
        m_centre = m_object->GetRotationCentre();
    }
    NotifyViews(CmdHint::kHideFeedback);
    selection.SetOrigin(m_spread, m_point);
    NotifyViews(CmdHint::kShowFeedback);
}

void MoveRotationCentreCmd::Swap()
{
    if (!m_object)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const bool wasSet = m_object->IsRotationCentreSet();
    const CPoint was = m_object->GetRotationCentre();
    if (m_centreSet)
        m_object->SetRotationCentre(m_centre);
    else
        m_object->ClearRotationCentre();
    m_centreSet = wasSet;
    m_centre = was;
    NotifyViews(CmdHint::kShowFeedback);
}
