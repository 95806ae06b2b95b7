// The path text edit tool's start, end and offset handles: hit test, drag,
// commit as one step, and putting the text back when the drag is dropped.
#include "tools/text/PathTextEditTool.h"

#include "commands/CmdTransaction.h"
#include "commands/text/PathTextEditCmd.h"
#include "document/Selection.h"
#include "objects/text/PathTextCurve.h"
#include "objects/text/PathTextObject.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"

#include <algorithm>
#include <cmath>

double PathTextEditTool::ViewPixel() const
{
    const CSize thousand = ToolView::ClientToPaper(GetView(), CSize(1000, 1000));
    return std::max(1e-6, std::fabs(double(thousand.cx)) / 1000);
}

std::optional<PathTextMarkers> PathTextEditTool::GetCurrentMarkers() const
{
    PathTextObject* object = GetSelectedPathText();
    PathTextCurve* run = GetCurrentCurveText();
    O2DLtGeneral toView;
    if (!object || !run || !run->HasMetrics() || !ObjectToView(*object, toView))
        return std::nullopt;
    return PathTextMarkers(*run, toView, ViewPixel());
}

bool PathTextEditTool::HitHandle(CPoint client, bool markers)
{
    const std::optional<PathTextMarkers> handles = GetCurrentMarkers();
    if (!handles)
        return false;
    const CPoint paper = ToPaper(client);
    const PathTextMarkers::Handle hit = handles->HitTest({double(paper.x), double(paper.y)});
    if (hit == PathTextMarkers::kNoHandle || (!markers && hit != PathTextMarkers::kOffsetHandle))
        return false;
    m_dragMode = hit;
    m_hoverCurve = m_currentCurve;
    return true;
}

void PathTextEditTool::StartHandleDrag()
{
    PathTextCurve* run = GetCurrentCurveText();
    if (!run)
        return;
    m_savedStart = run->GetStart();
    m_savedEnd = run->GetEnd();
    m_savedOffset = run->GetVerticalAdjust();
    m_valuesSaved = true;
}

void PathTextEditTool::MoveHandleTo(CPoint paper)
{
    PathTextObject* object = GetSelectedPathText();
    PathTextCurve* run = GetCurrentCurveText();
    O2DDblPoint local;
    if (!m_valuesSaved || !object || !run || !PaperToObject(*object, paper, local))
        return;
    const CPoint own(int32_t(std::lround(local.x)), int32_t(std::lround(local.y)));
    double distance = 0;
    if (m_dragMode == kModeOffsetHandle)
        run->SetVerticalAdjustFromPoint(own);
    else if (!run->GetDistanceAtPoint(&distance, own))
        return;
    else if (m_dragMode == kModeStartMarker)
        run->SetStartAtDistance(distance);
    else
        run->SetEndAtDistance(distance);
    InvalidateEditedText();
}

void PathTextEditTool::RestoreHandleValues()
{
    if (PathTextCurve* run = GetCurrentCurveText()) {
        run->SetStart(m_savedStart);
        run->SetEnd(m_savedEnd);
        run->SetVerticalAdjust(m_savedOffset);
    }
    m_valuesSaved = false;
}

void PathTextEditTool::CommitHandleDrag()
{
    PathTextCurve* run = GetCurrentCurveText();
    Selection* selection = GetSelection();
    if (!m_valuesSaved || !run || !selection) {
        m_valuesSaved = false;
        return;
    }
    const int kind = m_dragMode == kModeStartMarker ? PathTextEditCmd::kMoveStart
                   : m_dragMode == kModeEndMarker   ? PathTextEditCmd::kMoveEnd
                                                    : PathTextEditCmd::kVerticalAlign;
    const double value = kind == PathTextEditCmd::kMoveStart ? run->GetStart()
                       : kind == PathTextEditCmd::kMoveEnd   ? run->GetEnd()
                                                             : run->GetVerticalAdjust();
    const double before = kind == PathTextEditCmd::kMoveStart ? std::clamp(m_savedStart, 0.0, 1.0)
                        : kind == PathTextEditCmd::kMoveEnd   ? std::clamp(m_savedEnd, 0.0, 1.0)
                                                              : m_savedOffset;
    // The command carries the change from the value the drag began with.
    RestoreHandleValues();
    if (std::fabs(value - before) > 1e-9) {
        CmdTransaction transaction;
        transaction.Open(GetDocument());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PathTextEditCmd(kind, m_currentCurve, value)),
                                   *selection);
        transaction.Close();
    }
    InvalidateEditedText();
}

void PathTextEditTool::AfterDragEnd()
{
    if (m_valuesSaved) {
        RestoreHandleValues();
        InvalidateEditedText();
    }
    ArtTextEditTool::AfterDragEnd();
}

void PathTextEditTool::DrawMarkers(OrvelGDI::CRenderContext& rc)
{
    using namespace OrvelGDI;
    const std::optional<PathTextMarkers> handles = GetCurrentMarkers();
    PathTextObject* object = GetSelectedPathText();
    if (!handles || !object)
        return;
    const uint32_t colour = GetFeedbackColour(object);
    const double pixel = std::max(1.0, std::trunc(rc.OneLogicalPixel()));
    rc.PushPen(CGDIPen(CRGBColour(colour), pixel));
    rc.PushBrush(CGDIBrush(CRGBColour(colour)));
    for (const auto* marker : {&handles->GetStart(), &handles->GetEnd()})
        if (*marker) {
            const std::vector<O2DDblPoint> outline = handles->MarkerOutline(**marker);
            const size_t count = outline.size();
            rc.PolyPolygon(outline.data(), &count, 1);
        }
    rc.PopBrush();
    if (const auto& arm = handles->GetOffsetArm()) {
        const size_t two = 2;
        rc.PolyPolyline(arm->data(), &two, 1);
        const double r = 3 * pixel;
        rc.PushBrush(CGDIBrush(CFillNone()));
        rc.Ellipse((*arm)[1].x - r, (*arm)[1].y - r, (*arm)[1].x + r, (*arm)[1].y + r);
        rc.PopBrush();
    }
    rc.PopPen();
}
