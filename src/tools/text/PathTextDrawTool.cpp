#include "tools/text/PathTextDrawTool.h"

#include "tools/text/ArtTextTool.h"

#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "objects/text/PathTextObject.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"
#include "tools/text/TextPlacement.h"
#include "view/KendrelView.h"

#include <algorithm>

VT_IMPLEMENT_DYNAMIC(PathTextDrawTool, MouseTool)
VT_IMPLEMENT_DYNCREATE(PathTextLineTool, PathTextDrawTool)
VT_IMPLEMENT_DYNCREATE(PathTextFreehandTool, PathTextDrawTool)

bool PathTextDrawTool::GetCursor(int& cursor)
{
    if (m_dragMode == kModePan)
        return MouseTool::GetCursor(cursor);
    cursor = kCursorCrosshair;
    return true;
}

bool PathTextDrawTool::GetStatusText(std::wstring& text)
{
    text = IsFreehand() ? L"Path Text:: |Drag| to draw the path of the text."
                        : L"Path Text:: |Drag| to draw a straight path for the text.";
    return true;
}

void PathTextDrawTool::AddContextBarControls()
{
    ArtTextTool::AddTextControls(*this);
}

void PathTextDrawTool::CancelEdit()
{
    if (m_dragging && m_dragMode == kModeDraw) {
        AbortDrag();
        m_dragMode = kModeNone;
        return;
    }
    MouseTool::CancelEdit();
}

void PathTextDrawTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == kModeNone)
        BeginDrag(kModeDraw, flags, point);
}

void PathTextDrawTool::OnDragMove(uint32_t flags)
{
    if (m_dragMode != kModeDraw)
        MouseTool::OnDragMove(flags);
}

void PathTextDrawTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (m_dragMode != kModeDraw || erase)
        return;
    std::vector<O2DDblPoint> points;
    if (IsFreehand()) {
        for (const CPoint& p : GetDragPath().GetAllPoints())
            points.push_back({double(p.x), double(p.y)});
    } else {
        points = {{double(m_dragStart.x), double(m_dragStart.y)}, {double(m_dragPoint.x), double(m_dragPoint.y)}};
    }
    if (points.size() < 2)
        return;
    rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(0), std::max(1.0, rc.OneLogicalPixel())));
    const size_t count = points.size();
    rc.PolyPolyline(points.data(), &count, 1);
    rc.PopPen();
}

int PathTextDrawTool::OnDragEnd(uint32_t flags)
{
    if (m_dragMode != kModeDraw)
        return MouseTool::OnDragEnd(flags);
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    Spread* spread = GetDragSpread();
    if (!engine || !spread || !view)
        return 0;
    const O2DLtGeneral toSpread = engine->GetViewToSpreadTransform(spread);
    std::vector<CPoint> points;
    if (IsFreehand())
        for (const CPoint& p : GetDragPath().GetAllPoints())
            points.push_back(toSpread.Applied(p));
    else
        points = {toSpread.Applied(m_dragStart), toSpread.Applied(m_dragPoint)};
    if (DrawObject* made = CreateObject(spread, points)) {
        view->SelectObject(made, true);
        // The new text's edit tool, so that typing starts at once.
        if (const CRuntimeClass* edit = made->GetEditToolClass())
            view->SetToolByClass(edit, true, true);
        else
            ToolView::SelectDefaultTool(view);
    }
    return 0;
}

DrawObject* PathTextLineTool::CreateObject(Spread* spread, const std::vector<CPoint>& points)
{
    KendrelView* view = GetView();
    if (points.size() < 2 || !view)
        return nullptr;
    return TextPlacement::MakeLinePathText(GetDocument(), view->GetCurrentLayer(spread), points.front(), points.back());
}

DrawObject* PathTextFreehandTool::CreateObject(Spread* spread, const std::vector<CPoint>& points)
{
    KendrelView* view = GetView();
    if (!view)
        return nullptr;
    const int32_t close = ToolView::ClientToPaper(view, CSize(kCloseDistance, kCloseDistance)).cx / 2;
    return TextPlacement::MakeStrokePathText(GetDocument(), view->GetCurrentLayer(spread), points, close);
}
