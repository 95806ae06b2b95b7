#include "commands/objects/FillModeSelectionCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

bool FillModeSelectionCmd::IsApplicable(const Selection& selection)
{
    for (DrawObject* o : SelectedObjects(selection))
        if (o->HasPolyFillMode())
            return true;
    return false;
}

bool FillModeSelectionCmd::IsMode(const Selection& selection, int32_t mode)
{
    for (DrawObject* o : SelectedObjects(selection))
        if (o->HasPolyFillMode() && o->GetPolyFillMode() != mode)
            return false;
    return true;
}

void FillModeSelectionCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (const Selection::Entry& e : selection.GetEntries())
        m_saved.push_back(e.object ? e.object->GetPolyFillMode() : 0);
    Redo();
}

void FillModeSelectionCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (const Selection::Entry& e : GetSelection()->GetEntries())
        if (e.object && e.object->HasPolyFillMode())
            e.object->SetPolyFillMode(m_mode);
    NotifyViews(CmdHint::kShowFeedback);
}

void FillModeSelectionCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const auto& entries = GetSelection()->GetEntries();
    for (size_t i = 0; i < entries.size() && i < m_saved.size(); ++i)
        if (entries[i].object && entries[i].object->HasPolyFillMode())
            entries[i].object->SetPolyFillMode(m_saved[i]);
    NotifyViews(CmdHint::kShowFeedback);
}
