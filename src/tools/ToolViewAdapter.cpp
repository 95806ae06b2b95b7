#include "tools/ToolViewAdapter.h"

#include "tools/Tool.h"
#include "view/KendrelView.h"

Tool* ToolViewAdapter::AsTool() { return &m_tool; }
BaseCmdTarget* ToolViewAdapter::AsCmdTarget() { return &m_tool; }

void ToolViewAdapter::InitTarget(KendrelDoc* document, KendrelView* view)
{
    static_cast<BaseCmdTarget&>(m_tool).Init(document, view);
}

void ToolViewAdapter::Activate() { m_tool.Activate(); }
void ToolViewAdapter::Deactivate() { m_tool.Deactivate(); }
bool ToolViewAdapter::StaysAsTemporaryTool() const { return m_tool.StaysAsTemporaryTool(); }

void ToolViewAdapter::OnMouseMove(uint32_t flags, CPoint point) { m_tool.OnMouseMove(flags, point); }
void ToolViewAdapter::OnMouseLeave() { m_tool.OnMouseLeave(); }
void ToolViewAdapter::OnLButtonDown(uint32_t flags, CPoint point) { m_tool.OnLButtonDown(flags, point); }
void ToolViewAdapter::OnLButtonUp(uint32_t flags, CPoint point) { m_tool.OnLButtonUp(flags, point); }
void ToolViewAdapter::OnLButtonDblClk(uint32_t flags, CPoint point) { m_tool.OnLButtonDblClk(flags, point); }
void ToolViewAdapter::OnMButtonDown(uint32_t flags, CPoint point) { m_tool.OnMButtonDown(flags, point); }
void ToolViewAdapter::OnMButtonUp(uint32_t flags, CPoint point) { m_tool.OnMButtonUp(flags, point); }
void ToolViewAdapter::OnRButtonDown(uint32_t flags, CPoint point) { m_tool.OnRButtonDown(flags, point); }
void ToolViewAdapter::OnRButtonUp(uint32_t flags, CPoint point) { m_tool.OnRButtonUp(flags, point); }

// The view counts 120 to a notch; tools think in notches.
void ToolViewAdapter::OnMouseWheel(uint32_t flags, CPoint point, double delta)
{
    m_tool.OnMouseWheel(flags, point.x, point.y, delta / 120);
}

bool ToolViewAdapter::OnSetCursor() { return m_tool.OnSetCursor(true); }
void ToolViewAdapter::UpdateCursor() { m_tool.UpdateCursor(); }
void ToolViewAdapter::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) { m_tool.OnKeyDown(key, repeat, flags); }
void ToolViewAdapter::OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) { m_tool.OnKeyUp(key, repeat, flags); }
void ToolViewAdapter::OnSysKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    m_tool.OnSysKeyDown(key, repeat, flags);
}
void ToolViewAdapter::OnSysKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) { m_tool.OnSysKeyUp(key, repeat, flags); }
void ToolViewAdapter::OnChar(uint32_t ch, uint32_t repeat, uint32_t flags) { m_tool.OnChar(ch, repeat, flags); }
void ToolViewAdapter::OnSysChar(uint32_t ch, uint32_t repeat, uint32_t flags) { m_tool.OnSysChar(ch, repeat, flags); }
void ToolViewAdapter::OnTimer(int id) { m_tool.OnTimer(static_cast<uint32_t>(id)); }
void ToolViewAdapter::OnSetFocus() { m_tool.OnSetFocus(); }
void ToolViewAdapter::OnKillFocus() { m_tool.OnKillFocus(); }
void ToolViewAdapter::OnCancel() { m_tool.CancelEdit(); }

std::wstring ToolViewAdapter::GetStatusText()
{
    std::wstring text;
    return m_tool.GetStatusText(text) ? text : std::wstring();
}

void ToolViewAdapter::DrawFeedback(OrvelGDI::CRenderContext& overlay) { m_tool.Draw(overlay); }
void ToolViewAdapter::HideFeedback() { m_tool.HideFeedback(); }
void ToolViewAdapter::ShowFeedback() { m_tool.ShowFeedback(); }
void ToolViewAdapter::OnInvalidate() { m_tool.OnViewInvalidated(); }
bool ToolViewAdapter::IsDragging() const { return m_tool.IsDragging() != 0; }
void ToolViewAdapter::OnBeginSelectionChange() { m_tool.OnHideFeedback(); }
void ToolViewAdapter::OnEndSelectionChange() { m_tool.OnShowFeedback(); }
void ToolViewAdapter::OnSelectionUnchanged() { m_tool.RefreshState(); }
void ToolViewAdapter::OnSelectionChanged(bool reset, bool force) { m_tool.SelectEditTool(reset, force); }

void ToolViewAdapter::OnActivateView(bool activate, KendrelView* activated, KendrelView* deactivated)
{
    m_tool.OnActivateView(activate, activated, deactivated);
}

void ToolViewAdapter::OnCommandStateChanged() { m_tool.OnStoryChanged(); }

void ToolViewAdapter::OnUpdate(KendrelView* sender, int hint, CObject* object)
{
    m_tool.OnUpdate(sender, hint, object);
}

std::wstring ToolViewAdapter::GetPopupMenu(CPoint point)
{
    if (m_tool.IsDragging())
        return kNoMenu;
    return m_tool.GetContextMenu(point);
}

void ToolViewAdapter::AdjustPopupMenu(const std::wstring& menu, std::vector<ViewMenuItem>& items)
{
    m_tool.AdjustContextMenu(menu, items);
}

bool ToolViewAdapter::GetKeyboardMenuPoint(CPoint& client)
{
    return m_tool.GetKeyboardMenuPoint(client);
}

int ToolViewAdapter::OnDragEnter(CPoint point, uint32_t keys) { return m_tool.OnDragEnter(nullptr, keys, point); }

int ToolViewAdapter::OnDragOver(CPoint point, uint32_t keys)
{
    return m_tool.IsDragging() ? m_tool.OnDragOver(nullptr, keys, point) : 0;
}

int ToolViewAdapter::OnDrop(CPoint point, uint32_t keys)
{
    return m_tool.IsDragging() && m_tool.OnDrop(nullptr, 0, point) ? 1 : 0;
}

void ToolViewAdapter::OnDragLeave() { m_tool.OnDragLeave(); }
