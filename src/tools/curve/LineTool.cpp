#include "tools/curve/LineTool.h"

#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCUnit.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/curve/CurveConstraint.h"
#include "tools/curve/CurveCreation.h"
#include "view/KendrelView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

VT_IMPLEMENT_DYNCREATE(LineTool, CurveEndTool)

bool LineTool::IsShiftDown() const { return Window().IsKeyDown(0x10); }

bool LineTool::GetCursor(int& cursor)
{
    if (m_dragMode == kModeHand) {
        cursor = kCursorHand;
        return true;
    }
    if (SelectedCurve() && (m_dragMode == kModeExtendStart || m_dragMode == kModeExtendEnd)) {
        const CPoint now = ViewToObject(m_dragging ? m_dragPoint : GetCurrentPaperPoint());
        if (InHandle(m_dragMode == kModeExtendStart ? 1 : 0, m_handleCurve, now)) {
            cursor = kCursorClose;
            return true;
        }
    }
    if ((m_dragMode == 8 || m_dragMode == 9) && m_dragging)
        return SelectTool::GetCursor(cursor);
    cursor = m_dragMode == kModeOverHandle ? kCursorExtend : kCursorLine;
    return true;
}

std::wstring LineTool::MeasurementText()
{
    KendrelView* view = GetView();
    TileEngine* engine = GetTileEngine();
    KendrelDoc* document = GetDocument();
    CPoint first = m_dragStart, second = m_dragPoint;
    if (engine)
        if (Spread* spread = engine->GetCurrentSpread()) {
            const O2DLtGeneral toSpread = engine->GetViewToSpreadTransform(spread);
            first = toSpread.Applied(first);
            second = toSpread.Applied(second);
        }
    if (view && ToolView::HasRulers(view)) {
        const CPoint origin = engine ? engine->GetViewToSpreadTransform(engine->GetCurrentSpread())
                                           .Applied(ToolView::GetRulerOrigin(view))
                                     : ToolView::GetRulerOrigin(view);
        first -= origin;
        second -= origin;
    }
    const OCUnit::UnitId display(document ? document->GetUnits() : 1);
    auto length = [&](double units) { return OCUnit(units, OCUnit::UnitId(5)).Format(display); };
    const double distance = O2DGeometry::CalcDist(m_dragStart, m_dragPoint);
    double degrees = 0;
    if (first != second) {
        // Screen y grows downwards: an upward line has a positive angle.
        degrees = std::atan2(double(first.y - second.y), double(second.x - first.x)) * 180 / std::numbers::pi;
        if (degrees < 0)
            degrees += 360;
    }
    std::wstring text =
        OCResString::TextOr(3311, L"Line:: Hold |Shift| to constrain. Pos: (%s, %s)    Length: %s    Angle: %s");
    const std::wstring values[] = {length(std::min(first.x, second.x)), length(std::min(first.y, second.y)),
                                   length(distance), OCUnit(degrees, OCUnit::UnitId(6)).Format(OCUnit::UnitId(6))};
    size_t at = 0;
    for (const std::wstring& value : values) {
        at = text.find(L"%s", at);
        if (at == std::wstring::npos)
            break;
        text.replace(at, 2, value);
        at += value.size();
    }
    return text;
}

bool LineTool::GetStatusText(std::wstring& text)
{
    if (m_dragMode == kModeOverHandle)
        text = OCResString::TextOr(3310, L"Line:: |Click-drag| to add a new line segment.");
    else if (m_dragMode >= kModeNew && m_dragMode <= kModeExtendEnd)
        text = MeasurementText();
    else
        text = OCResString::TextOr(3309, L"Line:: |Click-drag| to create a new line.");
    return true;
}

void LineTool::Activate()
{
    SelectTool::Activate();
    RefreshEndHandles();
    m_handleEnd = m_handleCurve = -1;
}

void LineTool::AddContextBarControls()
{
    for (uint32_t id : {40982u, 40983u, 0u, 40980u, 0u, 40981u, 0u, 40979u, 40985u, 40984u})
        UpdateContextBarControl(id);
}

void LineTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    GuideTool::DrawFeedbackShapes(rc, erase);
    DrawEndHandles(rc, erase, 0x9632FF);
}

void LineTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (!IsOwnMode(m_dragMode))
        return;
    if (erase) {
        CRect area(m_dragStart, m_dragPoint);
        area.NormalizeRect();
        const int32_t one = HandleSize();
        area.InflateRect(one, one);
        ToolView::InvalidatePaper(GetView(), area);
        return;
    }
    const O2DDblPoint points[2] = {{double(m_dragStart.x), double(m_dragStart.y)},
                                   {double(m_dragPoint.x), double(m_dragPoint.y)}};
    const size_t count = 2;
    rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(GetFeedbackColour(nullptr)), std::max(1.0, rc.OneLogicalPixel())));
    rc.PolyPolyline(points, &count, 1);
    rc.PopPen();
}

void LineTool::SnapStartPoint(CPoint& point)
{
    PolyCurveObject* curve = SelectedCurve();
    TileEngine* engine = GetTileEngine();
    const bool extending = m_dragMode == kModeExtendStart || m_dragMode == kModeExtendEnd;
    if (curve && engine && extending && m_handleCurve >= 0 &&
        m_handleCurve < static_cast<int>(curve->GetSubCurveCount())) {
        const int end = m_dragMode == kModeExtendStart ? 0 : 1;
        if (InHandle(end, m_handleCurve, ViewToObject(point))) {
            // The new segment starts exactly at the sub-curve's end.
            const O2DCurve& c = curve->GetSubCurve(static_cast<size_t>(m_handleCurve));
            point = engine->GetObjectToViewTransform(curve).Applied(end == 0 ? c.GetFirstPoint() : c.GetLastPoint());
            return;
        }
    }
    SnapWithView(point);
}

void LineTool::SnapDragPoint(CPoint& point)
{
    SnapWithView(point);
    if (m_dragging && IsShiftDown())
        CurveConstraint::ConstrainAngle(m_dragStart, point);
}

int LineTool::OnDragStart(uint32_t flags)
{
    if (!IsOwnMode(m_dragMode))
        return SelectTool::OnDragStart(flags);
    m_dragSpread = SpreadUnder(m_dragStart);
    return MouseTool::OnDragStart(flags);
}

void LineTool::OnDragMove(uint32_t flags)
{
    if (!IsOwnMode(m_dragMode))
        SelectTool::OnDragMove(flags);
}

int LineTool::OnDragEnd(uint32_t flags)
{
    if (!IsOwnMode(m_dragMode))
        return SelectTool::OnDragEnd(flags);
    TileEngine* engine = GetTileEngine();
    if (!m_dragSpread || !engine)
        return 0;
    PolyCurveObject* curve = SelectedCurve();
    const bool extending = m_dragMode == kModeExtendStart || m_dragMode == kModeExtendEnd;
    if (curve && extending) {
        Extend(m_dragMode == kModeExtendStart, engine->GetViewToObjectTransform(curve).Applied(m_dragPoint));
        return 0;
    }
    const O2DLtGeneral toSpread = engine->GetViewToSpreadTransform(m_dragSpread);
    const CPoint start = toSpread.Applied(m_dragStart), end = toSpread.Applied(m_dragPoint);
    if (m_dragMode == kModeNew && start != end)
        CreateLine(start, end);
    if (SelectedCurve())
        RefreshEndHandles();
    return 0;
}

void LineTool::Extend(bool atStart, CPoint release)
{
    PolyCurveObject* curve = SelectedCurve();
    if (!curve || m_handleCurve < 0 || m_handleCurve >= static_cast<int>(curve->GetSubCurveCount()))
        return;
    const O2DCurve& old = curve->GetSubCurve(static_cast<size_t>(m_handleCurve));
    O2DCurve grown;
    const bool closes = InHandle(atStart ? 1 : 0, m_handleCurve, release);
    if (closes) {
        grown = old;
        grown.AddClose();
    } else if (atStart) {
        grown.StartCurve(release);
        grown.AddCurve(old, 0);
    } else {
        grown = old;
        grown.AddLine(release);
    }
    ReplaceSubCurve(m_handleCurve, grown);
    // A closed curve has no free end left to draw from.
    if (closes)
        SelectTool::SelectEditTool(true, true);
}

void LineTool::CreateLine(CPoint start, CPoint end)
{
    O2DPolyCurve line;
    O2DCurve& c = line.AddNew();
    c.StartCurve(start);
    c.AddLine(end);
    CurveCreation::InsertCurveObject(GetView(), m_dragSpread, line);
}
