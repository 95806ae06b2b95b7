#include "commands/objects/PortCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/Port.h"

PortCmd::PortCmd(int kind, Port* port) : m_kind(kind), m_port(port)
{
    if (kind == kAdd)
        m_held.reset(port);
}

PortCmd::PortCmd(int kind, Port* port, CPoint position) : PortCmd(kind, port)
{
    m_position = position;
}

PortCmd::~PortCmd() = default;

std::wstring PortCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kAdd: return L"Add Connection Point";
    case kDelete: return L"Delete Connection Point";
    case kMove: return L"Move Connection Point";
    default: return {};
    }
}

DrawObject* PortCmd::Object() const
{
    const Selection* selection = GetSelection();
    return selection && m_port ? selection->GetSingleObject() : nullptr;
}

void PortCmd::Add(DrawObject& object)
{
    if (!m_held)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving);
    m_held->SetObject(&object);
    object.AddUserPort(std::move(m_held));
    NotifyViews(CmdHint::kSelectionChanged);
    NotifyViews(CmdHint::kShowFeedback);
}

void PortCmd::Remove(DrawObject& object)
{
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving);
    // A port that a link still uses stays on the object, which keeps it.
    if (std::unique_ptr<Port> removed = object.RemoveUserPort(m_port))
        m_held = std::move(removed);
    NotifyViews(CmdHint::kSelectionChanged);
    NotifyViews(CmdHint::kShowFeedback);
}

void PortCmd::DoSelection(Selection& selection)
{
    if (selection.GetCount() != 1)
        return;
    SetSelection(selection);
    Redo();
}

void PortCmd::Redo()
{
    DrawObject* object = Object();
    if (!object)
        return;
    switch (m_kind) {
    case kAdd: Add(*object); break;
    case kDelete: Remove(*object); break;
    case kMove:
        NotifyViews(CmdHint::kHideFeedback);
        m_previous = m_port->GetPosition();
        m_port->SetPosition(m_position);
        object->RecalcPortBounds();
        NotifyViews(CmdHint::kShowFeedback);
        break;
    default: break;
    }
}

void PortCmd::Undo()
{
    DrawObject* object = Object();
    if (!object)
        return;
    switch (m_kind) {
    case kAdd: Remove(*object); break;
    case kDelete: Add(*object); break;
    case kMove:
        NotifyViews(CmdHint::kHideFeedback);
        m_port->SetPosition(m_previous);
        object->RecalcPortBounds();
        NotifyViews(CmdHint::kShowFeedback);
        break;
    default: break;
    }
}
