#include "commands/objects/EditObjectCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/TreeConnection.h"

EditObjectCmd::EditObjectCmd(DrawObject* target, std::unique_ptr<DrawObject> edited, std::wstring description)
    : m_other(std::move(edited)), m_target(target), m_description(std::move(description))
{
}

EditObjectCmd::~EditObjectCmd() = default;

void EditObjectCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void EditObjectCmd::Swap()
{
    if (!m_target || !m_other)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    std::unique_ptr<DrawObject> backup = m_target->Duplicate();
    // The copy of attributes must not move the object in the tree.
    TreeConnection place(m_target, false);
    m_target->CopyFrom(*m_other);
    if (!place.IsUnchanged())
        place.Restore();
    m_other = std::move(backup);
    m_applied = !m_applied;
    m_target->Invalidate();
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}

void EditObjectCmd::Redo()
{
    if (!m_applied)
        Swap();
}

void EditObjectCmd::Undo()
{
    if (m_applied)
        Swap();
}
