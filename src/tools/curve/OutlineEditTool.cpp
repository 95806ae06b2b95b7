#include "tools/curve/OutlineEditTool.h"

#include "commands/CmdHints.h"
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
    O2DPolyCurve outline;
    if (Selection* selection = GetSelection(); selection && GetCurve(outline))
        m_pan.Begin(*selection, outline);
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
    m_pan.End();
    return 0;
}

void OutlineEditTool::PanWithinOutline(bool live)
{
    Selection* selection = GetSelection();
    if (!selection || !GetEditedObject())
        return;
    const CPoint offset = m_dragPoint - m_dragStart;
    m_pan.Step(*selection, GetDocument(), TransformSelectionCmd::kMove, O2DLtTranslate(offset.x, offset.y), live,
               [this](const O2DPolyCurve& outline, const O2DLtGeneral& move) { return MakePanCmd(outline, move); },
               PanDescription());
    if (KendrelView* view = SelectTool::GetView())
        ToolView::Invalidate(view);
}
