#include "tools/connector/PortTool.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/PortCmd.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "objects/Port.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/SnapContext.h"
#include "tools/ToolView.h"
#include "view/KendrelView.h"

#include <algorithm>

VT_IMPLEMENT_DYNCREATE(PortTool, MouseTool)

namespace {

// Every snapping target but the ruler marks.
constexpr uint32_t kPortToolSnapTargets = 0x1DFF;

} // namespace

PortTool::PortTool() = default;
PortTool::~PortTool() = default;

DrawObject* PortTool::GetTarget() const { return m_target ? m_target->GetSingleObject() : nullptr; }

void PortTool::SetTarget(DrawObject* object)
{
    m_hoverPort = m_selectedPort = m_draggedPort = nullptr;
    m_grabOffset = CPoint();
    KendrelView* view = GetView();
    m_target = std::make_unique<Selection>(view ? view->GetDocument() : nullptr);
    if (object)
        m_target->Add(object);
    if (view)
        ToolView::Invalidate(view);
}

void PortTool::Activate()
{
    MouseTool::Activate();
    // Selecting the target on the way out sets this tool up again: it keeps out of it.
    if (m_leaving)
        return;
    // The object is the tool's target while the tool is current, not selected.
    Selection* selection = GetSelection();
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (selection && !selection->IsEmpty())
        if (KendrelView* view = GetView())
            view->SelectObjects(Selection(view->GetDocument()), true, false);
    SetTarget(object);
}

void PortTool::Deactivate()
{
    DrawObject* object = GetTarget();
    m_target.reset();
    m_hoverPort = m_selectedPort = m_draggedPort = nullptr;
    if (KendrelView* view = GetView(); view && object && object->GetParent() && !m_leaving) {
        m_leaving = true;
        view->SelectObject(object, true);
        m_leaving = false;
    }
    MouseTool::Deactivate();
}

void PortTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    MouseTool::OnUpdate(sender, hint, hintObject);
    // An object taken out of the document (a delete, an undo) is no target.
    DrawObject* object = GetTarget();
    if (object && !object->GetParent())
        SetTarget(nullptr);
    // A port the change took away is no longer chosen.
    if (DrawObject* target = GetTarget()) {
        auto owned = [&](Port* port) {
            for (int i = 0; port && i < target->GetPortCount(); ++i)
                if (target->GetPort(i) == port)
                    return port;
            return static_cast<Port*>(nullptr);
        };
        m_hoverPort = owned(m_hoverPort);
        m_selectedPort = owned(m_selectedPort);
        m_draggedPort = owned(m_draggedPort);
    }
}

bool PortTool::GetCursor(int& cursor)
{
    switch (m_dragMode) {
    case kOverOtherObject:
        cursor = 0;
        break;
    case kOverFixedPort:
        cursor = kCursorFixedPort;
        break;
    case kOverUserPort:
        cursor = kCursorUserPort;
        break;
    default:
        cursor = kCursorPlain;
        break;
    }
    return true;
}

DrawObject* PortTool::TopObjectAt(CPoint paper) const
{
    std::vector<DrawObject*> hits;
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    if (!engine || !engine->HitTestPoint(hits, paper) || hits.empty())
        return nullptr;
    return hits.front();
}

CPoint PortTool::PortInView(const Port& port) const
{
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    DrawObject* owner = GetTarget();
    return engine && owner ? engine->GetObjectToViewTransform(owner).Applied(port.GetPosition()) : CPoint();
}

CRect PortTool::HitSquare(const Port& port) const
{
    const CSize half = ToolView::ClientToPaper(GetView(), CSize(kHitHalfSide, kHitHalfSide));
    const CPoint at = PortInView(port);
    return CRect(at.x - half.cx, at.y - half.cy, at.x + half.cx, at.y + half.cy);
}

CPoint PortTool::Snapped(CPoint paper) const
{
    KendrelView* view = GetView();
    if (!view)
        return paper;
    SnapContext snap(view);
    snap.SetTargets(kPortToolSnapTargets);
    SnapContext::Distances distances;
    snap.SnapPoint(distances, paper);
    return paper;
}

CPoint PortTool::ToTarget(CPoint paper) const
{
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    DrawObject* target = GetTarget();
    return engine && target ? engine->GetViewToObjectTransform(target).Applied(paper) : paper;
}

void PortTool::HitTestPorts(CPoint client)
{
    m_dragMode = kModeNone;
    m_hoverPort = nullptr;
    const CPoint paper = ToPaper(client);
    DrawObject* target = GetTarget();
    DrawObject* top = TopObjectAt(paper);
    if (top && top != target) {
        m_dragMode = kOverOtherObject;
        return;
    }
    if (!target)
        return;
    for (int i = 0; i < target->GetPortCount(); ++i) {
        Port* port = target->GetPort(i);
        if (port && HitSquare(*port).PtInRect(paper)) {
            m_hoverPort = port;
            m_grabOffset = PortInView(*port) - paper;
            m_dragMode = target->IsFixedPort(port) ? kOverFixedPort : kOverUserPort;
            return;
        }
    }
}

void PortTool::UpdateHover(uint32_t, CPoint point) { HitTestPorts(point); }

void PortTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == kOverUserPort)
        BeginDrag(kOverUserPort, flags, point);
}

void PortTool::Run(PortCmd* command)
{
    if (!m_target)
        return;
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), *m_target);
    transaction.Close();
    if (KendrelView* view = GetView())
        ToolView::Invalidate(view);
}

void PortTool::OnLButtonDown(uint32_t flags, CPoint point)
{
    HitTestPorts(point);
    if (m_dragMode == kOverUserPort) {
        m_selectedPort = m_draggedPort = m_hoverPort;
    } else {
        m_selectedPort = nullptr;
        m_grabOffset = CPoint();
        const CPoint at = Snapped(ToPaper(point));
        DrawObject* top = TopObjectAt(at);
        if (top && top != GetTarget()) {
            SetTarget(top);
        } else if (DrawObject* target = GetTarget()) {
            auto* port = new Port(target, ToTarget(at));
            Run(new PortCmd(PortCmd::kAdd, port));
            m_selectedPort = m_draggedPort = port;
        }
    }
    // The new port lies under the pointer: the press can drag it at once.
    MouseTool::OnLButtonDown(flags, point);
}

void PortTool::OnDragMove(uint32_t flags)
{
    if (m_draggedPort && m_dragMode == kOverUserPort) {
        // The port follows the pointer; the release makes it one step.
        m_draggedPort->SetPosition(ToTarget(Snapped(m_dragPoint + m_grabOffset)));
        m_portMoved = true;
        if (KendrelView* view = GetView())
            ToolView::Invalidate(view);
    }
    MouseTool::OnDragMove(flags);
}

void PortTool::OnLButtonUp(uint32_t flags, CPoint point)
{
    // A click that only added a port moves nothing; a drag is a move even back to its start.
    if (GetTarget() && m_draggedPort && IsDragging() && m_portMoved) {
        const CPoint end = ToTarget(Snapped(ToPaper(point) + m_grabOffset));
        const CPoint start = ToTarget(m_dragStart + m_grabOffset);
        m_draggedPort->SetPosition(start);
        Run(new PortCmd(PortCmd::kMove, m_draggedPort, end));
    } else if (!GetTarget()) {
        if (DrawObject* top = TopObjectAt(ToPaper(point)))
            SetTarget(top);
    }
    m_draggedPort = nullptr;
    m_portMoved = false;
    m_grabOffset = CPoint();
    MouseTool::OnLButtonUp(flags, point);
}

void PortTool::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    DrawObject* target = GetTarget();
    if (key != kVkDelete || !m_selectedPort || !target || target->IsFixedPort(m_selectedPort)) {
        MouseTool::OnKeyDown(key, repeat, flags);
        return;
    }
    Port* port = m_selectedPort;
    m_selectedPort = m_hoverPort = nullptr;
    Run(new PortCmd(PortCmd::kDelete, port));
}

void PortTool::DrawPort(OrvelGDI::CRenderContext& rc, const Port& port, uint32_t colour) const
{
    const CRect r = HitSquare(port);
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(colour), pixel));
    const double l = r.left, t = r.top, rt = r.right, b = r.bottom;
    // The square, then both diagonals.
    const O2DDblPoint lines[] = {{l, t}, {rt, t}, {rt, b}, {l, b}, {l, t}, {l, t}, {rt, b}, {rt, t}, {l, b}};
    const size_t counts[] = {5, 2, 2};
    rc.PolyPolyline(lines, counts, 3);
    rc.PopPen();
}

void PortTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    MouseTool::DrawFeedbackShapes(rc, erase);
    DrawObject* target = GetTarget();
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    if (erase || !target || !engine)
        return;
    const uint32_t colour = GetFeedbackColour(target);
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    CRect box = engine->GetObjectToViewTransform(target).Applied(target->GetBBox(true));
    box.NormalizeRect();
    OrvelGDI::CLineStyleDashed dashed(pixel, {400, 400});
    rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(colour)), nullptr, dashed));
    const O2DDblPoint outline[] = {{double(box.left), double(box.top)},     {double(box.right), double(box.top)},
                                   {double(box.right), double(box.bottom)}, {double(box.left), double(box.bottom)},
                                   {double(box.left), double(box.top)}};
    const size_t count = 5;
    rc.PolyPolyline(outline, &count, 1);
    rc.PopPen();
    for (int i = 0; i < target->GetPortCount(); ++i)
        if (const Port* port = target->GetPort(i))
            DrawPort(rc, *port, colour);
}

void PortTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (erase) {
        if (KendrelView* view = GetView())
            ToolView::Invalidate(view);
        return;
    }
    if (m_draggedPort && GetTarget())
        DrawPort(rc, *m_draggedPort, GetFeedbackColour(GetTarget()));
}
