#include "tools/rect/ZoomTool.h"

#include "platform/common/OCResString.h"
#include "tools/IToolWindow.h"
#include "tools/PanTool.h"
#include "tools/ToolView.h"

#include <cmath>

VT_IMPLEMENT_DYNCREATE(ZoomTool, RectTool)

namespace {
constexpr uint32_t kCmdPanTool = 41091;
}

int ZoomTool::CeilToInt(double value) { return static_cast<int>(std::ceil(value)); }

void ZoomTool::ZoomStep(bool zoomIn, CPoint centre)
{
    const double percent = ToolView::GetZoomPercent(GetView());
    ToolView::ZoomAbout(GetView(), CeilToInt(percent * (zoomIn ? 2 : 0.5)), centre);
}

std::wstring ZoomTool::GetContextMenu(CPoint) { return IViewTool::kNoMenu; }

bool ZoomTool::GetCursor(int& cursor)
{
    if (RectTool::GetCursor(cursor))
        return true;
    cursor = Window().IsKeyDown(kVkShift) ? kCursorZoomOut : kCursorZoomIn;
    return true;
}

bool ZoomTool::GetStatusText(std::wstring& text)
{
    if (m_dragMode == kModePan)
        text = OCResString::TextOr(3426, L"Zoom tool:: |Ctrl-drag| to pan. |Esc| to cancel. Centre mouse button pans "
                                         L"with other tools.");
    else if (m_dragging)
        text = OCResString::TextOr(3425, L"Zoom tool:: |Shift| to zoom out. |Esc| to cancel. |Ctrl-mouse wheel| zooms "
                                         L"in other tools");
    else
        text = OCResString::TextOr(3424, L"Zoom tool:: |Drag| to select area. |Click| to zoom in. |Right-click| or "
                                         L"|Shift-click| to zoom out.|Ctrl-drag| to pan.");
    return true;
}

void ZoomTool::OnRButtonDown(uint32_t flags, CPoint point) { Tool::OnRButtonDown(flags, point); }

void ZoomTool::OnRButtonUp(uint32_t flags, CPoint point)
{
    if (m_dragging)
        return;
    ZoomStep((flags & kMkShift) != 0, ToPaper(point));
}

void ZoomTool::FollowCtrl()
{
    if (!m_dragging)
        m_dragMode = Window().IsKeyDown(kVkControl) ? kModePan : kModeNone;
    UpdateCursor();
}

void ZoomTool::OnKeyDown(uint32_t, uint32_t, uint32_t) { FollowCtrl(); }
void ZoomTool::OnKeyUp(uint32_t, uint32_t, uint32_t) { FollowCtrl(); }

void ZoomTool::UpdateHover(uint32_t flags, CPoint)
{
    if (!m_dragging)
        m_dragMode = (flags & kMkControl) ? kModePan : kModeNone;
}

void ZoomTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (flags & kMkControl) {
        BeginPan(flags);
        return;
    }
    m_dragMode = kModeNone;
    RectTool::OnButtonDown(flags, point);
}

void ZoomTool::OnLButtonUp(uint32_t flags, CPoint point)
{
    // A left-button pan ends like the middle button's.
    if (m_dragging && m_dragMode == kModePan && !(flags & kMkMButton)) {
        EndPan(flags);
        return;
    }
    RectTool::OnLButtonUp(flags, point);
}

int ZoomTool::OnDragEnd(uint32_t flags)
{
    if (m_dragMode != kModeRectangle)
        return RectTool::OnDragEnd(flags);
    const CRect r = GetDragRect(true);
    const CSize client = ToolView::PaperToClient(GetView(), CSize(r.Width(), r.Height()));
    const bool shift = (flags & kMkShift) != 0;
    if (client.cx < kClickPixels || client.cy < kClickPixels)
        ZoomStep(!shift, m_dragPoint);
    else
        ToolView::ZoomToRect(GetView(), r, shift);
    return 0;
}

void ZoomTool::CancelEdit()
{
    if (m_dragging && m_dragMode == kModeRectangle) {
        AbortDrag();
        m_dragMode = kModeNone;
        return;
    }
    RectTool::CancelEdit();
}

void ZoomTool::AddContextBarControls() { PanTool::AddZoomControls(*this, kCmdPanTool); }
