#include "tools/PanTool.h"

#include "platform/common/OCResString.h"
#include "tools/ToolView.h"

VT_IMPLEMENT_DYNCREATE(PanTool, MouseTool)

namespace {
constexpr uint32_t kCmdZoomTool = 41682;
}

void PanTool::AddZoomControls(Tool& tool, uint32_t otherToolCommand)
{
    for (uint32_t id : {41680u, 40796u, 41679u, 0u, otherToolCommand, 0u, 41673u, 41683u, 41681u, 41686u})
        tool.UpdateContextBarControl(id);
}

std::wstring PanTool::FillStatus(unsigned id, const wchar_t* fallback, const std::wstring& text)
{
    std::wstring format = OCResString::TextOr(id, fallback);
    const size_t at = format.find(L"%s");
    if (at != std::wstring::npos)
        format.replace(at, 2, text);
    return format;
}

bool PanTool::GetCursor(int& cursor)
{
    cursor = kCursorHand;
    return true;
}

bool PanTool::GetStatusText(std::wstring& text)
{
    std::wstring position;
    MouseTool::GetStatusText(position);
    text = FillStatus(3320, L"Pan tool:: %s |Middle click-drag| pans in other tools", position);
    return true;
}

void PanTool::CancelEdit()
{
    if (m_dragMode != kModeNone && m_dragMode != kModeLeftPan) {
        MouseTool::CancelEdit();
        return;
    }
    if (m_dragging) {
        ToolView::ScrollTo(GetView(), m_panOrigin);
        AbortDrag();
        m_dragMode = kModeNone;
        return;
    }
    ToolView::SelectDefaultTool(GetView());
}

void PanTool::AddContextBarControls() { AddZoomControls(*this, kCmdZoomTool); }

void PanTool::OnButtonDown(uint32_t flags, CPoint)
{
    m_panOrigin = ToolView::GetScrollPosition(GetView());
    if (m_dragMode == kModeNone)
        BeginDrag(kModeLeftPan, flags);
}

void PanTool::OnDragMove(uint32_t flags)
{
    if (m_dragMode == kModeLeftPan)
        PanTo(m_currentPoint);
    else
        MouseTool::OnDragMove(flags);
}
