#include "commands/SelectionCmd.h"

#include "document/Selection.h"
#include "document/core/KendrelDoc.h"

SelectionCmd::SelectionCmd() = default;

SelectionCmd::SelectionCmd(const Selection& selection)
{
    SetSelection(selection);
}

SelectionCmd::~SelectionCmd() = default;

void SelectionCmd::SetSelection(const Selection& selection)
{
    m_selection = std::make_unique<Selection>(selection);
}

void SelectionCmd::NotifyViews(int hint, const Selection* selection) const
{
    if (!m_notifyViews)
        return;
    const Selection* target = selection ? selection : m_selection.get();
    if (target && target->GetDocument())
        target->GetDocument()->OnHint(hint, const_cast<Selection*>(target));
}

DrawObject* SelectionCmd::GetSingleObject() const
{
    return m_selection ? m_selection->GetSingleObject() : nullptr;
}
