// The creation mode of the poly-curve editor: node after node joined by
// straight, symmetric Bezier or smart segments; the first segment makes a
// new curve object, later ones extend its selected free end.
#include "tools/curve/PolyCurveEditor.h"

#include "document/tile/TileEngine.h"
#include "objects/shapes/PolyCurveObject.h"
#include "tools/ToolView.h"
#include "tools/curve/CurveCreation.h"
#include "tools/curve/CurvePoints.h"
#include "tools/select/SelectTool.h"
#include "view/KendrelView.h"

using namespace CurvePoints;

namespace {

// A cubic from the curve's last node: that node and the first control take
// the start kind, the second control and the new node the end kind.
void AppendCubic(O2DCurve& c, CPoint c1, CPoint c2, CPoint end, uint16_t startKind, uint16_t endKind)
{
    const int last = Count(c) - 1;
    c.AddCubic(c1, c2, end, endKind);
    SetKind(c, last, startKind);
    SetKind(c, last + 1, startKind);
}

// Moves a point without the partner rules of SetPoint.
void PlacePoint(O2DCurve& c, int i, CPoint p)
{
    std::vector<CPoint> points = c.GetPoints();
    points[static_cast<size_t>(i)] = p;
    c.SetData(std::move(points), c.GetTypes(), c.IsClosed());
}

} // namespace

void PolyCurveEditor::StartNewCurve()
{
    m_dragStartKind = kHoverNewCurve;
    if (GetEditedObject())
        if (KendrelView* view = OwnerView())
            view->ClearSelection(false);
    m_selection.clear();
    KendrelView* view = OwnerView();
    TileEngine* engine = view ? ToolView::GetTileEngine(view) : nullptr;
    m_newCurveSpread = engine && m_owner ? engine->GetSpreadAtPoint(m_owner->GetDragStartPoint()) : nullptr;
    m_dragCopy = std::make_unique<O2DPolyCurve>();
    m_dragCopy->AddNew().StartCurve(MousePressed());
    m_hoverKind = kHoverExtend;
}

bool PolyCurveEditor::IsCuspMode()
{
    return m_dragMoved && m_segmentType == kSegmentBezier && m_key == kKeyCusp && FindSelectedEndpoint() >= 0 &&
           (m_hit.point == kStartSentinel || m_hit.point == kEndSentinel);
}

void PolyCurveEditor::BuildFirstSegment(O2DCurve& c, CPoint a, CPoint c1, CPoint c2, CPoint b)
{
    c.ReInit();
    c.SetIsClosed(false);
    c.StartCurve(a);
    switch (m_segmentType) {
    case kSegmentLine: c.AddLine(b); break;
    case kSegmentBezier: AppendCubic(c, c1, c2, b, O2DCurve::kSymmetric, O2DCurve::kSymmetric); break;
    default: AppendCubic(c, c1, c2, b, O2DCurve::kSmart, O2DCurve::kSmart); break;
    }
}

void PolyCurveEditor::AddPointAtMouse()
{
    int sub = 0;
    bool atStart = false;
    int endEntry = -1;
    if (!m_selection.empty()) {
        endEntry = FindSelectedEndpoint();
        if (endEntry < 0)
            return;
        sub = m_selection[static_cast<size_t>(endEntry)].curve;
        atStart = m_selection[static_cast<size_t>(endEntry)].point == 0;
    }
    if (!m_dragCopy || sub >= static_cast<int>(m_dragCopy->GetSize()) || (*m_dragCopy)[static_cast<size_t>(sub)].IsEmpty())
        return;
    O2DCurve& c = (*m_dragCopy)[static_cast<size_t>(sub)];
    if (Count(c) > 1) {
        ExtendCurve(atStart, sub);
    } else {
        const CPoint a = atStart ? MousePressed() : At(c, 0);
        const CPoint b = atStart ? At(c, 0) : MouseNow();
        const CPoint c1 = m_segmentType == kSegmentBezier && endEntry < 0 ? a + m_handleOffset : a;
        // A click on the start point adds nothing.
        if (a == b)
            return;
        BuildFirstSegment(c, a, c1, b, b);
    }
    O2DCurve& grown = (*m_dragCopy)[static_cast<size_t>(sub)];
    grown.UpdateSmartPoints(true);
    if (!atStart) {
        if (endEntry >= 0)
            m_selection[static_cast<size_t>(endEntry)].point = Count(grown) - 1;
        else
            m_selection.assign(1, HandleIndex{Count(grown) - 1, 0});
    }
    if (m_segmentType == kSegmentBezier) {
        m_hit = {atStart ? kStartSentinel : kEndSentinel, sub};
        m_hitT = 0;
        m_hoverKind = kHoverControl;
    } else {
        ResetHit();
        m_hoverKind = kHoverNode;
    }
    if (m_dragStartKind == -1)
        m_dragStartKind = kHoverExtend;
}

void PolyCurveEditor::ExtendCurve(bool atStart, int sub)
{
    if (!m_dragCopy || sub < 0 || sub >= static_cast<int>(m_dragCopy->GetSize()))
        return;
    const O2DCurve old = (*m_dragCopy)[static_cast<size_t>(sub)];
    const int n = Count(old);
    if (n < 2)
        return;
    CPoint target = m_segmentType == kSegmentBezier ? MousePressed() : MouseNow();
    CPoint freeEnd;
    const bool closes = HitTestJoinTarget(target, &freeEnd);
    if (closes)
        target = freeEnd;
    O2DCurve grown;
    if (atStart)
        grown.StartCurve(target);
    else
        grown = old;
    const CPoint e = atStart ? target : old.GetLastPoint();
    const CPoint f = atStart ? old.GetFirstPoint() : target;
    const int neighbour = atStart ? 1 : n - 2;
    const CPoint existingEnd = atStart ? old.GetFirstPoint() : old.GetLastPoint();
    CPoint d = existingEnd - At(old, neighbour);
    const bool straight = IsNode(old, neighbour);
    const uint16_t k = Kind(old, neighbour);
    if (straight)
        d = Scale(d, 0.3);
    CPoint c1, c2;
    if (!atStart) {
        c1 = m_cusp ? e + m_handleOffset : e + d;
        c2 = Mirror(f, MouseNow());
    } else {
        c1 = MouseNow();
        c2 = m_cusp ? f + m_handleOffset : f + d;
    }
    switch (m_segmentType) {
    case kSegmentLine:
        grown.AddLine(f);
        // A curved end segment keeps its shape, but its end turns a corner.
        if (!atStart && !straight && k != O2DCurve::kSmart) {
            SetKind(grown, n - 2, O2DCurve::kSharp);
            SetKind(grown, n - 1, O2DCurve::kSharp);
        }
        break;
    case kSegmentBezier: {
        const uint16_t fresh = m_dragMoved ? O2DCurve::kSymmetric : O2DCurve::kSharp;
        const uint16_t existing = straight ? uint16_t(O2DCurve::kSharp) : k;
        if (atStart)
            AppendCubic(grown, c1, c2, f, fresh, existing);
        else
            AppendCubic(grown, c1, c2, f, existing, fresh);
        break;
    }
    default: {
        const uint16_t existing = straight || k == O2DCurve::kSmart ? uint16_t(O2DCurve::kSmart) : k;
        if (atStart)
            AppendCubic(grown, c1, c2, f, O2DCurve::kSmart, existing);
        else
            AppendCubic(grown, c1, c2, f, existing, O2DCurve::kSmart);
        break;
    }
    }
    if (atStart) {
        const int joinAt = Count(grown) - 1;
        grown.AddCurve(old, 1);
        if (m_segmentType == kSegmentLine && !straight && k != O2DCurve::kSmart && IsControl(grown, joinAt + 1)) {
            SetKind(grown, joinAt, O2DCurve::kSharp);
            SetKind(grown, joinAt + 1, O2DCurve::kSharp);
        }
    }
    if (closes) {
        grown.SetIsClosed(true);
        FixJoinKinds(grown);
    }
    (*m_dragCopy)[static_cast<size_t>(sub)] = grown;
}

void PolyCurveEditor::MoveClosingHandle(O2DPolyCurve& copy)
{
    const int entry = FindSelectedEndpoint();
    if (entry < 0)
        return;
    HandleIndex& e = m_selection[static_cast<size_t>(entry)];
    if (e.curve < 0 || e.curve >= static_cast<int>(copy.GetSize()))
        return;
    O2DCurve& c = copy[static_cast<size_t>(e.curve)];
    const bool atStart = e.point == 0;
    if (IsNode(c, atStart ? 1 : Count(c) - 2)) {
        const int node = c.ChangeOnCurveType(static_cast<size_t>(e.point), O2DCurve::kSharp);
        if (!atStart && node >= 0)
            e.point = Count(c) - 1;
    }
    const int w = atStart ? 1 : Count(c) - 2;
    const int node = atStart ? 0 : Count(c) - 1;
    if (!IsControl(c, w))
        return;
    if (!m_mirror) {
        PlacePoint(c, w, At(c, node));
        SetKind(c, w, O2DCurve::kSymmetric);
        SetKind(c, node, O2DCurve::kSymmetric);
    } else {
        SetKind(c, w, O2DCurve::kSharp);
    }
    const int oldHit = m_hit.point;
    if (c.IsClosed())
        m_hit = {oldHit != 0 ? Count(c) - 2 : 1, e.curve};
    else
        m_hit = {atStart ? kStartSentinel : kEndSentinel, e.curve};
    m_hitT = 0;
    m_hoverKind = kHoverControl;
}

void PolyCurveEditor::MoveNewEndHandle(O2DPolyCurve& copy)
{
    m_cusp = IsCuspMode();
    if (m_hit.curve < 0 || m_hit.curve >= static_cast<int>(copy.GetSize()))
        return;
    O2DCurve& c = copy[static_cast<size_t>(m_hit.curve)];
    if (Count(c) < 2)
        return;
    const bool atStart = m_hit.point == kStartSentinel;
    int end = atStart ? 0 : Count(c) - 1;
    int v = atStart ? 1 : Count(c) - 2;
    if (IsNode(c, v)) {
        // A straight end segment gets controls first.
        const int node = c.ChangeOnCurveType(static_cast<size_t>(end), O2DCurve::kSharp);
        if (node < 0)
            return;
        end = atStart ? 0 : Count(c) - 1;
        m_selection.assign(1, HandleIndex{end, m_hit.curve});
        v = atStart ? 1 : Count(c) - 2;
    }
    if (!PrepareControlForDrag(c, v) || m_cusp)
        return;
    // The incoming control mirrors the dragged outgoing handle.
    c.SetPoint(static_cast<size_t>(v), Mirror(At(c, end), MouseNow()));
    c.UpdateSmartPoints(true);
}

bool PolyCurveEditor::CreationDropLeavesPendingClick()
{
    const bool moved = m_owner && m_owner->GetDragPoint() != m_owner->GetDragStartPoint();
    return !((m_segmentType != kSegmentBezier && moved) || FindSelectedEndpoint() >= 0);
}

void PolyCurveEditor::CreateObjectFromCurve()
{
    KendrelView* view = OwnerView();
    TileEngine* engine = view ? ToolView::GetTileEngine(view) : nullptr;
    if (!m_dragCopy || m_dragCopy->GetSize() != 1 || (*m_dragCopy)[0].GetPointCount() < 2 || !engine || !m_owner)
        return;
    Spread* spread = m_newCurveSpread ? m_newCurveSpread : engine->GetSpreadAtPoint(m_owner->GetDragStartPoint());
    if (!spread)
        return;
    // Selecting the new object may re-activate the tool; the drawing choices survive it.
    const int type = m_segmentType;
    const CPoint offset = m_handleOffset;
    const bool cusp = m_cusp;
    const O2DPolyCurve drawn = *m_dragCopy;
    PolyCurveObject* object = CurveCreation::InsertCurveObject(view, spread, drawn);
    m_segmentType = type;
    m_handleOffset = offset;
    m_cusp = cusp;
    m_newCurveSpread = nullptr;
    if (object)
        m_selection.assign(1, HandleIndex{Count(object->GetSubCurve(0)) - 1, 0});
}
