#include "tools/rect/RectTool.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCUnit.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"

#include <algorithm>

VT_IMPLEMENT_DYNCREATE(RectTool, GuideTool)

bool RectTool::GetCursor(int& cursor)
{
    if (m_dragMode == kModeRectangle)
        return false;
    return GuideTool::GetCursor(cursor);
}

bool RectTool::GetStatusText(std::wstring& text)
{
    if (!(m_dragging && m_dragMode == kModeRectangle))
        return GuideTool::GetStatusText(text);
    // From the start to the current point, not normalised: a drag up or to
    // the left shows a negative size.
    CPoint a = m_dragStart, b = m_dragPoint;
    if (TileEngine* engine = GetTileEngine()) {
        const O2DLtGeneral toSpread = engine->GetViewToSpreadTransform(GetDragSpread());
        a = toSpread.Applied(a);
        b = toSpread.Applied(b);
    }
    const OCUnit::UnitId display(GetDocument() ? GetDocument()->GetUnits() : 1);
    auto format = [&](int32_t v) { return OCUnit(v, OCUnit::UnitId(5)).Format(display); };
    std::wstring s = OCResString::TextOr(3332, L"Pos: (%s, %s)  Size: (%s, %s)");
    for (const std::wstring& value : {format(a.x), format(a.y), format(b.x - a.x), format(b.y - a.y)}) {
        const size_t at = s.find(L"%s");
        if (at == std::wstring::npos)
            break;
        s.replace(at, 2, value);
    }
    text = s;
    return true;
}

void RectTool::CancelEdit()
{
    if (m_dragMode == kModeRectangle) {
        if (!m_dragging)
            return;
        AbortDrag();
        m_dragMode = kModeNone;
    } else {
        GuideTool::CancelEdit();
    }
    ToolView::SelectDefaultTool(GetView());
    UpdateCursor();
}

void RectTool::DrawRectangle(OrvelGDI::CRenderContext& rc, bool erase, bool dashed)
{
    if (m_dragMode != kModeRectangle)
        return;
    const CRect r = GetDragRect(true);
    const double width = std::max(1.0, rc.OneLogicalPixel());
    if (erase) {
        CRect grown = r;
        grown.InflateRect(static_cast<int32_t>(width) + 1, static_cast<int32_t>(width) + 1);
        ToolView::InvalidatePaper(GetView(), grown);
        return;
    }
    const uint32_t rgb = GetFeedbackColour(nullptr);
    const uint32_t bgr = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    OrvelGDI::CFillSolid fill{OrvelGDI::CRGBColour(bgr)};
    const OrvelGDI::CLineStyleDashed style(width, dashed ? std::vector<uint16_t>{400, 400} : std::vector<uint16_t>{});
    OrvelGDI::CGDIPen pen(fill, nullptr, style);
    rc.PushPen(pen);
    const O2DDblPoint corners[5] = {{double(r.left), double(r.top)}, {double(r.right), double(r.top)},
                                    {double(r.right), double(r.bottom)}, {double(r.left), double(r.bottom)},
                                    {double(r.left), double(r.top)}};
    const size_t count = 5;
    rc.PolyPolyline(corners, &count, 1);
    rc.PopPen();
}

void RectTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (m_dragging)
        DrawRectangle(rc, erase, false);
}

void RectTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) { DrawRectangle(rc, erase, true); }

void RectTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == kModeRightPress)
        return;
    if (IsGuideDragMode()) {
        // The hover found a guide: its drag is the guide behaviour's.
        GuideTool::OnButtonDown(flags, point);
        return;
    }
    const int started = WaitForDragStart(kClickMilliseconds);
    BeginDrag(kModeRectangle, flags, point);
    if (started == IToolWindow::kButtonReleased) {
        // A click: the derived tool gets a finished drag of zero size.
        EndDrag(flags, point);
        m_dragMode = kModeNone;
        UpdateHover(flags, point);
    }
}

int RectTool::OnDragStart(uint32_t flags)
{
    return m_dragMode == kModeRectangle ? 0 : GuideTool::OnDragStart(flags);
}

void RectTool::OnDragMove(uint32_t flags)
{
    if (m_dragMode != kModeRectangle)
        GuideTool::OnDragMove(flags);
}

int RectTool::OnDragEnd(uint32_t flags)
{
    return m_dragMode == kModeRectangle ? 0 : GuideTool::OnDragEnd(flags);
}
