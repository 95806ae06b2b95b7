#include "tools/curve/FreehandTool.h"

#include "document/tile/TileEngine.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/common/OCResString.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/curve/CurveCreation.h"
#include "view/KendrelView.h"

#include <algorithm>

VT_IMPLEMENT_DYNCREATE(FreehandTool, CurveEndTool)

namespace {

constexpr uint32_t kHandleOutline = 0x9632FF; // red 255, green 50, blue 150
constexpr uint32_t kDragHandleOutline = 0x0000FF;
constexpr int kKeyAlt = 0x12;

} // namespace

bool FreehandTool::NearPress(CPoint paper) const
{
    const int32_t half = HandleSize() / 2;
    return paper.x >= m_dragStart.x - half && paper.x < m_dragStart.x + half && paper.y >= m_dragStart.y - half &&
           paper.y < m_dragStart.y + half;
}

bool FreehandTool::GetCursor(int& cursor)
{
    const CPoint now = m_dragging ? m_dragPoint : GetCurrentPaperPoint();
    switch (m_dragMode) {
    case kModeHand: cursor = kCursorHand; return true;
    case 8:
    case 9:
        if (m_dragging)
            return SelectTool::GetCursor(cursor);
        cursor = kCursorFreehand;
        return true;
    case kModeOverHandle: cursor = kCursorExtend; return true;
    case kModeNew: cursor = NearPress(now) ? kCursorClose : kCursorFreehand; return true;
    case kModeExtendStart:
    case kModeExtendEnd: {
        const int other = m_dragMode == kModeExtendStart ? 1 : 0;
        cursor = InHandle(other, m_handleCurve, ViewToObject(now)) ? kCursorClose : kCursorFreehand;
        return true;
    }
    default: cursor = kCursorFreehand; return true;
    }
}

bool FreehandTool::GetStatusText(std::wstring& text)
{
    if (m_dragMode == kModeOverHandle || m_dragMode == kModeExtendStart || m_dragMode == kModeExtendEnd)
        text = OCResString::TextOr(3303, L"Freehand Line:: |Click-drag| to extend line.");
    else
        text = OCResString::TextOr(3302, L"Freehand Line:: |Click-drag| to create a freehand line.");
    return true;
}

void FreehandTool::Activate()
{
    MouseTool::Activate();
    m_handleCurve = -1;
}

void FreehandTool::AddContextBarControls()
{
    for (uint32_t id : {40265u, 40269u, 0u, 40266u, 40270u, 0u, 40275u, 40272u, 40274u, 40276u, 40273u, 0u, 40268u,
                        40267u, 40271u, 0u, 40982u, 40983u, 0u, 40980u, 0u, 40981u, 0u, 40979u, 40985u, 40984u})
        UpdateContextBarControl(id);
}

void FreehandTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    GuideTool::DrawFeedbackShapes(rc, erase);
    DrawEndHandles(rc, erase, kHandleOutline);
}

void FreehandTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (!IsOwnMode(m_dragMode))
        return;
    KendrelView* view = GetView();
    if (erase) {
        if (view)
            ToolView::Invalidate(view);
        return;
    }
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    if (m_points.size() >= 2) {
        std::vector<O2DDblPoint> line;
        for (const CPoint& p : m_points)
            line.push_back({double(p.x), double(p.y)});
        rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(GetFeedbackColour(nullptr)), pixel));
        const size_t count = line.size();
        rc.PolyPolyline(line.data(), &count, 1);
        rc.PopPen();
    }
    if (m_dragMode == kModeNew) {
        const int32_t half = HandleSize() / 2;
        rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(kHandleOutline), pixel));
        rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(0xFFFFFF)));
        rc.Rectangle(m_dragStart.x - half, m_dragStart.y - half, m_dragStart.x + half, m_dragStart.y + half);
        rc.PopBrush();
        rc.PopPen();
    } else {
        DrawEndHandles(rc, false, kDragHandleOutline);
    }
}

void FreehandTool::SnapDragPoint(CPoint& point)
{
    // Free-hand points snap only while Alt is held.
    CPoint snapped = point;
    SnapWithView(snapped);
    if (Window().IsKeyDown(kKeyAlt))
        point = snapped;
}

int FreehandTool::OnDragStart(uint32_t flags)
{
    if (!IsOwnMode(m_dragMode))
        return SelectTool::OnDragStart(flags);
    m_points.clear();
    m_dragSpread = SpreadUnder(m_dragStart);
    m_points.push_back(m_dragStart);
    m_lastPoint = m_dragStart;
    if (m_dragMode == kModeExtendStart || m_dragMode == kModeExtendEnd)
        HideFeedback();
    return MouseTool::OnDragStart(flags);
}

void FreehandTool::OnDragMove(uint32_t flags)
{
    if (!IsOwnMode(m_dragMode)) {
        SelectTool::OnDragMove(flags);
        return;
    }
    if (m_dragPoint != m_lastPoint) {
        m_points.push_back(m_dragPoint);
        m_lastPoint = m_dragPoint;
    }
}

bool FreehandTool::FitRecordedPoints(bool closed, O2DCurve& curve)
{
    const int kept = O2DGeometry::Clean(m_points.data(), m_points.data(), static_cast<int>(m_points.size()), 1, 1000,
                                        nullptr);
    m_points.resize(static_cast<size_t>(std::max(kept, 0)));
    if (m_points.size() < 2)
        return false;
    const KendrelView* view = GetView();
    const CSize pixel = view ? ToolView::ClientToPaper(view, CSize(1, 1)) : CSize(1, 1);
    const double tolerance = 10.0 * std::max(pixel.cx, pixel.cy);
    return O2DGeometry::FitCurve(curve, m_points.data(), static_cast<int>(m_points.size()), closed, tolerance, false,
                                 90, -1, 1, 1000);
}

int FreehandTool::OnDragEnd(uint32_t flags)
{
    if (!IsOwnMode(m_dragMode))
        return SelectTool::OnDragEnd(flags);
    TileEngine* engine = GetTileEngine();
    PolyCurveObject* curve = SelectedCurve();
    const bool extending = m_dragMode == kModeExtendStart || m_dragMode == kModeExtendEnd;
    if (!m_dragSpread || !engine) {
        if (extending)
            ShowFeedback();
        return 0;
    }
    const bool closesNew = NearPress(m_dragPoint);
    const O2DLtGeneral toTarget = curve && extending ? engine->GetViewToObjectTransform(curve)
                                                     : engine->GetViewToSpreadTransform(m_dragSpread);
    for (CPoint& p : m_points)
        p = toTarget.Applied(p);
    const CPoint release = toTarget.Applied(m_dragPoint);
    RefreshEndHandles();
    if (m_dragMode == kModeNew) {
        CreateFreehandObject(closesNew);
        return 0;
    }
    if (curve && m_handleCurve >= 0 && m_handleCurve < static_cast<int>(curve->GetSubCurveCount())) {
        const O2DCurve& old = curve->GetSubCurve(static_cast<size_t>(m_handleCurve));
        O2DCurve fitted;
        if (m_dragMode == kModeExtendStart) {
            std::reverse(m_points.begin(), m_points.end());
            if (FitRecordedPoints(false, fitted)) {
                fitted.AddCurve(old, 1);
                if (InHandle(1, m_handleCurve, release))
                    CloseOnto(fitted, true);
                ReplaceSubCurve(m_handleCurve, fitted);
            }
        } else if (FitRecordedPoints(false, fitted)) {
            O2DCurve grown = old;
            grown.AddCurve(fitted, 1);
            if (InHandle(0, m_handleCurve, release))
                CloseOnto(grown, false);
            ReplaceSubCurve(m_handleCurve, grown);
        }
    }
    ShowFeedback();
    return 0;
}

void FreehandTool::CreateFreehandObject(bool closed)
{
    if (closed && !m_points.empty())
        m_points.back() = m_points.front();
    if (m_points.empty())
        return;
    CRect box(m_points.front(), m_points.front());
    for (const CPoint& p : m_points)
        box |= CRect(p.x, p.y, p.x + 1, p.y + 1);
    const CPoint origin = box.TopLeft();
    for (CPoint& p : m_points)
        p -= origin;
    O2DCurve fitted;
    if (!FitRecordedPoints(closed, fitted))
        return;
    if (closed)
        fitted.AddClose();
    O2DPolyCurve drawn;
    drawn.Add(fitted);
    CurveCreation::InsertCurveObject(GetView(), m_dragSpread, drawn, origin);
}
