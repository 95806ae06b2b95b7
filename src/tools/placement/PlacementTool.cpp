#include "tools/placement/PlacementTool.h"

#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/placement/PlacementGeometry.h"
#include "tools/placement/PlacementInsert.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(PlacementTool, RectTool)

VT_BEGIN_MESSAGE_MAP(PlacementTool, RectTool)
    VT_ON_COMMAND(PlacementTool::kCmdCancelPlacement, OnCancelPlacement)
VT_END_MESSAGE_MAP()

PlacementTool::PlacementTool() = default;
PlacementTool::~PlacementTool() = default;

void PlacementTool::SetPendingObject(std::unique_ptr<DrawObject> object) { m_pending = std::move(object); }

void PlacementTool::AddPendingObject(std::unique_ptr<DrawObject> object)
{
    if (!object)
        return;
    if (!m_pending)
        m_pending = std::move(object);
    else
        m_queue.push_back(std::move(object));
}

void PlacementTool::Activate() { MouseTool::Activate(); }

void PlacementTool::Deactivate()
{
    MouseTool::Deactivate();
    m_pending.reset();
    m_queue.clear();
}

void PlacementTool::CancelPlacement()
{
    if (m_dragging)
        AbortDrag();
    m_dragMode = kModeNone;
    m_pending.reset();
    ToolView::Invalidate(GetView());
}

void PlacementTool::AddContextBarControls() { UpdateContextBarControl(kCmdCancelPlacement); }

bool PlacementTool::GetCursor(int& cursor)
{
    if (m_dragMode == kModePan) {
        cursor = kCursorHand;
        return true;
    }
    if (IsGuideMode(m_dragMode))
        return RectTool::GetCursor(cursor);
    cursor = kCursorPlace;
    return true;
}

bool PlacementTool::GetStatusText(std::wstring& text)
{
    const std::wstring name = m_pending ? m_pending->GetTypeName() : GetToolName();
    if (!m_dragging || m_dragMode != kModeRectangle) {
        text = name + L":: |Click| to place at default size, |Click-drag| to place at chosen size";
        return true;
    }
    const CRect r = GetDragRect(true);
    const std::wstring size = L"Size: (" + std::to_wstring(r.Width()) + L", " + std::to_wstring(r.Height()) + L")";
    text = name + L":: |Shift-drag| to constrain to a square. " + size;
    return true;
}

void PlacementTool::UpdateGuideHover(CPoint client)
{
    m_dragMode = kModeNone;
    HitTestGuides(client);
    m_dragMode = kModeNone;
}

void PlacementTool::UpdateHover(uint32_t, CPoint point)
{
    if (!m_dragging)
        UpdateGuideHover(point);
}

void PlacementTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == kModeRightPress)
        return;
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    Spread* spread = engine ? engine->GetSpreadAtPoint(ToPaper(point)) : nullptr;
    Layer* layer = spread && view ? view->GetCurrentLayer(spread) : nullptr;
    if (layer && layer->IsEditable()) {
        // A click or a drag; a click arrives as a drag of no size.
        RectTool::OnButtonDown(flags, point);
        return;
    }
    // A hidden or locked layer takes nothing.
    m_dragMode = kModeNone;
}

int PlacementTool::OnDragStart(uint32_t flags)
{
    if (m_dragMode == kModeRectangle) {
        m_repeat = CanRepeatPlacement() && (flags & kMkShift);
        return 0;
    }
    return RectTool::OnDragStart(flags);
}

void PlacementTool::OnDragMove(uint32_t flags)
{
    if (m_dragMode == kModeRectangle) {
        UpdateDynamicGuides(m_dragPoint);
        return;
    }
    RectTool::OnDragMove(flags);
}

void PlacementTool::SnapDragPoint(CPoint& point)
{
    RectTool::SnapDragPoint(point);
    if (m_dragMode != kModeRectangle)
        return;
    const bool shift = Window().IsKeyDown(kVkShift);
    double ratio = 1;
    if (m_pending && PlacementGeometry::KeepsAspectByDefault(*m_pending, ratio)) {
        if (!shift)
            point = PlacementGeometry::ConstrainToRatio(m_dragStart, point, ratio);
    } else if (shift) {
        point = PlacementGeometry::ConstrainToRatio(m_dragStart, point, 1);
    }
}

Spread* PlacementTool::PressSpread()
{
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    return engine ? engine->GetSpreadAtPoint(m_dragStart) : nullptr;
}

CSize PlacementTool::GetPlacementSize()
{
    if (!m_pending)
        return {};
    const CSize natural = m_pending->GetNaturalSize();
    Spread* spread = PressSpread();
    if (!spread)
        return natural;
    const CPoint at = ToolView::GetTileEngine(GetView())->GetViewToSpreadTransform(spread).Applied(m_dragStart);
    for (int p = 0; p < spread->GetPageCount(); ++p) {
        const CRect page = spread->GetPageRect(p);
        if (at.x >= page.left && at.x < page.right && at.y >= page.top && at.y < page.bottom)
            return PlacementGeometry::FitSizeToPage(natural, page);
    }
    return PlacementGeometry::FitSizeToPage(natural, spread->GetPageRect(0));
}

CRect PlacementTool::PlacementRect(Spread* spread)
{
    const O2DLtGeneral toSpread = ToolView::GetTileEngine(GetView())->GetViewToSpreadTransform(spread);
    const CPoint start = toSpread.Applied(m_dragStart);
    CRect rect;
    if (IsDragRectEmpty()) {
        const CSize size = GetPlacementSize();
        rect = CRect(start.x, start.y, start.x + size.cx, start.y + size.cy);
    } else {
        rect = CRect(start, toSpread.Applied(m_dragPoint));
        rect = PlacementGeometry::WidenToMinimum(rect, m_pending ? PlacementGeometry::MinimumSize(*m_pending) : CSize());
    }
    return rect.Normalized();
}

int PlacementTool::OnDragEnd(uint32_t flags)
{
    if (m_dragMode != kModeRectangle)
        return RectTool::OnDragEnd(flags);
    KendrelView* view = GetView();
    const bool placeAll = (flags & kMkControl) && !m_repeat;
    while (m_pending) {
        Spread* spread = PressSpread();
        Layer* layer = spread && view ? view->GetCurrentLayer(spread) : nullptr;
        if (!layer)
            return 0;
        const CRect rect = PlacementRect(spread);
        std::unique_ptr<DrawObject> copy;
        if (m_repeat) {
            // An unscaled copy waits for the next click.
            copy = m_pending->Duplicate();
            copy->SetScale(O2DLtScale());
        }
        OnPlacementSized();
        DrawObject* placed = PlacementInsert::Place(GetDocument(), layer, std::move(m_pending), rect, m_commandName);
        if (copy)
            m_queue.push_back(std::move(copy));
        if (!m_queue.empty()) {
            m_pending = std::move(m_queue.front());
            m_queue.pop_front();
            if (placeAll)
                continue;
            return 0;
        }
        ToolView::SelectDefaultTool(view);
        if (placed && view)
            view->SelectObject(placed, true);
        return 0;
    }
    return 0;
}
