#include "commands/objects/LockObjectsCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

void LockObjectsCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void LockObjectsCmd::Redo()
{
    const Selection* selection = GetSelection();
    if (!selection)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_former.clear();
    for (const Selection::Entry& e : selection->GetEntries())
        m_former.push_back(e.object && e.object->IsLocked());
    for (const Selection::Entry& e : selection->GetEntries())
        if (e.object)
            e.object->SetLocked(m_lock);
    NotifyViews(CmdHint::kShowFeedback);
}

void LockObjectsCmd::Undo()
{
    const Selection* selection = GetSelection();
    if (!selection)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const auto& entries = selection->GetEntries();
    for (size_t i = 0; i < entries.size() && i < m_former.size(); ++i)
        if (entries[i].object)
            entries[i].object->SetLocked(m_former[i]);
    NotifyViews(CmdHint::kShowFeedback);
}
