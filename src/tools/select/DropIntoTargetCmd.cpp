#include "tools/select/DropIntoTargetCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/ObjectPosition.h"

DropIntoTargetCmd::DropIntoTargetCmd(Mover mover) : m_mover(std::move(mover)) {}

DropIntoTargetCmd::~DropIntoTargetCmd() = default;

void DropIntoTargetCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_moves.clear();
    if (!m_mover)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (const Selection::Entry& e : selection.GetEntries()) {
        std::unique_ptr<ObjectPosition> before = e.object->CreatePosition(false);
        if (m_mover(e.object))
            m_moves.push_back({std::move(before), e.object->CreatePosition(false)});
    }
    selection.ClearCachedBounds();
    NotifyViews(CmdHint::kShowFeedback);
    if (!m_moves.empty())
        NotifyViews(CmdHint::kWrapChanged);
}

void DropIntoTargetCmd::Undo()
{
    if (m_moves.empty())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (auto it = m_moves.rbegin(); it != m_moves.rend(); ++it)
        it->before->Apply(true);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}

void DropIntoTargetCmd::Redo()
{
    if (m_moves.empty())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (Move& move : m_moves)
        move.after->Apply(true);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}
