#include "tools/connector/ConnectorEditTool.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/LinkCmd.h"
#include "commands/objects/PolyCurveCmd.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/Link.h"
#include "platform/classlib/CCmdUI.h"
#include "tools/ToolView.h"
#include "tools/connector/ConnectorMarks.h"
#include "tools/connector/ConnectorPortSnapper.h"
#include "tools/connector/ReverseConnectorCmd.h"
#include "tools/select/SelectHitTest.h"
#include "view/KendrelView.h"

#include <cstdlib>

VT_IMPLEMENT_DYNCREATE(ConnectorEditTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(ConnectorEditTool, SelectTool)
    VT_ON_COMMAND(ConnectorEditTool::kCmdReverseCurve, OnReverseCurve)
    VT_ON_UPDATE_COMMAND_UI(ConnectorEditTool::kCmdReverseCurve, OnUpdateReverseCurve)
VT_END_MESSAGE_MAP()

ConnectorEditTool::ConnectorEditTool() = default;

ConnectorEditTool::~ConnectorEditTool()
{
    // A drag cut short by the view's end leaves no half step.
    if (m_transaction && m_transaction->IsOpen()) {
        m_transaction->SetAbandon();
        m_transaction->Close();
    }
}

ConnectorObject* ConnectorEditTool::GetConnector() const
{
    const Selection* selection = GetSelection();
    return AsConnector(selection ? selection->GetSingleObject() : nullptr);
}

ConnectorPortSnapper ConnectorEditTool::Snapper() const { return ConnectorPortSnapper(GetView(), GetSelection()); }

O2DLtGeneral ConnectorEditTool::ConnectorToClient(ConnectorObject& connector) const
{
    KendrelView* view = GetView();
    O2DLtGeneral t = view->GetTileEngine()->GetObjectToViewTransform(&connector);
    // The view's paper-to-client mapping, read off a large square.
    const CRect client(0, 0, 100000, 100000);
    const CRect paper(view->ClientToPaper(client.TopLeft()), view->ClientToPaper(client.BottomRight()));
    t *= O2DLtGeneral(paper, client);
    return t;
}

int ConnectorEditTool::HitEnd(ConnectorObject& connector, CPoint client) const
{
    if (!connector.HasPoints())
        return -1;
    const O2DLtGeneral toClient = ConnectorToClient(connector);
    const O2DCurve& curve = connector.GetSubCurve(0);
    const CPoint ends[2] = {toClient.Applied(curve.GetFirstPoint()), toClient.Applied(curve.GetLastPoint())};
    for (int end = 0; end < 2; ++end)
        if (std::abs(client.x - ends[end].x) <= kMarkHalfSide && std::abs(client.y - ends[end].y) <= kMarkHalfSide)
            return end;
    return -1;
}

void ConnectorEditTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    ClearHover();
    SelectTool::OnUpdate(sender, hint, hintObject);
}

bool ConnectorEditTool::GetStatusText(std::wstring& text)
{
    ConnectorObject* connector = GetConnector();
    if (!connector)
        return SelectTool::GetStatusText(text);
    text = connector->GetRouteType() == ConnectorRouteType::Elbow
               ? L"Connector:: |Click-drag| to move connector endpoints or line segments."
               : L"Connector:: |Click-drag| to move connector endpoints.";
    return true;
}

bool ConnectorEditTool::GetCursor(int& cursor)
{
    if (const int segment = GetSegmentCursor(GetConnector(), m_dragMode)) {
        cursor = segment;
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

bool ConnectorEditTool::HitTest(CPoint client, uint32_t flags)
{
    if (ConnectorObject* connector = GetConnector()) {
        if (HitSegmentHandle(*connector, ConnectorToClient(*connector), client)) {
            m_dragMode = kSegmentDragMode;
            return true;
        }
        // Only the ends are dragged as nodes: the inner ones move with their segments.
        if ((m_end = HitEnd(*connector, client)) >= 0) {
            m_dragMode = kEndDragMode;
            return true;
        }
    }
    return SelectTool::HitTest(client, flags);
}

void ConnectorEditTool::UpdateHover(uint32_t flags, CPoint point)
{
    const std::vector<DrawObject*> shown = GetHoverObjects();
    const CPoint hovered = GetHoveredPoint();
    const CPoint paper = ToPaper(point);
    const ConnectorPortSnapper snapper = Snapper();
    ConnectorEditor::UpdateHover(snapper.CollectNearby(paper), GetConnector(), snapper, paper);
    SelectTool::UpdateHover(flags, point);
    // The marks are drawn afresh only when they change, not on every move.
    if (shown != GetHoverObjects() || hovered != GetHoveredPoint())
        if (KendrelView* view = GetView())
            ToolView::Invalidate(view);
}

void ConnectorEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (IsOwnMode(m_dragMode) && GetConnector())
        BeginDrag(m_dragMode, flags, point);
    else
        SelectTool::OnButtonDown(flags, point);
}

void ConnectorEditTool::SnapDragPoint(CPoint& point)
{
    CPoint snapped;
    if (m_dragMode == kEndDragMode && Snapper().FindSnappedPort(point, snapped))
        point = snapped;
    else
        SelectTool::SnapDragPoint(point);
}

int ConnectorEditTool::OnDragStart(uint32_t flags)
{
    ConnectorObject* connector = GetConnector();
    KendrelView* view = GetView();
    if (IsMoveMode(m_dragMode))
        BeginMoveStep();
    if (!IsOwnMode(m_dragMode) || !connector || !view)
        return SelectTool::OnDragStart(flags);
    HideFeedback();
    m_feedbackHidden = true;
    if (m_dragMode == kEndDragMode) {
        m_transaction = std::make_unique<CmdTransaction>();
        m_transaction->Open(GetDocument(), L"Move Connector End");
        m_transaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::kDetach, view, m_end)),
                                      *GetSelection());
    }
    m_working = std::make_unique<O2DCurve>(connector->GetSubCurve(0));
    m_working->Transform(view->GetTileEngine()->GetObjectToViewTransform(connector));
    return 0;
}

void ConnectorEditTool::SetWorkingEnd(CPoint point)
{
    ConnectorObject* connector = GetConnector();
    if (!m_working || !connector || m_working->GetPointCount() == 0)
        return;
    m_working->SetPoint(m_end == 0 ? 0 : m_working->GetPointCount() - 1, point);
    const ConnectorPortSnapper snapper = Snapper();
    connector->Reroute(&snapper, *m_working);
}

void ConnectorEditTool::OnDragMove(uint32_t flags)
{
    ConnectorObject* connector = GetConnector();
    if (!IsOwnMode(m_dragMode) || !connector || !m_working) {
        SelectTool::OnDragMove(flags);
        return;
    }
    if (m_dragMode == kEndDragMode) {
        const ConnectorPortSnapper snapper = Snapper();
        ConnectorEditor::UpdateHover(snapper.CollectNearby(m_dragPoint), connector, snapper, m_dragPoint);
        SetWorkingEnd(m_dragPoint);
    } else {
        // The segment moves; its neighbours stretch; nothing is routed again.
        MoveSegment(*m_working, GetSegmentHandle(), m_dragPoint,
                    GetView()->GetTileEngine()->GetViewToObjectTransform(connector));
    }
    if (KendrelView* view = GetView())
        ToolView::Invalidate(view);
}

void ConnectorEditTool::FinishEndDrag()
{
    ConnectorObject* connector = GetConnector();
    KendrelView* view = GetView();
    TileEngine* engine = view->GetTileEngine();
    CPoint at = m_dragPoint;
    CPoint snapped;
    if (DrawObject* target = Snapper().FindSnappedPort(m_dragPoint, snapped)) {
        at = snapped;
        auto* spread = dynamic_cast<Spread*>(target->GetSpread());
        const CPoint onSpread = spread ? engine->GetViewToSpreadTransform(spread).Applied(snapped) : snapped;
        m_transaction->DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::kAttach, view, m_end, target, onSpread)),
            *GetSelection());
    }
    SetWorkingEnd(at);
    m_working->Transform(engine->GetViewToObjectTransform(connector));
    m_transaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PolyCurveCmd(PolyCurveCmd::kMoveNodes, *m_working)),
                                  *GetSelection());
    m_transaction->Close();
}

void ConnectorEditTool::FinishSegmentDrag()
{
    ConnectorObject* connector = GetConnector();
    TileEngine* engine = GetView()->GetTileEngine();
    MoveSegment(*m_working, GetSegmentHandle(), m_dragPoint, engine->GetViewToObjectTransform(connector));
    m_working->Transform(engine->GetViewToObjectTransform(connector));
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new PolyCurveCmd(PolyCurveCmd::kMoveSegment, *m_working)),
                    *GetSelection(), true);
}

int ConnectorEditTool::OnDragEnd(uint32_t flags)
{
    if (IsMoveMode(m_dragMode) && m_transaction) {
        const bool moved = m_dragPoint != m_dragStart;
        const int result = SelectTool::OnDragEnd(flags);
        // A press that moved nothing leaves the links.
        if (!moved)
            m_transaction->SetAbandon();
        m_transaction->Close();
        m_transaction.reset();
        return result;
    }
    if (!IsOwnMode(m_dragMode) || !m_working)
        return SelectTool::OnDragEnd(flags);
    if (GetConnector() && GetView()) {
        if (m_dragMode == kEndDragMode && m_transaction)
            FinishEndDrag();
        else if (m_dragMode == kSegmentDragMode)
            FinishSegmentDrag();
    }
    DropWorkingState();
    m_dragMode = kModeNone;
    return 0;
}

void ConnectorEditTool::DropWorkingState()
{
    if (m_transaction && m_transaction->IsOpen()) {
        m_transaction->SetAbandon();
        m_transaction->Close();
    }
    m_transaction.reset();
    m_working.reset();
    if (m_feedbackHidden) {
        m_feedbackHidden = false;
        ShowFeedback();
    }
}

bool ConnectorEditTool::IsMoveMode(int mode)
{
    return mode == SelectHit::kObjectBody || mode == SelectHit::kMoveEdge || mode == SelectHit::kSolidMove;
}

void ConnectorEditTool::BeginMoveStep()
{
    ConnectorObject* connector = GetConnector();
    if (!connector || connector->GetLinkCount() == 0)
        return;
    // Moved as a whole, the connector comes off its objects, in the move's
    // own step; detached before the drag keeps its first state.
    m_transaction = std::make_unique<CmdTransaction>();
    m_transaction->Open(GetDocument());
    for (int end : {0, 1})
        if ((end == 0 ? connector->GetStartLink() : connector->GetEndLink()) != nullptr)
            m_transaction->DoSelectionCmd(
                Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::kDetach, GetView(), end)), *GetSelection());
}

void ConnectorEditTool::Activate()
{
    ClearHover();
    SelectTool::Activate();
}

void ConnectorEditTool::CancelEdit()
{
    if (!m_dragging || !IsOwnMode(m_dragMode)) {
        SelectTool::CancelEdit();
        // A cancelled move puts the links back.
        DropWorkingState();
        return;
    }
    // The end drag's detach is undone with the rest of its step.
    AbortDrag();
    DropWorkingState();
    m_dragMode = kModeNone;
    UpdateCursor();
}

void ConnectorEditTool::AddContextBarControls()
{
    for (const std::vector<int>& group : ContextToolbarGroups())
        for (int id : group)
            UpdateContextBarControl(static_cast<uint32_t>(id));
}

void ConnectorEditTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    SelectTool::DrawFeedbackShapes(rc, erase);
    ConnectorObject* connector = GetConnector();
    if (erase || !connector || !GetView())
        return;
    const auto marks = ConnectorMarks::Collect(*this, connector, Snapper(), true);
    ConnectorMarks::Draw(rc, marks, [this](const DrawObject* o) { return GetFeedbackColour(const_cast<DrawObject*>(o)); });
}

void ConnectorEditTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (!IsOwnMode(m_dragMode))
        SelectTool::DrawDragShapes(rc, erase);
    else
        ConnectorMarks::DrawWorking(rc, erase, GetView(), m_working.get(), GetFeedbackColour(nullptr));
}

void ConnectorEditTool::OnReverseCurve()
{
    ConnectorObject* connector = GetConnector();
    Selection* selection = GetSelection();
    if (!connector || !selection || !connector->HasPoints())
        return;
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new ReverseConnectorCmd(*connector)), *selection, true);
}

void ConnectorEditTool::OnUpdateReverseCurve(CCmdUI* ui)
{
    const ConnectorObject* connector = GetConnector();
    ui->Enable(connector && connector->HasPoints());
}
