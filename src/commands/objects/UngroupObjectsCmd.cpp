#include "commands/objects/UngroupObjectsCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/shapes/GroupObject.h"

UngroupObjectsCmd::~UngroupObjectsCmd()
{
    if (!m_inTree)
        for (GroupObject* group : m_groups)
            if (!group->GetParent())
                delete group;
}

void UngroupObjectsCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void UngroupObjectsCmd::Redo()
{
    const Selection* selection = GetSelection();
    if (!selection || !m_inTree)
        return;
    KendrelDoc* document = selection->GetDocument();
    NotifyViews(CmdHint::kHideFeedback);
    if (document)
        document->OnHint(CmdHint::kRemoving, const_cast<Selection*>(selection));
    m_positions.CaptureOnly(*selection, true);
    m_moves.Clear();
    m_groups.clear();
    Selection freed(document);
    for (DrawObject* o : SelectedObjects(*selection)) {
        auto* group = dynamic_cast<GroupObject*>(o);
        if (!group || !group->GetParent())
            continue;
        DissolveGroup(*group, m_moves, &freed);
        m_groups.push_back(group);
    }
    m_inTree = false;
    NotifyViews(CmdHint::kSelectionChanged, &freed);
    NotifyViews(CmdHint::kShowFeedback, &freed);
    NotifyViews(CmdHint::kWrapChanged, &freed);
}

void UngroupObjectsCmd::Undo()
{
    const Selection* selection = GetSelection();
    if (!selection || m_inTree)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    if (KendrelDoc* document = selection->GetDocument())
        document->OnHint(CmdHint::kRemoving, const_cast<Selection*>(selection));
    m_moves.RestoreAll();
    ApplyPositions(m_positions);
    for (GroupObject* group : m_groups)
        InvalidateBoxesUpwards(group);
    for (GroupObject* group : m_groups)
        group->NotifyReinserted();
    m_inTree = true;
    NotifyViews(CmdHint::kSelectionChanged);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}
