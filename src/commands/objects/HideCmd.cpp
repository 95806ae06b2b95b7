#include "commands/objects/HideCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"

void HideCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void HideCmd::Redo()
{
    NotifyViews(CmdHint::kHideFeedback);
}

void HideCmd::Undo()
{
    NotifyViews(CmdHint::kShowFeedback);
}
