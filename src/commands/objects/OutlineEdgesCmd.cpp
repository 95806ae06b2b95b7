#include "commands/objects/OutlineEdgesCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

void OutlineEdgesCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (const Selection::Entry& e : selection.GetEntries())
        m_saved.push_back(e.object ? e.object->GetOutlineApply() : 0);
    Redo();
}

void OutlineEdgesCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (const Selection::Entry& e : GetSelection()->GetEntries())
        if (e.object) {
            e.object->SetOutlineApply(m_sides);
            e.object->Invalidate();
        }
    NotifyViews(CmdHint::kShowFeedback);
}

void OutlineEdgesCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const auto& entries = GetSelection()->GetEntries();
    for (size_t i = 0; i < entries.size() && i < m_saved.size(); ++i)
        if (entries[i].object) {
            entries[i].object->SetOutlineApply(m_saved[i]);
            entries[i].object->Invalidate();
        }
    NotifyViews(CmdHint::kShowFeedback);
}
