#include "tools/curve/OutlineEditTool.h"

#include "commands/CmdHints.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/HideCmd.h"
#include "commands/objects/ShowCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"
#include "view/KendrelView.h"

#include <algorithm>

VT_IMPLEMENT_DYNAMIC(OutlineEditTool, BezierEditTool)

void OutlineEditTool::LeaveTool()
{
    if (KendrelView* view = SelectTool::GetView())
        ToolView::SelectDefaultTool(view);
}

bool OutlineEditTool::SelectEditTool(bool deactivateOld, bool init)
{
    if (GetEditedObject())
        return false;
    return BezierEditTool::SelectEditTool(deactivateOld, init);
}

void OutlineEditTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    BezierEditTool::OnUpdate(sender, hint, hintObject);
    DrawObject* object = GetEditedObject();
    if ((hint == CmdHint::kShowFeedback || hint == CmdHint::kWrapChanged) && GetCurrentTool() == this && object &&
        !HasOutline(*object))
        LeaveTool();
}

void OutlineEditTool::DrawDashedOutline(OrvelGDI::CRenderContext& rc, bool erase)
{
    DrawObject* object = GetEditedObject();
    TileEngine* engine = GetTileEngine();
    O2DPolyCurve outline;
    if (!object || !engine || !GetCurve(outline) || !outline.HasPoints())
        return;
    outline.Transform(engine->GetObjectToViewTransform(object));
    O2DPolyPolygon polygons;
    outline.ExpandAdaptive(polygons, 250);
    if (erase) {
        CRect area = outline.GetBBox();
        area.NormalizeRect();
        const int32_t one = ToolView::ClientToPaper(SelectTool::GetView(), CSize(1, 1)).cx;
        area.InflateRect(one, one);
        ToolView::InvalidatePaper(SelectTool::GetView(), area);
        return;
    }
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    const OrvelGDI::CLineStyleDashed dashed(pixel, {400, 400});
    rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(GetFeedbackColour(object))), nullptr, dashed));
    rc.PolyCurve(outline);
    rc.PopPen();
}

void OutlineEditTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    BezierEditTool::DrawFeedbackShapes(rc, erase);
    DrawDashedOutline(rc, erase);
}

void OutlineEditTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    BezierEditTool::DrawDragShapes(rc, erase);
    if (DashesWhileDragging(m_dragMode))
        DrawDashedOutline(rc, erase);
}

int OutlineEditTool::OnDragStart(uint32_t flags)
{
    if (!IsPanMode(m_dragMode))
        return BezierEditTool::OnDragStart(flags);
    Selection* selection = GetSelection();
    m_panStart.RemoveAll();
    m_panOutline = O2DPolyCurve();
    if (selection)
        m_panStart.CaptureOnly(*selection, true);
    GetCurve(m_panOutline);
    HideFeedback();
    return 0;
}

void OutlineEditTool::OnDragMove(uint32_t flags)
{
    if (IsPanMode(m_dragMode))
        PanWithinOutline(true);
    else
        BezierEditTool::OnDragMove(flags);
}

int OutlineEditTool::OnDragEnd(uint32_t flags)
{
    if (!IsPanMode(m_dragMode))
        return BezierEditTool::OnDragEnd(flags);
    ShowFeedback();
    PanWithinOutline(false);
    m_panStart.RemoveAll();
    return 0;
}

void OutlineEditTool::PanWithinOutline(bool live)
{
    Selection* selection = GetSelection();
    DrawObject* object = GetEditedObject();
    if (!selection || !object || !m_panOutline.HasPoints())
        return;
    // Every step starts again from the drag's start.
    m_panStart.ApplyAll(true);
    const CPoint offset = m_dragPoint - m_dragStart;
    if (!live && offset == CPoint())
        return;
    const O2DLtGeneral move = O2DLtTranslate(offset.x, offset.y);
    auto transform = [&] {
        return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(TransformSelectionCmd::kMove, move, nullptr, false));
    };
    if (live) {
        RunSelectionCmd(transform(), *selection, false);
        RunSelectionCmd(MakePanCmd(m_panOutline, move), *selection, false);
    } else {
        CmdTransaction transaction;
        transaction.Open(GetDocument(), PanDescription().c_str());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HideCmd()), *selection);
        transaction.DoSelectionCmd(transform(), *selection);
        transaction.DoSelectionCmd(MakePanCmd(m_panOutline, move), *selection);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ShowCmd()), *selection);
        transaction.Close();
    }
    if (KendrelView* view = SelectTool::GetView())
        ToolView::Invalidate(view);
}
