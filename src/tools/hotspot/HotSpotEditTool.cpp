#include "tools/hotspot/HotSpotEditTool.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/HotSpot.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/hotspot/HotSpotNodes.h"

#include <algorithm>

VT_IMPLEMENT_DYNCREATE(HotSpotEditTool, SelectTool)

HotSpot* HotSpotEditTool::GetHotSpot() const
{
    const Selection* selection = GetSelection();
    return selection ? dynamic_cast<HotSpot*>(selection->GetSingleObject()) : nullptr;
}

int32_t HotSpotEditTool::NodeSize() const
{
    return std::max<int32_t>(1, ToolView::ClientToPaper(GetView(), CSize(kNodeSize, kNodeSize)).cx);
}

CPoint HotSpotEditTool::ToNodes(CPoint paper) const
{
    HotSpot* hotspot = GetHotSpot();
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    auto* spread = hotspot ? dynamic_cast<Spread*>(hotspot->GetSpread()) : nullptr;
    if (!spread || !engine)
        return paper;
    return HotSpotNodes::SpreadToNodes(*hotspot, engine->GetViewToSpreadTransform(spread).Applied(paper));
}

bool HotSpotEditTool::HitTest(CPoint client, uint32_t flags)
{
    m_dragMode = kModeNone;
    if (HotSpot* hotspot = GetHotSpot()) {
        const std::vector<CPoint> nodes = HotSpotNodes::Positions(hotspot);
        const CPoint at = ToNodes(ToPaper(client));
        const int node = HotSpotNodes::HitNode(nodes, at, NodeSize());
        if (node >= 0) {
            m_selectedNode = node;
            m_dragMode = kHitNode;
            return true;
        }
        if (HotSpotNodes::HitEdge(nodes, at, NodeSize(), m_edgeStart, m_edgeEnd)) {
            m_dragMode = kHitEdge;
            return true;
        }
    }
    return SelectTool::HitTest(client, flags);
}

bool HotSpotEditTool::GetCursor(int& cursor)
{
    if (m_dragMode == kHitNode || m_dragMode == kNodeDrag) {
        cursor = kCursorNode;
        return true;
    }
    if (m_dragMode == kHitEdge || m_dragMode == kEdgeDrag) {
        cursor = kCursorEdge;
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

void HotSpotEditTool::Activate()
{
    m_selectedNode = 0;
    m_activeNode = 0;
    m_edgeStart = m_edgeEnd = -1;
    SelectTool::Activate();
}

void HotSpotEditTool::AddContextBarControls()
{
    // Hyperlink, anchor, export options, pop-up menu, actions.
    for (uint32_t id : {40244u, 40247u, 40246u, 41696u, 41697u})
        UpdateContextBarControl(id);
}

void HotSpotEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    SetGroupSelectMode(true, true);
    if (m_dragMode == kHitNode) {
        SetGroupSelectMode(false, false);
        m_activeNode = m_selectedNode;
        BeginDrag(kNodeDrag, flags, point);
        return;
    }
    if (m_dragMode == kHitEdge) {
        // A quick click on an edge does nothing more.
        if (WaitForDragStart(250) != IToolWindow::kButtonReleased)
            BeginDrag(kEdgeDrag, flags, point);
        else
            m_dragMode = kModeNone;
        return;
    }
    SelectTool::OnButtonDown(flags, point);
}

int HotSpotEditTool::OnDragStart(uint32_t flags)
{
    if (!IsNodeMode(m_dragMode))
        return SelectTool::OnDragStart(flags);
    HideFeedback();
    m_feedbackHidden = true;
    m_saved = HotSpotNodes::Positions(GetHotSpot());
    return 0;
}

std::vector<CPoint> HotSpotEditTool::DraggedNodes() const
{
    HotSpot* hotspot = GetHotSpot();
    if (!hotspot)
        return m_saved;
    switch (m_dragMode) {
    case kNodeDrag:
        return HotSpotNodes::MoveNode(m_saved, m_selectedNode, ToNodes(m_dragPoint));
    case kEdgeDrag: {
        const CPoint offset = HotSpotNodes::OffsetToNodes(*hotspot, m_dragPoint - m_dragStart);
        return HotSpotNodes::MoveEdge(m_saved, m_edgeStart, m_edgeEnd, offset);
    }
    case kNodeInsert:
        return HotSpotNodes::InsertOnEdge(m_saved, m_edgeStart, m_edgeEnd, ToNodes(m_dragStart));
    default:
        return m_saved;
    }
}

void HotSpotEditTool::OnDragMove(uint32_t flags)
{
    HotSpot* hotspot = GetHotSpot();
    if ((m_dragMode != kNodeDrag && m_dragMode != kEdgeDrag) || !hotspot) {
        if (!IsNodeMode(m_dragMode))
            SelectTool::OnDragMove(flags);
        return;
    }
    hotspot->Invalidate();
    HotSpotNodes::SetNodes(*hotspot, DraggedNodes());
    hotspot->Invalidate();
}

int HotSpotEditTool::OnDragEnd(uint32_t flags)
{
    if (!IsNodeMode(m_dragMode))
        return SelectTool::OnDragEnd(flags);
    HotSpot* hotspot = GetHotSpot();
    Selection* selection = GetSelection();
    if (hotspot && selection) {
        const std::vector<CPoint> nodes = DraggedNodes();
        // The step records the change from the state at the drag's start.
        HotSpotNodes::SetNodes(*hotspot, m_saved);
        const wchar_t* name = m_dragMode == kNodeDrag   ? L"Move Hotspot Node"
                              : m_dragMode == kEdgeDrag ? L"Drag Hotspot Line"
                                                        : L"Insert Hotspot Node";
        HotSpotNodes::Commit(*selection, *hotspot, nodes, name);
    }
    if (m_feedbackHidden) {
        m_feedbackHidden = false;
        ShowFeedback();
    }
    return 0;
}

void HotSpotEditTool::CancelEdit()
{
    HotSpot* hotspot = GetHotSpot();
    if (!m_dragging || !IsNodeMode(m_dragMode) || !hotspot) {
        SelectTool::CancelEdit();
        return;
    }
    HotSpotNodes::SetNodes(*hotspot, m_saved);
    AbortDrag();
    m_dragMode = kModeNone;
    if (m_feedbackHidden) {
        m_feedbackHidden = false;
        ShowFeedback();
    }
    UpdateCursor();
}

void HotSpotEditTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    if (m_dragMode == kHitEdge) {
        BeginDrag(kNodeInsert, flags);
        return;
    }
    if (m_dragMode == kHitNode) {
        DeleteNode();
        return;
    }
    SelectTool::OnDoubleClick(flags, paper);
}

void HotSpotEditTool::DeleteNode()
{
    HotSpot* hotspot = GetHotSpot();
    Selection* selection = GetSelection();
    if (hotspot && selection && HotSpotNodes::DeleteNode(*selection, *hotspot, m_selectedNode))
        m_activeNode = m_selectedNode;
}

void HotSpotEditTool::SelectNextNode(bool backwards)
{
    m_selectedNode = HotSpotNodes::NextNode(m_selectedNode, int(HotSpotNodes::Positions(GetHotSpot()).size()), backwards);
    m_activeNode = m_selectedNode;
    ToolView::Invalidate(GetView());
}

void HotSpotEditTool::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    if (m_dragging)
        return;
    if (GetHotSpot() && !IsGroupSelectMode()) {
        if (key == kVkTab) {
            SelectNextNode(Window().IsKeyDown(kVkShift));
            return;
        }
        if (key == kVkDelete) {
            DeleteNode();
            return;
        }
    }
    SelectTool::OnKeyDown(key, repeat, flags);
}

void HotSpotEditTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    HotSpot* hotspot = GetHotSpot();
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    auto* spread = hotspot ? dynamic_cast<Spread*>(hotspot->GetSpread()) : nullptr;
    if (spread && engine && !erase) {
        rc.PushWorldTransform(engine->GetSpreadToViewTransform(spread));
        rc.PushWorldTransform(hotspot->GetTotalTransform());
        const double pixel = std::max(1.0, rc.OneLogicalPixel());
        rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(0), pixel));
        const int32_t half = NodeSize() / 2;
        const bool grouped = IsGroupSelectMode();
        const std::vector<CPoint> nodes = HotSpotNodes::Positions(hotspot);
        for (size_t i = 0; i < nodes.size(); ++i) {
            const bool active = !grouped && int(i) == m_activeNode;
            // 0x00BBGGRR: orange for the active node, dark green for the others.
            rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(active ? 0x0080FF : 0x008000)));
            rc.Rectangle(nodes[i].x - half, nodes[i].y - half, nodes[i].x + half, nodes[i].y + half);
            rc.PopBrush();
        }
        rc.PopPen();
        rc.PopWorldTransform();
        rc.PopWorldTransform();
    }
    SelectTool::DrawFeedbackShapes(rc, erase);
}
