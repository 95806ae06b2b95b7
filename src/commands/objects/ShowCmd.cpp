#include "commands/objects/ShowCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"

void ShowCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void ShowCmd::Redo()
{
    NotifyViews(CmdHint::kShowFeedback);
}

void ShowCmd::Undo()
{
    NotifyViews(CmdHint::kHideFeedback);
}
