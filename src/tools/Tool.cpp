#include "tools/Tool.h"

#include "commands/KendrelCmdStack.h"
#include "tools/ContextToolBar.h"
#include "tools/IToolWindow.h"
#include "tools/ToolManager.h"
#include "tools/ToolView.h"

VT_IMPLEMENT_DYNCREATE(Tool, BaseCmdTarget)

Tool::Tool() = default;
Tool::~Tool() = default;

IToolWindow& Tool::Window() const { return IToolWindow::For(GetView()); }

CPoint Tool::ToPaper(CPoint client) const { return ToolView::ClientToPaper(GetView(), client); }

ContextToolBar* Tool::GetContextToolBar() const
{
    ToolManager* manager = ToolView::GetToolManager(GetView());
    return manager ? &manager->GetContextToolBar() : nullptr;
}

bool Tool::GetZoomRect(CRect&) { return false; }
std::wstring Tool::GetContextMenu(CPoint) { return {}; }
bool Tool::GetCursor(int&) { return false; }
bool Tool::GetStatusText(std::wstring&) { return false; }

void Tool::OnLButtonDown(uint32_t flags, CPoint point)
{
    m_pressPoint = m_currentPoint = m_previousPoint = point;
    m_pressPaper = m_currentPaper = m_previousPaper = ToPaper(point);
    m_pressFlags = flags;
}

void Tool::OnLButtonDblClk(uint32_t flags, CPoint point)
{
    m_pressPoint = m_currentPoint = point;
    m_pressPaper = m_currentPaper = ToPaper(point);
    m_pressFlags = flags;
}

void Tool::OnRButtonDown(uint32_t flags, CPoint point)
{
    m_rightPressPoint = point;
    m_rightPressFlags = flags;
}

void Tool::OnMouseMove(uint32_t, CPoint point)
{
    m_previousPoint = m_currentPoint;
    m_previousPaper = m_currentPaper;
    m_currentPoint = point;
    m_currentPaper = ToPaper(point);
}

bool Tool::OnSetCursor(bool)
{
    Window().SetCursor(0);
    return true;
}

void Tool::OnActivateView(bool activate, KendrelView*, KendrelView*) { OnActivate(activate); }

void Tool::ClearContextBar()
{
    BeforeClearContextBar();
    RemoveContextBarControls();
}

void Tool::UpdateContextBar(bool force) { ToolView::RebuildContextToolBar(GetView(), this, force); }

KendrelCmdStack* Tool::GetOwnCmdStack() { return m_ownStackActive ? m_ownStack.get() : nullptr; }

void Tool::HideFeedback() { ToolView::BeginFeedbackHidden(GetView()); }
void Tool::ShowFeedback() { ToolView::EndFeedbackHidden(GetView()); }
bool Tool::IsFeedbackHidden() const { return ToolView::GetFeedbackHiddenLevel(GetView()) > 0; }

bool Tool::UpdateCursor()
{
    int cursor = 0;
    if (!GetCursor(cursor))
        return false;
    Window().SetCursor(cursor);
    return true;
}

void Tool::SetTimer(uint32_t id, uint32_t milliseconds)
{
    if (id != kViewTimerId)
        Window().SetTimer(id, milliseconds);
}

void Tool::KillTimer(uint32_t id)
{
    if (id != kViewTimerId)
        Window().KillTimer(id);
}

int Tool::WaitForDragStart(uint32_t milliseconds)
{
    IToolWindow& window = Window();
    const CPoint at = window.GetCursorClientPos();
    const CSize half = window.GetDragSize();
    const CRect rect(at.x - half.cx, at.y - half.cy, at.x + half.cx, at.y + half.cy);
    return window.LookForDragStart(rect, milliseconds);
}

void Tool::UpdateContextBarControl(uint32_t id)
{
    if (id == 0) {
        m_groupPending = true;
        return;
    }
    ContextToolBar* bar = GetContextToolBar();
    if (!bar)
        return;
    ContextBarCreateRecord record;
    record.id = id;
    const bool handled = CreateContextBarControl(record);
    ContextBarControl control;
    control.id = id;
    control.type = record.type;
    control.style = record.style;
    control.iconId = id;
    if (handled && record.control)
        control.custom = record.control;
    control.beginGroup = m_groupPending;
    m_groupPending = false;
    record.added = &bar->Add(control);
    OnContextBarControlAdded(record);
}

void Tool::RemoveContextBarControls()
{
    ContextToolBar* bar = GetContextToolBar();
    if (!bar)
        return;
    for (int i = bar->GetCount() - 1; i >= 0; --i)
        OnContextBarControlRemoved(bar->GetAt(i).id, bar->GetAt(i));
    bar->RemoveAll();
}

void Tool::BeginOwnCmdStack(KendrelDoc* document)
{
    m_ownStackActive = true;
    if (!m_ownStack)
        m_ownStack = std::make_unique<KendrelCmdStack>(document, KendrelCmdStack::kDefaultLevels);
}

void Tool::EndOwnCmdStack()
{
    m_ownStackActive = false;
    if (!m_ownStack)
        return;
    while (m_ownStack->GetOpenDepth() > 0)
        m_ownStack->Close();
    m_ownStack->Clear();
}
