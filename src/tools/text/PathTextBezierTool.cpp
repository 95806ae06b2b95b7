#include "tools/text/PathTextBezierTool.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/text/PathTextObject.h"
#include "platform/common/OCResString.h"
#include "tools/ToolView.h"
#include "tools/select/SelectHitTest.h"
#include "tools/text/TextPlacement.h"
#include "view/KendrelView.h"

#include <algorithm>

VT_IMPLEMENT_DYNCREATE(PathTextBezierTool, BezierTool)

VT_BEGIN_MESSAGE_MAP(PathTextBezierTool, BezierTool)
    VT_ON_COMMAND(PolyCurveEditor::kCmdCloseCurve, OnCloseCurve)
VT_END_MESSAGE_MAP()

PolyCurveObject* PathTextBezierTool::GetDrawnCurve() { return dynamic_cast<PolyCurveObject*>(GetEditedObject()); }

bool PathTextBezierTool::IsDrawnCurveClosed()
{
    const PolyCurveObject* curve = GetDrawnCurve();
    return curve && curve->GetSubCurveCount() > 0 && curve->GetSubCurve(0).IsClosed();
}

bool PathTextBezierTool::IsPathTextRectMode() const
{
    const int kind = GetHoverKind();
    return m_dragMode == kCurveEditMode && (kind == kHoverCurveSegment || kind == kHoverLineSegment);
}

void PathTextBezierTool::MakePathText(const CPoint* paper, int32_t pointSize)
{
    KendrelView* view = GetView();
    KendrelDoc* document = GetDocument();
    TileEngine* engine = view ? ToolView::GetTileEngine(view) : nullptr;
    PolyCurveObject* curve = GetDrawnCurve();
    auto* spread = curve ? dynamic_cast<Spread*>(curve->GetSpread()) : nullptr;
    if (!document || !engine || !curve || !spread)
        return;
    CPoint start;
    if (paper)
        start = engine->GetSpreadToViewTransform(spread).GetInverse().Applied(*paper);
    // The text takes the curve's place on its layer, in one undo step.
    PathTextObject* made = TextPlacement::MakePathText(document, dynamic_cast<Layer*>(curve->GetParent()), curve,
                                                       paper ? &start : nullptr, std::max(0, pointSize), false);
    if (!made)
        return;
    view->SelectObject(made, true);
    SelectTool::SelectEditTool(true, true);
}

bool PathTextBezierTool::AppendEscapeHint(std::wstring& text)
{
    if (IsDraggingNodes() || m_dragging)
        text += OCResString::TextOr(3252, L" |Esc| to cancel drag.");
    else
        text += OCResString::TextOr(3324, L" |Esc| or |Double-click| to enter text. |Tab| cycles through handles.");
    return true;
}

bool PathTextBezierTool::GetCursor(int& cursor)
{
    if (!IsPathTextRectMode())
        return BezierTool::GetCursor(cursor);
    cursor = kCursorText;
    return true;
}

bool PathTextBezierTool::GetStatusText(std::wstring& text)
{
    if (!IsPathTextRectMode() || !m_dragging)
        return BezierTool::GetStatusText(text);
    text = TextPlacement::PlacedAtStatus(OCResString::TextOr(2210, L"Path Text"), GetDragRectInSpread(true));
    return true;
}

void PathTextBezierTool::CancelEdit()
{
    PolyCurveEditor::Cancel();
    if (m_dragging)
        SelectTool::CancelEdit();
    MakePathText(nullptr, -1);
}

void PathTextBezierTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (IsPathTextRectMode())
        m_preview.Draw(rc, GetDragRect(true), erase);
    else
        BezierTool::DrawDragShapes(rc, erase);
}

void PathTextBezierTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (IsPathTextRectMode())
        BeginDrag(kCurveEditMode, flags, point);
    else
        BezierTool::OnButtonDown(flags, point);
}

int PathTextBezierTool::OnDragStart(uint32_t flags)
{
    if (!IsPathTextRectMode())
        return BezierTool::OnDragStart(flags);
    m_preview.Prepare(GetView(), GetStoryRoot(), GetFeedbackColour(GetEditedObject()));
    return 0;
}

void PathTextBezierTool::OnDragMove(uint32_t flags)
{
    // The size preview follows the drag rectangle, which the mouse tool keeps.
    if (!IsPathTextRectMode())
        BezierTool::OnDragMove(flags);
}

int PathTextBezierTool::OnDragEnd(uint32_t flags)
{
    if (IsPathTextRectMode()) {
        m_preview.Clear();
        const int32_t size = TextPlacement::PointSizeOfDrag(GetDragRectInSpread(true), IsDragRectEmpty());
        const CPoint start = m_dragStart;
        MakePathText(&start, size);
        return 0;
    }
    const int result = BezierTool::OnDragEnd(flags);
    if (IsDrawnCurveClosed())
        CancelEdit();
    return result;
}

void PathTextBezierTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    if (m_dragMode == SelectHit::kRotateHandle)
        SelectTool::OnDoubleClick(flags, paper);
    else if (PolyCurveEditor::OnDoubleClick(paper))
        CancelEdit();
}

void PathTextBezierTool::OnCloseCurve()
{
    CloseCurve();
    if (IsDrawnCurveClosed())
        CancelEdit();
}
