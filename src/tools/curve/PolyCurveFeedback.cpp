// What the poly-curve editor draws over the view: the dashed outline, the
// node squares, the control circles with their handle lines and the
// segments of a drag. Each part can instead invalidate its own area. The
// handle sets that are drawn are the ones that the hover test hits.
#include "tools/curve/PolyCurveEditor.h"

#include "objects/DrawObject.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"
#include "tools/curve/CurvePoints.h"
#include "tools/select/SelectTool.h"
#include "view/KendrelView.h"

#include <algorithm>

using namespace CurvePoints;

namespace {

// Colours as the graphics library takes them (red in the low byte).
constexpr uint32_t kOutlineColour = 0xB49696;
constexpr uint32_t kNodeColour = 0x323232;
constexpr uint32_t kEndNodeColour = 0x9632FF;
constexpr uint32_t kSelectedColour = 0x3296FF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0x808080;

double Pixel(OrvelGDI::CRenderContext& rc) { return std::max(1.0, rc.OneLogicalPixel()); }

OrvelGDI::CGDIPen DashedPen(OrvelGDI::CRenderContext& rc, uint32_t colour, uint16_t dash)
{
    const OrvelGDI::CLineStyleDashed style(Pixel(rc), {dash, dash});
    return OrvelGDI::CGDIPen(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(colour)), nullptr, style);
}

OrvelGDI::CGDIPen SolidPen(OrvelGDI::CRenderContext& rc, uint32_t colour)
{
    return OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(colour), Pixel(rc));
}

void Square(OrvelGDI::CRenderContext& rc, const CRect& box, uint32_t pen, uint32_t fill)
{
    rc.PushPen(SolidPen(rc, pen));
    rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(fill)));
    rc.Rectangle(box.left, box.top, box.right, box.bottom);
    rc.PopBrush();
    rc.PopPen();
}

void Line(OrvelGDI::CRenderContext& rc, CPoint a, CPoint b)
{
    const O2DDblPoint points[2] = {{double(a.x), double(a.y)}, {double(b.x), double(b.y)}};
    const size_t count = 2;
    rc.PolyPolyline(points, &count, 1);
}

// The node whose handle a control is: the point before a following control,
// the point after any other.
int NodeOfControl(const O2DCurve& c, int i)
{
    return Role(c, i) == O2DCurve::kControlAfter ? i - 1 : i + 1;
}

} // namespace

PolyCurveEditor::HandleBox PolyCurveEditor::MakeBox(HandleIndex handle, CPoint onCurve, bool large)
{
    const CPoint centre = CurveToPasteboard().Applied(onCurve);
    const int32_t half = PixelsToPaper(large ? 8 : 6) / 2;
    return {handle, CRect(centre.x - half, centre.y - half, centre.x + half, centre.y + half), centre};
}

bool PolyCurveEditor::BuildNodeHandleSet(std::vector<HandleBox>& set, bool large)
{
    set.clear();
    O2DPolyCurve curve;
    if (!GetWorkingCurve(curve))
        return false;
    for (size_t s = 0; s < curve.GetSize(); ++s) {
        if (m_subCurveFilter >= 0 && static_cast<int>(s) != m_subCurveFilter)
            continue;
        const O2DCurve& c = curve[s];
        for (int i = 0; i < Count(c); ++i) {
            if (!IsNode(c, i) || (!m_allNodesSelectable && Count(c) > 2 && !IsEnd(c, i)))
                continue;
            set.push_back(MakeBox({i, static_cast<int32_t>(s)}, At(c, i), large));
        }
    }
    std::stable_sort(set.begin(), set.end(), [](const HandleBox& a, const HandleBox& b) {
        return a.box.top != b.box.top ? a.box.top < b.box.top : a.box.left < b.box.left;
    });
    return !set.empty();
}

void PolyCurveEditor::AddCreationControlHandles(std::vector<HandleBox>& set, const O2DPolyCurve& curve, bool large)
{
    const int entry = FindSelectedEndpoint();
    const bool newCurve = !GetEditedObject() && entry < 0;
    if (entry < 0 && !newCurve)
        return;
    const HandleIndex end = entry >= 0 ? m_selection[static_cast<size_t>(entry)] : HandleIndex{0, 0};
    if (end.curve < 0 || end.curve >= static_cast<int>(curve.GetSize()))
        return;
    const O2DCurve& c = curve[static_cast<size_t>(end.curve)];
    const int n = Count(c);
    if (n == 0 || (n == 1 && !newCurve))
        return;
    const bool atStart = end.point == 0 || newCurve;
    const int e = atStart ? 0 : n - 1;
    const CPoint ep = At(c, e);
    int neighbour = -1;
    CPoint np;
    if (c.IsClosed()) {
        neighbour = 1;
        np = At(c, 1);
    } else if (newCurve) {
        np = Mirror(ep, MouseNow());
    } else {
        neighbour = atStart ? (n < 3 ? n - 1 : 1) : n - 2;
        np = At(c, neighbour);
    }
    const bool straight = !newCurve && !c.IsClosed() && IsNode(c, neighbour);
    const CPoint d = straight ? Scale(np - ep, 0.3) : np - ep;
    CPoint p;
    if (c.IsClosed())
        p = At(c, n - 2);
    else if (newCurve || m_cusp)
        p = atStart ? MouseNow() : ep + m_handleOffset;
    else
        p = ep - d;
    if (np == p)
        return;
    const bool curved = newCurve || (c.IsClosed() ? IsControl(c, 1) : !straight);
    if (curved) {
        const int32_t key = c.IsClosed() ? 1 : newCurve ? kStartSentinel : neighbour;
        set.push_back(MakeBox({key, end.curve}, np, large));
    }
    if (!c.IsClosed() || IsControl(c, n - 2)) {
        const int32_t key = c.IsClosed() ? n - 2 : atStart ? kStartSentinel : kEndSentinel;
        set.push_back(MakeBox({key, end.curve}, p, large));
    }
}

bool PolyCurveEditor::BuildControlHandleSet(std::vector<HandleBox>& set, bool large)
{
    set.clear();
    O2DPolyCurve curve;
    const bool haveCurve = GetWorkingCurve(curve);
    if (m_creating && m_segmentType == kSegmentBezier) {
        if (!haveCurve && m_dragCopy)
            curve = *m_dragCopy;
        if (haveCurve || m_dragCopy)
            AddCreationControlHandles(set, curve, large);
    }
    if (haveCurve && m_controlsShown) {
        for (const HandleIndex& h : m_selection) {
            if (h.curve < 0 || h.curve >= static_cast<int>(curve.GetSize()))
                continue;
            const O2DCurve& c = curve[static_cast<size_t>(h.curve)];
            if (!InRange(c, h.point))
                continue;
            size_t first = 0, last = 0;
            c.GetNeighbors(static_cast<size_t>(h.point), first, last);
            for (size_t i = first; i <= last && i < c.GetPointCount(); ++i)
                if (!c.IsNode(i))
                    set.push_back(MakeBox({static_cast<int32_t>(i), h.curve}, c.GetPoint(i), large));
        }
    }
    return !set.empty();
}

void PolyCurveEditor::InvalidatePaper(CRect paper)
{
    if (KendrelView* view = OwnerView()) {
        const int32_t one = PixelsToPaper(1);
        paper.NormalizeRect();
        paper.InflateRect(one, one);
        ToolView::InvalidatePaper(view, paper);
    }
}

void PolyCurveEditor::DrawCurveOutline(OrvelGDI::CRenderContext* rc, bool invalidate, const O2DPolyCurve& curve)
{
    if (!curve.HasPoints())
        return;
    O2DPolyCurve onView = curve;
    onView.Transform(CurveToPasteboard());
    if (invalidate || !rc) {
        InvalidatePaper(onView.GetBBox());
        return;
    }
    rc->PushPen(DashedPen(*rc, kOutlineColour, 400));
    rc->PolyCurve(onView);
    rc->PopPen();
}

void PolyCurveEditor::DrawNodeHandles(OrvelGDI::CRenderContext* rc, bool invalidate)
{
    std::vector<HandleBox> set;
    if (!BuildNodeHandleSet(set, false))
        return;
    O2DPolyCurve curve;
    GetWorkingCurve(curve);
    for (const HandleBox& b : set) {
        if (invalidate || !rc) {
            InvalidatePaper(b.box);
            continue;
        }
        const bool validCurve = b.handle.curve >= 0 && b.handle.curve < static_cast<int>(curve.GetSize());
        uint32_t pen = kNodeColour, fill = kWhite;
        if (IsHandleSelected(b.handle)) {
            pen = fill = kSelectedColour;
        } else if (!validCurve || IsEnd(curve[static_cast<size_t>(b.handle.curve)], b.handle.point)) {
            pen = kEndNodeColour;
        }
        Square(*rc, b.box, pen, fill);
    }
}

void PolyCurveEditor::DrawControlHandles(OrvelGDI::CRenderContext* rc, bool invalidate)
{
    std::vector<HandleBox> set;
    if (!BuildControlHandleSet(set, false))
        return;
    O2DPolyCurve curve;
    if (!GetWorkingCurve(curve) && m_dragCopy)
        curve = *m_dragCopy;
    const O2DLtGeneral toPaper = CurveToPasteboard();
    for (const HandleBox& b : set) {
        const HandleIndex h = b.handle;
        const bool validCurve = h.curve >= 0 && h.curve < static_cast<int>(curve.GetSize());
        CPoint from = b.centre;
        bool line = false;
        if (validCurve) {
            const O2DCurve& c = curve[static_cast<size_t>(h.curve)];
            if (h.point == kStartSentinel || h.point == kEndSentinel) {
                if (!c.IsEmpty()) {
                    from = toPaper.Applied(h.point == kStartSentinel ? c.GetFirstPoint() : c.GetLastPoint());
                    line = true;
                }
            } else if (IsControl(c, h.point)) {
                const int node = NodeOfControl(c, h.point);
                if (InRange(c, node)) {
                    from = toPaper.Applied(At(c, node));
                    line = true;
                }
            }
        }
        if (invalidate || !rc) {
            CRect area = b.box;
            if (line)
                area |= CRect(from.x, from.y, from.x + 1, from.y + 1);
            InvalidatePaper(area);
            continue;
        }
        if (line) {
            rc->PushPen(SolidPen(*rc, kWhite));
            Line(*rc, from, b.centre);
            rc->PopPen();
            rc->PushPen(DashedPen(*rc, kGrey, 200));
            Line(*rc, from, b.centre);
            rc->PopPen();
        }
        const double r = 2.5 * Pixel(*rc);
        rc->PushPen(SolidPen(*rc, kNodeColour));
        rc->PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(kWhite)));
        rc->Ellipse(b.centre.x - r, b.centre.y - r, b.centre.x + r, b.centre.y + r);
        rc->PopBrush();
        rc->PopPen();
    }
}

void PolyCurveEditor::DrawSquare(OrvelGDI::CRenderContext* rc, CPoint paper, bool invalidate)
{
    const int32_t half = PixelsToPaper(6) / 2;
    const CRect box(paper.x - half, paper.y - half, paper.x + half, paper.y + half);
    if (invalidate || !rc)
        InvalidatePaper(box);
    else
        Square(*rc, box, kNodeColour, kWhite);
}

void PolyCurveEditor::DrawHighlightedSegments(OrvelGDI::CRenderContext* rc, const O2DPolyCurve& curve, int sub,
                                              int first, int last, bool invalidate)
{
    if (sub < 0 || sub >= static_cast<int>(curve.GetSize()))
        return;
    const O2DCurve& c = curve[static_cast<size_t>(sub)];
    if (Count(c) < 2 || !InRange(c, first) || !InRange(c, last))
        return;
    size_t from = 0, to = 0, ignored = 0;
    c.GetNeighbors(static_cast<size_t>(first), from, ignored);
    c.GetNeighbors(static_cast<size_t>(last), ignored, to);
    O2DCurve run;
    run.SetData(std::vector<CPoint>(c.GetPoints().begin() + static_cast<ptrdiff_t>(from),
                                      c.GetPoints().begin() + static_cast<ptrdiff_t>(to) + 1),
                  std::vector<uint16_t>(c.GetTypes().begin() + static_cast<ptrdiff_t>(from),
                                        c.GetTypes().begin() + static_cast<ptrdiff_t>(to) + 1),
                  false);
    O2DPolyCurve onView;
    onView.Add(run);
    onView.Transform(CurveToPasteboard());
    if (invalidate || !rc) {
        InvalidatePaper(onView.GetBBox());
    } else {
        uint32_t colour = kGrey;
        if (m_owner)
            colour = m_owner->GetFeedbackColour(GetEditedObject());
        rc->PushPen(DashedPen(*rc, colour, 400));
        rc->PolyCurve(onView);
        rc->PopPen();
    }
    const O2DLtGeneral toPaper = CurveToPasteboard();
    DrawSquare(rc, toPaper.Applied(c.GetFirstPoint()), invalidate);
    if (c.GetLastPoint() != c.GetFirstPoint())
        DrawSquare(rc, toPaper.Applied(c.GetLastPoint()), invalidate);
}

bool PolyCurveEditor::DrawFeedback(OrvelGDI::CRenderContext* rc, bool invalidate)
{
    ValidateSelection();
    O2DPolyCurve curve;
    if (GetWorkingCurve(curve))
        DrawCurveOutline(rc, invalidate, curve);
    DrawNodeHandles(rc, invalidate);
    DrawControlHandles(rc, invalidate);
    if (invalidate)
        InvalidateFeedback();
    return m_creating;
}

bool PolyCurveEditor::DrawDragFeedback(OrvelGDI::CRenderContext* rc, bool invalidate)
{
    if (m_hoverKind == kHoverNone)
        return false;
    O2DPolyCurve curve;
    if (!GetWorkingCurve(curve))
        return false;
    DrawObject* object = GetEditedObject();
    if (!object || object->GetEffectivePenFill().IsNone())
        DrawCurveOutline(rc, invalidate, curve);
    switch (m_hoverKind) {
    case kHoverControl: {
        if (m_hit.curve < 0 || m_hit.curve >= static_cast<int>(curve.GetSize()))
            break;
        const O2DCurve& c = curve[static_cast<size_t>(m_hit.curve)];
        int node = -1;
        if (m_hit.point == kEndSentinel)
            node = Count(c) - 1;
        else if (m_hit.point == kStartSentinel)
            node = 0;
        else if (IsControl(c, m_hit.point))
            node = NodeOfControl(c, m_hit.point);
        if (node >= 0)
            DrawHighlightedSegments(rc, curve, m_hit.curve, node, node, invalidate);
        break;
    }
    case kHoverNode:
    case kHoverJoinTarget: {
        std::unique_ptr<O2DPolyCurve> saved;
        if (m_hoverKind == kHoverJoinTarget && m_dragCopy) {
            // The closed result shows while the end is over its other end.
            saved = std::make_unique<O2DPolyCurve>(*m_dragCopy);
            JoinOnDrop(false);
            curve = *m_dragCopy;
        }
        for (size_t s = 0; s < curve.GetSize(); ++s) {
            int lo = -1, hi = -1;
            for (const HandleIndex& h : m_selection)
                if (h.curve == static_cast<int>(s)) {
                    lo = lo < 0 ? h.point : std::min(lo, h.point);
                    hi = std::max(hi, h.point);
                }
            if (lo >= 0)
                DrawHighlightedSegments(rc, curve, static_cast<int>(s), lo, hi, invalidate);
        }
        if (saved)
            *m_dragCopy = *saved;
        break;
    }
    case kHoverCurveSegment:
        if (m_hit.curve >= 0 && m_hit.curve < static_cast<int>(curve.GetSize())) {
            const O2DCurve& c = curve[static_cast<size_t>(m_hit.curve)];
            const int next = InRange(c, m_hit.point) ? c.GetNextOnCurvePoint(static_cast<size_t>(m_hit.point)) : -1;
            if (next >= 0)
                DrawHighlightedSegments(rc, curve, m_hit.curve, m_hit.point, next, invalidate);
        }
        break;
    case kHoverNewCurve:
    case kHoverExtend: DrawNodeHandles(rc, invalidate); break;
    default: break;
    }
    DrawControlHandles(rc, invalidate);
    return true;
}

void PolyCurveEditor::InvalidateFeedback()
{
    KendrelView* view = OwnerView();
    if (!GetEditedObject() || !view)
        return;
    O2DPolyCurve curve;
    if (!GetWorkingCurve(curve))
        return;
    O2DPolyCurve onView = curve;
    onView.Transform(CurveToPasteboard());
    CRect area = onView.GetBBox();
    std::vector<HandleBox> controls;
    BuildControlHandleSet(controls, false);
    for (const HandleBox& b : controls)
        area |= b.box;
    const int32_t margin = PixelsToPaper(24);
    area.NormalizeRect();
    area.InflateRect(margin, margin);
    ToolView::InvalidatePaper(view, area);
}
