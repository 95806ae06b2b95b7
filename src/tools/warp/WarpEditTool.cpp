#include "tools/warp/WarpEditTool.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/ConvertToCurvesCmd.h"
#include "commands/objects/WarpCmd.h"
#include "commands/objects/WarpEditCmd.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/WarpObject.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/select/SelectHitTest.h"
#include "tools/select/SelectStatusText.h"
#include "view/KendrelView.h"

#include <algorithm>
#include <cmath>

using OrvelGDI::CWarpMesh;

VT_IMPLEMENT_DYNCREATE(WarpEditTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(WarpEditTool, SelectTool)
    VT_ON_COMMAND(WarpEditTool::kCmdDisableWarp, OnDisableWarp)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdDisableWarp, OnUpdateSingleWarp)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdPresetWarps, OnUpdateSingleWarp)
    VT_ON_COMMAND(WarpEditTool::kCmdAddNode, OnAddNode)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdAddNode, OnUpdateAddNode)
    VT_ON_COMMAND(WarpEditTool::kCmdDeleteNodes, OnDeleteNodes)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdDeleteNodes, OnUpdateDeleteNodes)
    VT_ON_COMMAND(WarpEditTool::kCmdSharp, OnSharp)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdSharp, OnUpdateSharp)
    VT_ON_COMMAND(WarpEditTool::kCmdSmooth, OnSmooth)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdSmooth, OnUpdateSmooth)
    VT_ON_COMMAND(WarpEditTool::kCmdSymmetric, OnSymmetric)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdSymmetric, OnUpdateSymmetric)
    VT_ON_COMMAND(WarpEditTool::kCmdHideMesh, OnHideMesh)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdHideMesh, OnUpdateHideMesh)
    VT_ON_COMMAND(WarpEditTool::kCmdShowGrid, OnShowGrid)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdShowGrid, OnUpdateShowGrid)
    VT_ON_COMMAND(WarpEditTool::kCmdResetMesh, OnResetMesh)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdResetMesh, OnUpdateResetMesh)
    VT_ON_COMMAND(WarpEditTool::kCmdWarpFills, OnWarpFills)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdWarpFills, OnUpdateWarpFills)
    VT_ON_COMMAND(WarpEditTool::kCmdConvertToCurves, OnConvertToCurves)
    VT_ON_UPDATE_COMMAND_UI(WarpEditTool::kCmdConvertToCurves, OnUpdateSingleWarp)
VT_END_MESSAGE_MAP()

namespace {
constexpr uint32_t kGridGrey = 0xB4B4B4;
constexpr uint32_t kMeshColour = 0xFF6600;
enum : int { kHintHideFeedback = 6, kHintShowFeedback = 7, kHintShowOneLevel = 95 };
} // namespace

WarpEditTool::WarpEditTool() = default;
WarpEditTool::~WarpEditTool() = default;

WarpObject* WarpEditTool::GetWarp() const
{
    const Selection* selection = GetSelection();
    return selection ? dynamic_cast<WarpObject*>(selection->GetSingleObject()) : nullptr;
}

O2DDblPoint WarpEditTool::PaperToObject(CPoint paper) const
{
    WarpObject* warp = GetWarp();
    TileEngine* engine = const_cast<WarpEditTool*>(this)->GetTileEngine();
    if (!warp || !engine)
        return O2DDblPoint(paper.x, paper.y);
    const CPoint p = engine->GetViewToObjectTransform(warp).Applied(paper);
    return O2DDblPoint(p.x, p.y);
}

O2DDblPoint WarpEditTool::ToObject(CPoint client) const
{
    return PaperToObject(ToPaper(client));
}

double WarpEditTool::Tolerance() const
{
    return kHitPixels * UnitsPerPixel();
}

void WarpEditTool::TakeSnapshot()
{
    WarpObject* warp = GetWarp();
    m_snapshot = warp ? std::make_unique<CWarpMesh>(warp->GetMeshCopy()) : nullptr;
}

void WarpEditTool::Activate()
{
    m_meshVisible = true;
    SelectTool::Activate();
}

void WarpEditTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    SelectTool::OnUpdate(sender, hint, hintObject);
    if (hint == kHintHideFeedback || hint == kHintShowFeedback || hint == kHintShowOneLevel) {
        // The objects changed under the mesh: its state is stale.
        m_editor.Clear();
        m_editor.ClearIntersection();
    }
}

bool WarpEditTool::HitTest(CPoint client, uint32_t flags)
{
    const bool hit = SelectTool::HitTest(client, flags);
    const int selectKind = m_dragMode;
    m_hitItem = MeshEditor::kNothing;
    WarpObject* warp = GetWarp();
    TileEngine* engine = GetTileEngine();
    if (!warp || !engine || !warp->GetMesh())
        return hit;
    m_hitItem = m_editor.HitTest(*warp->GetMesh(), ToObject(client), Tolerance()).kind;
    if (m_hitItem != MeshEditor::kNothing && m_hitItem != MeshEditor::kBackground) {
        m_dragMode = kOnMesh;
        return true;
    }
    if (selectKind != SelectHit::kNone && selectKind != SelectHit::kObjectBody && selectKind != SelectHit::kLocked)
        return hit;
    // The mesh shows through unfilled objects above the warp, not filled ones.
    std::vector<DrawObject*> hits;
    engine->HitTestPoint(hits, ToPaper(client));
    for (DrawObject* object : hits) {
        bool inWarp = false;
        for (Tree* t = object; t && !inWarp; t = t->GetParent())
            inWarp = t == warp;
        if (inWarp) {
            m_dragMode = kOnMesh;
            return true;
        }
        const OrvelGDI::CFill* fill = object->GetBrushFill();
        if (fill && !fill->IsNone())
            break;
    }
    return hit;
}

bool WarpEditTool::GetCursor(int& cursor)
{
    if (InWarpMode()) {
        cursor = kCursorArrow;
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

bool WarpEditTool::GetStatusText(std::wstring& text)
{
    if (!InWarpMode())
        return SelectTool::GetStatusText(text);
    const Selection* selection = GetSelection();
    text = selection ? SelectStatusText::Description(*selection, IsWizardMode()) : L"";
    if (m_dragMode == kMeshDrag && m_hitItem == MeshEditor::kBackground) {
        text += OCResString::TextOr(3420, L"|Escape| to cancel marquee select.");
        return true;
    }
    switch (m_hitItem) {
    case MeshEditor::kBackground:
        text += OCResString::TextOr(3419, L"|Click| to insert a new target. |Drag| to marquee select junctions. "
                                          L"|Alt-click| to select under mesh warp. |Shift-click| a junction to "
                                          L"toggle its selected state.");
        break;
    case MeshEditor::kHandle:
        text += OCResString::TextOr(3417, L"|Drag| to move curve handle.");
        break;
    case MeshEditor::kJunction:
        text += OCResString::TextOr(3418, L"|Click| to select junction. |Shift-click| a junction to toggle its "
                                          L"selected state.");
        break;
    case MeshEditor::kCurve:
        text += OCResString::TextOr(3414, L"|Click| to insert a new target. |Drag| to move curve.");
        break;
    case MeshEditor::kInsertPlace:
        text += OCResString::TextOr(3421, L"|Click| to insert a new junction.");
        break;
    default:
        break;
    }
    if (m_editor.IsAnyNodesSelected())
        text += OCResString::TextOr(3415, L" |Escape| to remove selection.");
    else if (m_editor.HasIntersection())
        text += OCResString::TextOr(3416, L" |Escape| to remove target.");
    return true;
}

void WarpEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (!InWarpMode()) {
        if (m_editor.HasIntersection())
            m_editor.ClearIntersection();
        else if (m_editor.IsAnyNodesSelected())
            m_editor.DeselectNodes();
        SetGroupSelectMode(true, !IsGroupSelectMode());
        SelectTool::OnButtonDown(flags, point);
        return;
    }
    WarpObject* warp = GetWarp();
    if (!warp || !warp->GetMesh())
        return;
    const bool stillDown = WaitForDragStart(250) != IToolWindow::kButtonReleased;
    SetGroupSelectMode(false, IsGroupSelectMode());
    TakeSnapshot();
    m_meshChanged = false;
    const MeshEditor::Item item =
        m_editor.Press(*warp->GetMesh(), ToObject(point), Tolerance(), (flags & kMkShift) != 0);
    m_hitItem = item.kind;
    if (item.kind == MeshEditor::kInsertPlace) {
        OnAddNode();
        return;
    }
    BeginDrag(stillDown ? kMeshDrag : kMeshClick, flags);
}

int WarpEditTool::OnDragStart(uint32_t flags)
{
    return InWarpMode() ? 0 : SelectTool::OnDragStart(flags);
}

void WarpEditTool::OnDragMove(uint32_t flags)
{
    if (!InWarpMode()) {
        SelectTool::OnDragMove(flags);
        return;
    }
    WarpObject* warp = GetWarp();
    if (!warp || !m_snapshot)
        return;
    CWarpMesh mesh = *m_snapshot;
    if (m_editor.Drag(*m_snapshot, mesh, PaperToObject(m_dragPoint))) {
        warp->SetMesh(&mesh);
        m_meshChanged = true;
        InvalidateWarpArea();
    } else {
        ToolView::Invalidate(GetView());
    }
}

int WarpEditTool::OnDragEnd(uint32_t flags)
{
    if (!InWarpMode())
        return SelectTool::OnDragEnd(flags);
    if (m_meshChanged)
        CommitMeshEdit(MeshEditor::kMoveNodes);
    m_meshChanged = false;
    m_dragMode = kModeNone;
    ToolView::Invalidate(GetView());
    return 0;
}

void WarpEditTool::CommitMeshEdit(int operation)
{
    if (operation == MeshEditor::kSelect ||
        (operation == MeshEditor::kMoveNodes && m_editor.GetPressed().kind == MeshEditor::kBackground))
        return;
    WarpObject* warp = GetWarp();
    Selection* selection = GetSelection();
    if (!m_snapshot || !warp || !selection)
        return;
    warp->InvalidateWarp();
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new WarpEditCmd(operation, *m_snapshot)), *selection, true);
}

template <class Edit>
void WarpEditTool::EditMesh(int operation, Edit edit)
{
    WarpObject* warp = GetWarp();
    if (!warp || !warp->GetMesh())
        return;
    TakeSnapshot();
    CWarpMesh mesh = warp->GetMeshCopy();
    if (!edit(mesh))
        return;
    warp->SetMesh(&mesh);
    InvalidateWarpArea();
    CommitMeshEdit(operation);
}

void WarpEditTool::OnAddNode()
{
    EditMesh(MeshEditor::kAddNode, [this](CWarpMesh& mesh) { return m_editor.AddNode(mesh); });
}

void WarpEditTool::OnDeleteNodes()
{
    HideFeedback();
    EditMesh(MeshEditor::kDeleteNodes, [this](CWarpMesh& mesh) { return m_editor.DelNode(mesh); });
    ShowFeedback();
}

void WarpEditTool::OnUpdateDeleteNodes(CCmdUI* ui)
{
    WarpObject* warp = GetWarp();
    ui->Enable(warp && warp->GetMesh() && m_editor.IsDelNodeEnabled(*warp->GetMesh()));
}

void WarpEditTool::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    constexpr uint32_t kVkDelete = 0x2E;
    WarpObject* warp = GetWarp();
    if (IsGroupSelectMode() || key != kVkDelete || !warp || !warp->GetMesh() || !m_editor.IsAnyNodesSelected()) {
        SelectTool::OnKeyDown(key, repeat, flags);
        return;
    }
    if (m_editor.IsDelNodeEnabled(*warp->GetMesh()))
        OnDeleteNodes();
}

void WarpEditTool::SetSmoothness(int smoothness)
{
    EditMesh(MeshEditor::kChangeNodeType, [&](CWarpMesh& mesh) {
        if (!m_editor.IsAnyNodesSelected())
            return false;
        m_editor.SetSelectedNodesSmoothness(mesh, smoothness);
        return true;
    });
}

void WarpEditTool::OnResetMesh()
{
    EditMesh(MeshEditor::kResetMesh, [this](CWarpMesh& mesh) {
        m_editor.Reinit(mesh);
        return true;
    });
}

void WarpEditTool::OnDisableWarp()
{
    Selection* selection = GetSelection();
    if (GetWarp() && selection)
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kPark)), *selection, true);
}

void WarpEditTool::OnConvertToCurves()
{
    Selection* selection = GetSelection();
    if (selection && !selection->IsEmpty())
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new ConvertToCurvesCmd()), *selection, true);
}

void WarpEditTool::SetMeshVisible(bool visible)
{
    if (visible == m_meshVisible)
        return;
    m_meshVisible = visible;
    ToolView::Invalidate(GetView());
}

void WarpEditTool::OnShowGrid()
{
    m_showGrid = !m_showGrid;
    ToolView::Invalidate(GetView());
}

void WarpEditTool::OnWarpFills()
{
    WarpObject* warp = GetWarp();
    if (!warp || !warp->GetMesh())
        return;
    CWarpMesh mesh = warp->GetMeshCopy();
    mesh.SetBitmapWarp(!mesh.IsBitmapWarp());
    warp->SetMesh(&mesh);
    InvalidateWarpArea();
}

void WarpEditTool::OnUpdateSingleWarp(CCmdUI* ui)
{
    ui->Enable(GetWarp() != nullptr);
}

void WarpEditTool::OnUpdateAddNode(CCmdUI* ui)
{
    ui->Enable(GetWarp() && m_editor.IsAddNodeEnabled());
}

void WarpEditTool::UpdateSmoothness(CCmdUI* ui, int smoothness)
{
    WarpObject* warp = GetWarp();
    const CWarpMesh* mesh = warp ? warp->GetMesh() : nullptr;
    ui->Enable(mesh && m_editor.IsAnyNodesSelected() && !m_dragging);
    ui->SetCheck(mesh && m_editor.DoAllSelectedNodesMatchSmoothness(*mesh, smoothness) ? CCmdUI::Checked
                                                                                        : CCmdUI::Unchecked);
}

void WarpEditTool::OnUpdateHideMesh(CCmdUI* ui)
{
    ui->Enable(true);
    ui->SetCheck(m_meshVisible ? CCmdUI::Unchecked : CCmdUI::Checked);
}

void WarpEditTool::OnUpdateShowGrid(CCmdUI* ui)
{
    ui->Enable(true);
    ui->SetCheck(m_showGrid ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void WarpEditTool::OnUpdateResetMesh(CCmdUI* ui)
{
    ui->Enable(!m_dragging);
}

void WarpEditTool::OnUpdateWarpFills(CCmdUI* ui)
{
    WarpObject* warp = GetWarp();
    ui->Enable(true);
    ui->SetCheck(warp && warp->GetMesh() && warp->GetMesh()->IsBitmapWarp() ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void WarpEditTool::CancelEdit()
{
    WarpObject* warp = GetWarp();
    if (m_dragging && InWarpMode()) {
        // The mesh goes back to where the drag found it.
        if (warp && m_snapshot)
            warp->SetMesh(m_snapshot.get());
        m_snapshot.reset();
        m_meshChanged = false;
        InvalidateWarpArea();
        AbortDrag();
        m_dragMode = kModeNone;
        return;
    }
    if (m_dragging) {
        SelectTool::CancelEdit();
        return;
    }
    if (m_editor.HasIntersection())
        m_editor.ClearIntersection();
    else if (m_editor.IsAnyNodesSelected())
        m_editor.DeselectNodes();
    else if (IsGroupSelectMode())
        SelectTool::CancelEdit();
    else
        SetGroupSelectMode(true, true);
    ToolView::Invalidate(GetView());
}

void WarpEditTool::AddContextBarControls()
{
    for (uint32_t id : std::initializer_list<uint32_t>{kCmdDisableWarp, 0u, kCmdPresetWarps, 0u, kCmdAddNode, kCmdDeleteNodes, 0u, kCmdSharp,
                        kCmdSmooth, kCmdSymmetric, 0u, kCmdHideMesh, kCmdShowGrid, kCmdResetMesh, kCmdWarpFills, 0u,
                        kCmdConvertToCurves, kCmdCreateObjectStyle})
        UpdateContextBarControl(id);
}

void WarpEditTool::InvalidateWarpArea()
{
    if (WarpObject* warp = GetWarp())
        warp->InvalidateWarp();
    ToolView::Invalidate(GetView());
}

std::vector<O2DDblPoint> WarpEditTool::GridPoints(const CWarpMesh& mesh, int perCell)
{
    std::vector<O2DDblPoint> points;
    const O2DMesh_Net& net = mesh.GetNet();
    const int across = net.GetColumns() * perCell, down = net.GetRows() * perCell;
    if (mesh.IsEmpty() || across <= 0 || down <= 0)
        return points;
    const O2DDblRect& box = mesh.GetSrcBBox();
    const double stepX = box.Width() / across, stepY = box.Height() / down;
    points.reserve(size_t(across) * size_t(down));
    for (int j = 1; j <= down; ++j)
        for (int i = 1; i <= across; ++i)
            points.push_back(
                mesh.ApplyTo(O2DDblPoint(std::trunc(box.left + i * stepX), std::trunc(box.top + j * stepY))));
    return points;
}

void WarpEditTool::DrawMesh(OrvelGDI::CRenderContext& rc, int gridPerCell)
{
    WarpObject* warp = GetWarp();
    TileEngine* engine = GetTileEngine();
    const CWarpMesh* mesh = warp ? warp->GetMesh() : nullptr;
    if (!mesh || !engine || mesh->IsEmpty())
        return;
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    rc.PushWorldTransform(engine->GetObjectToViewTransform(warp));
    if (m_showGrid) {
        rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(kGridGrey), pixel));
        rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(kGridGrey)));
        for (const O2DDblPoint& p : GridPoints(*mesh, gridPerCell))
            rc.Rectangle(p.x, p.y, p.x + pixel, p.y + pixel);
        rc.PopBrush();
        rc.PopPen();
    }
    if (m_meshVisible) {
        const O2DMesh_Net& net = mesh->GetNet();
        rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(kMeshColour), pixel));
        for (bool horizontal : {true, false})
            for (int r = 0; r <= net.GetRows() - (horizontal ? 0 : 1); ++r)
                for (int c = 0; c <= net.GetColumns() - (horizontal ? 1 : 0); ++c) {
                    const std::vector<O2DDblPoint> line = MeshEditor::EdgePoints(*mesh, r, c, horizontal, 24);
                    const size_t count = line.size();
                    rc.PolyPolyline(line.data(), &count, 1);
                }
        const double half = 3 * pixel;
        for (int r = 0; r <= net.GetRows(); ++r)
            for (int c = 0; c <= net.GetColumns(); ++c) {
                const bool selected = m_editor.IsSelected(r, c);
                const O2DMesh_Node& node = net.GetNode(r, c);
                const O2DDblPoint p = MeshEditor::ToObject(*mesh, node.pos);
                if (selected)
                    for (const O2DDblPoint& h : node.handle) {
                        const O2DDblPoint q = MeshEditor::ToObject(*mesh, h);
                        const O2DDblPoint arm[2] = {p, q};
                        const size_t two = 2;
                        rc.PolyPolyline(arm, &two, 1);
                        rc.Ellipse(q.x - half, q.y - half, q.x + half, q.y + half);
                    }
                rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(selected ? kMeshColour : 0xFFFFFF)));
                rc.Rectangle(p.x - half, p.y - half, p.x + half, p.y + half);
                rc.PopBrush();
            }
        rc.PopPen();
    }
    rc.PopWorldTransform();
}

void WarpEditTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    SelectTool::DrawFeedbackShapes(rc, erase);
    if (!erase)
        DrawMesh(rc, kGridFine);
}

void WarpEditTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (!InWarpMode()) {
        SelectTool::DrawDragShapes(rc, erase);
        return;
    }
    if (erase) {
        ToolView::Invalidate(GetView());
        return;
    }
    DrawMesh(rc, kGridCoarse);
    // The marquee over the mesh, in the object's frame.
    WarpObject* warp = GetWarp();
    TileEngine* engine = GetTileEngine();
    if (const auto marquee = m_editor.GetMarquee(); marquee && warp && engine) {
        rc.PushWorldTransform(engine->GetObjectToViewTransform(warp));
        rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(kMeshColour), std::max(1.0, rc.OneLogicalPixel())));
        rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(kMeshColour), 40));
        rc.Rectangle(marquee->left, marquee->top, marquee->right, marquee->bottom);
        rc.PopBrush();
        rc.PopPen();
        rc.PopWorldTransform();
    }
}
