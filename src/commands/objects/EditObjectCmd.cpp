#include "commands/objects/EditObjectCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/TreeConnection.h"
#include "objects/tables/TableObject.h"
#include "objects/text/Frame.h"

EditObjectCmd::EditObjectCmd(DrawObject* target, std::unique_ptr<DrawObject> edited, std::wstring description)
    : m_after(std::move(edited)), m_target(target), m_description(std::move(description))
{
}

EditObjectCmd::~EditObjectCmd() = default;

std::unique_ptr<DrawObject> EditObjectCmd::Snapshot(const DrawObject& object)
{
    if (const auto* frame = dynamic_cast<const Frame*>(&object))
        return frame->DuplicateWithoutStory();
    if (const auto* table = dynamic_cast<const TableObject*>(&object))
        return table->DuplicateOutOfRoot();
    return object.Duplicate();
}

void EditObjectCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    if (!m_target || !m_after || m_before)
        return;
    m_before = Snapshot(*m_target);
    Redo();
}

void EditObjectCmd::Apply(const DrawObject& state)
{
    NotifyViews(CmdHint::kHideFeedback);
    // The copy of attributes must not move the object in the tree.
    TreeConnection place(m_target, false);
    m_target->CopyFrom(state);
    if (!place.IsUnchanged())
        place.Restore();
    m_applied = !m_applied;
    m_target->Invalidate();
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}

void EditObjectCmd::Redo()
{
    if (!m_applied && m_before)
        Apply(*m_after);
}

void EditObjectCmd::Undo()
{
    if (m_applied)
        Apply(*m_before);
}
