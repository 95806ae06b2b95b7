#include "commands/text/PathTextEditCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/text/PathTextCurve.h"
#include "objects/text/PathTextObject.h"

#include <algorithm>

PathTextEditCmd::PathTextEditCmd(int kind, int subPath, double value)
    : m_kind(kind), m_subPath(subPath), m_value(value)
{
}

std::wstring PathTextEditCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kMoveStart:
        return L"Move Text Start Position";
    case kMoveEnd:
        return L"Move Text End Position";
    default:
        return L"Adjust Text Vertical Alignment";
    }
}

void PathTextEditCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    SwapRunValue();
}

PathTextObject* PathTextEditCmd::Target() const
{
    const Selection* selection = GetSelection();
    return selection ? dynamic_cast<PathTextObject*>(selection->GetSingleObject()) : nullptr;
}

void PathTextEditCmd::SwapRunValue()
{
    PathTextObject* object = Target();
    PathTextCurve* run = object ? object->FindCurve(m_subPath) : nullptr;
    if (!run)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const double value = std::clamp(m_value, 0.0, 1.0);
    double kept = 0;
    switch (m_kind) {
    case kMoveStart:
        kept = std::clamp(run->GetStart(), 0.0, 1.0);
        run->SetStart(value);
        break;
    case kMoveEnd:
        kept = std::clamp(run->GetEnd(), 0.0, 1.0);
        run->SetEnd(value);
        break;
    default:
        kept = run->GetVerticalAdjust();
        run->SetVerticalAdjust(value);
        run->Uncompose();
        break;
    }
    m_value = kept;
    object->RefreshCurve(m_subPath);
    object->Invalidate();
    NotifyViews(CmdHint::kShowFeedback);
}
