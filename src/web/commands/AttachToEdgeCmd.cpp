#include "web/commands/AttachToEdgeCmd.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"

std::wstring AttachToEdgeCmd::GetDescription(int) const
{
    if (m_edge == kBottom)
        return m_attach ? L"Attach to bottom of page" : L"Detach from bottom of page";
    return m_attach ? L"Attach to right of page" : L"Detach from right of page";
}

bool AttachToEdgeCmd::IsAttached(const DrawObject& object) const
{
    return m_edge == kBottom ? object.IsAttachedToBottom() : object.IsAttachedToRight();
}

void AttachToEdgeCmd::SetAttached(DrawObject& object, bool on) const
{
    if (m_edge == kBottom)
        object.SetAttachedToBottom(on);
    else
        object.SetAttachedToRight(on);
    // Its cached boxes and effects, and its parents', are stale now.
    object.Invalidate();
}

void AttachToEdgeCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void AttachToEdgeCmd::Redo()
{
    const Selection* selection = GetSelection();
    if (!selection)
        return;
    m_former.clear();
    for (const Selection::Entry& e : selection->GetEntries()) {
        m_former.push_back(e.object && IsAttached(*e.object));
        if (e.object)
            SetAttached(*e.object, m_attach);
    }
}

void AttachToEdgeCmd::Undo()
{
    const Selection* selection = GetSelection();
    if (!selection)
        return;
    const auto& entries = selection->GetEntries();
    for (size_t i = 0; i < entries.size() && i < m_former.size(); ++i)
        if (entries[i].object)
            SetAttached(*entries[i].object, m_former[i]);
}
