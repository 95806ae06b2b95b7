#include "tools/connector/ConnectorTool.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/InsertConnectorCmd.h"
#include "document/core/KendrelDoc.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"
#include "tools/connector/ConnectorMarks.h"
#include "tools/connector/ConnectorPortSnapper.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(ConnectorTool, SelectTool)

void ConnectorTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    ClearHover();
    SelectTool::OnUpdate(sender, hint, hintObject);
}

bool ConnectorTool::GetStatusText(std::wstring& text)
{
    text = L"Connector:: |Click-drag| to add a new connector.";
    return true;
}

bool ConnectorTool::GetCursor(int& cursor)
{
    cursor = m_dragMode == kGuideDragMode ? kCursorGuideDrag : kCursorDraw;
    return true;
}

bool ConnectorTool::HitTest(CPoint client, uint32_t flags)
{
    SelectTool::HitTest(client, flags);
    // Every press starts a connector, wherever it lands.
    m_dragMode = kDrawMode;
    return true;
}

void ConnectorTool::RefreshHover(CPoint paper)
{
    ConnectorPortSnapper snapper(GetView(), nullptr);
    ConnectorEditor::UpdateHover(snapper.CollectNearby(paper), nullptr, snapper, paper);
}

void ConnectorTool::UpdateHover(uint32_t flags, CPoint point)
{
    const std::vector<DrawObject*> shown = GetHoverObjects();
    const CPoint hovered = GetHoveredPoint();
    RefreshHover(ToPaper(point));
    HitTest(point, flags);
    // The marks are drawn afresh only when they change, not on every move.
    if (shown != GetHoverObjects() || hovered != GetHoveredPoint())
        if (KendrelView* view = GetView())
            ToolView::Invalidate(view);
}

void ConnectorTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (IsDrawMode(m_dragMode))
        BeginDrag(kEndDragMode, flags, point);
    else
        SelectTool::OnButtonDown(flags, point);
}

void ConnectorTool::SnapDragPoint(CPoint& point)
{
    CPoint snapped;
    if (ConnectorPortSnapper(GetView(), nullptr).FindSnappedPort(point, snapped))
        point = snapped;
}

int ConnectorTool::OnDragStart(uint32_t flags)
{
    if (!IsDrawMode(m_dragMode))
        return SelectTool::OnDragStart(flags);
    KendrelDoc* document = GetDocument();
    m_draft.Begin(m_dragStart, m_dragPoint, document ? &document->GetDocSettings() : nullptr);
    return 0;
}

void ConnectorTool::OnDragMove(uint32_t flags)
{
    if (!IsDrawMode(m_dragMode)) {
        SelectTool::OnDragMove(flags);
        return;
    }
    ConnectorPortSnapper snapper(GetView(), nullptr);
    m_draft.Move(m_dragPoint, &snapper);
    RefreshHover(m_dragPoint);
}

int ConnectorTool::OnDragEnd(uint32_t flags)
{
    if (!IsDrawMode(m_dragMode))
        return SelectTool::OnDragEnd(flags);
    m_dragMode = kDrawMode;
    KendrelView* view = GetView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    Spread* spread = engine ? engine->GetSpreadAtPoint(m_dragStart) : nullptr;
    Layer* layer = spread ? view->GetCurrentLayer(spread) : nullptr;
    if (!layer) {
        m_draft.Cancel();
        return 0;
    }
    ConnectorPortSnapper snapper(view, nullptr);
    std::unique_ptr<ConnectorObject> connector =
        m_draft.End(m_dragPoint, &snapper, engine->GetViewToSpreadTransform(spread));
    if (!connector)
        return 0;
    ConnectorObject* made = connector.get();
    CmdTransaction transaction;
    transaction.Open(GetDocument(), L"Insert Connector");
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new InsertConnectorCmd(view, connector.release(), layer, InsertObject::kAppendToLayer)));
    transaction.Close();
    view->SelectObject(made, true);
    return 0;
}

void ConnectorTool::Activate()
{
    ClearHover();
    SelectTool::Activate();
}

void ConnectorTool::Deactivate()
{
    m_draft.Cancel();
    SelectTool::Deactivate();
}

void ConnectorTool::CancelEdit()
{
    const bool drawing = m_draft.IsDrawing();
    m_draft.Cancel();
    if (drawing && m_dragging) {
        AbortDrag();
        m_dragMode = kDrawMode;
        if (KendrelView* view = GetView())
            ToolView::Invalidate(view);
        return;
    }
    if (m_dragging) {
        SelectTool::CancelEdit();
        return;
    }
    // Escape while hovering hands over to the selection's own tool.
    SelectTool::SelectEditTool(true, true);
}

void ConnectorTool::AddContextBarControls()
{
    for (const std::vector<int>& group : ContextToolbarGroups())
        for (int id : group)
            UpdateContextBarControl(static_cast<uint32_t>(id));
}

void ConnectorTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    SelectTool::DrawFeedbackShapes(rc, erase);
    if (erase || !GetView())
        return;
    Selection* selection = GetSelection();
    ConnectorObject* selected = AsConnector(selection ? selection->GetSingleObject() : nullptr);
    const auto marks = ConnectorMarks::Collect(*this, selected, ConnectorPortSnapper(GetView(), nullptr), false);
    ConnectorMarks::Draw(rc, marks, [this](const DrawObject* o) { return GetFeedbackColour(const_cast<DrawObject*>(o)); });
}

void ConnectorTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (!IsDrawMode(m_dragMode)) {
        SelectTool::DrawDragShapes(rc, erase);
        return;
    }
    ConnectorMarks::DrawWorking(rc, erase, GetView(), m_draft.GetWorkingCurve(), GetFeedbackColour(nullptr));
    if (!erase)
        DrawFeedbackShapes(rc, false);
}
