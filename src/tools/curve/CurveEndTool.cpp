#include "tools/curve/CurveEndTool.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"
#include "tools/curve/CurveCreation.h"
#include "view/KendrelView.h"

#include <algorithm>

VT_IMPLEMENT_DYNAMIC(CurveEndTool, SelectTool)

PolyCurveObject* CurveEndTool::SelectedCurve() const
{
    Selection* selection = GetSelection();
    return dynamic_cast<PolyCurveObject*>(selection ? selection->GetSingleObject() : nullptr);
}

int32_t CurveEndTool::HandleSize() const
{
    const KendrelView* view = GetView();
    return view ? ToolView::ClientToPaper(view, CSize(kHandlePixels, kHandlePixels)).cx : kHandlePixels;
}

CPoint CurveEndTool::ViewToObject(CPoint paper) const
{
    PolyCurveObject* curve = SelectedCurve();
    TileEngine* engine = GetTileEngine();
    return curve && engine ? engine->GetViewToObjectTransform(curve).Applied(paper) : paper;
}

Spread* CurveEndTool::SpreadUnder(CPoint paper) const
{
    TileEngine* engine = GetTileEngine();
    return engine ? engine->GetSpreadAtPoint(paper) : nullptr;
}

void CurveEndTool::RefreshEndHandles()
{
    m_startHandles.clear();
    m_endHandles.clear();
    PolyCurveObject* curve = SelectedCurve();
    if (!curve)
        return;
    const int32_t half = HandleSize() / 2;
    auto box = [half](CPoint p) { return CRect(p.x - half, p.y - half, p.x + half, p.y + half); };
    for (size_t i = 0; i < curve->GetSubCurveCount(); ++i) {
        const O2DCurve& c = curve->GetSubCurve(i);
        const CPoint first = c.IsEmpty() ? CPoint() : c.GetFirstPoint();
        const CPoint last = c.IsEmpty() ? CPoint() : c.GetLastPoint();
        m_startHandles.push_back(box(first));
        m_endHandles.push_back(box(last));
    }
}

bool CurveEndTool::InHandle(int end, int curve, CPoint onObject) const
{
    const std::vector<CRect>& handles = end == 0 ? m_startHandles : m_endHandles;
    return curve >= 0 && curve < static_cast<int>(handles.size()) && handles[static_cast<size_t>(curve)].PtInRect(onObject);
}

bool CurveEndTool::HitTest(CPoint client, uint32_t flags)
{
    const CPoint paper = ToPaper(client);
    m_handleEnd = m_handleCurve = -1;
    m_dragMode = kModeNone;
    if (PolyCurveObject* curve = SelectedCurve()) {
        const CPoint onObject = ViewToObject(paper);
        RefreshEndHandles();
        // Later sub-curves win where handles overlap.
        for (size_t i = 0; i < curve->GetSubCurveCount(); ++i) {
            const O2DCurve& c = curve->GetSubCurve(i);
            if (c.IsClosed() || c.IsEmpty())
                continue;
            for (int end : {0, 1})
                if (InHandle(end, static_cast<int>(i), onObject)) {
                    m_handleEnd = end;
                    m_handleCurve = static_cast<int>(i);
                    break;
                }
        }
    }
    if (m_handleCurve >= 0) {
        m_dragMode = kModeOverHandle;
        return true;
    }
    return FallsBackToSelectHitTest() ? SelectTool::HitTest(client, flags) : false;
}

void CurveEndTool::UpdateHover(uint32_t flags, CPoint point) { HitTest(point, flags); }

void CurveEndTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == 1 || m_dragMode == 6)
        return;
    if (m_dragMode == kModeOverHandle) {
        BeginDrag(m_handleEnd == 0 ? kModeExtendStart : kModeExtendEnd, flags, point);
        return;
    }
    std::wstring refusal;
    if (!CurveCreation::CanDrawAt(GetView(), ToPaper(point), refusal)) {
        Warn(refusal);
        m_dragMode = kModeNone;
        UpdateHover(flags, point);
        return;
    }
    BeginDrag(kModeNew, flags, point);
}

void CurveEndTool::CancelEdit()
{
    if (IsOwnMode(m_dragMode) && m_dragging) {
        AbortDrag();
        if (m_dragMode == kModeExtendStart || m_dragMode == kModeExtendEnd)
            ShowFeedback();
        m_dragMode = kModeNone;
        UpdateCursor();
    }
    SelectTool::SelectEditTool(true, true);
}

void CurveEndTool::Deactivate() { MouseTool::Deactivate(); }

void CurveEndTool::CloseOnto(O2DCurve& curve, bool firstOntoLast)
{
    if (curve.IsEmpty())
        return;
    std::vector<CPoint> points = curve.GetPoints();
    if (firstOntoLast)
        points.front() = points.back();
    else
        points.back() = points.front();
    curve.SetData(std::move(points), curve.GetTypes(), false);
    curve.AddClose();
}

void CurveEndTool::ReplaceSubCurve(int index, const O2DCurve& replaced)
{
    PolyCurveObject* curve = SelectedCurve();
    Selection* selection = GetSelection();
    if (!curve || !selection || index < 0 || index >= static_cast<int>(curve->GetSubCurveCount()))
        return;
    std::unique_ptr<DrawObject> copy = curve->Duplicate();
    auto* edited = static_cast<PolyCurveObject*>(copy.get());
    edited->SetSubCurve(static_cast<size_t>(index), replaced);
    edited->RecalcBounds();
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(
                        new EditObjectCmd(curve, std::move(copy), OCResString::TextOr(2551, L"Edit Curve"))),
                    *selection, true);
    RefreshEndHandles();
}

void CurveEndTool::DrawEndHandles(OrvelGDI::CRenderContext& rc, bool erase, uint32_t outline)
{
    PolyCurveObject* curve = SelectedCurve();
    TileEngine* engine = GetTileEngine();
    KendrelView* view = GetView();
    if (!curve || !engine || !view)
        return;
    RefreshEndHandles();
    const O2DLtGeneral toView = engine->GetObjectToViewTransform(curve);
    const int32_t half = ToolView::ClientToPaper(view, CSize(3, 3)).cx;
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    for (size_t i = 0; i < curve->GetSubCurveCount(); ++i) {
        const O2DCurve& c = curve->GetSubCurve(i);
        if (c.IsEmpty() || c.IsClosed() || c.GetFirstPoint() == c.GetLastPoint())
            continue;
        for (int end : {0, 1}) {
            if ((end == 0 && m_dragMode == kModeExtendStart) || (end == 1 && m_dragMode == kModeExtendEnd))
                continue;
            const CPoint at = toView.Applied(end == 0 ? c.GetFirstPoint() : c.GetLastPoint());
            const CRect box(at.x - half, at.y - half, at.x + half, at.y + half);
            if (erase) {
                ToolView::InvalidatePaper(view, CRect(box.left - 1, box.top - 1, box.right + 1, box.bottom + 1));
                continue;
            }
            rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(outline), pixel));
            rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(0xFFFFFF)));
            rc.Rectangle(box.left, box.top, box.right, box.bottom);
            rc.PopBrush();
            rc.PopPen();
        }
    }
}
