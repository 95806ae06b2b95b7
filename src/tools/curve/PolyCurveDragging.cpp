// The mouse side of the poly-curve editor: presses, drags of nodes,
// controls and segments, drops (one commit per drag), Esc and double-clicks.
#include "tools/curve/PolyCurveEditor.h"

#include "commands/objects/PolyCurveCmd.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/curve/CurveConstraint.h"
#include "tools/curve/CurvePoints.h"
#include "tools/select/SelectTool.h"
#include "view/KendrelView.h"

#include <algorithm>
#include <cmath>

using namespace CurvePoints;

namespace {

bool ValidIn(const O2DPolyCurve& curve, const PolyCurveEditor::HandleIndex& h)
{
    return h.curve >= 0 && h.curve < static_cast<int>(curve.GetSize()) &&
           InRange(curve[static_cast<size_t>(h.curve)], h.point);
}

// The commit reason of a drag by the kind it started on; -1 commits nothing.
int ReasonOfDragStart(int kind)
{
    switch (kind) {
    case PolyCurveEditor::kHoverControl:
    case PolyCurveEditor::kHoverNode:
    case PolyCurveEditor::kHoverClosingHandle:
    case PolyCurveEditor::kHoverNodeClicked: return PolyCurveCmd::kMoveNodes;
    case PolyCurveEditor::kHoverCurveSegment:
    case PolyCurveEditor::kHoverLineSegment: return PolyCurveCmd::kMoveSegment;
    case PolyCurveEditor::kHoverJoinTarget: return PolyCurveCmd::kClose;
    case PolyCurveEditor::kHoverNewCurve:
    case PolyCurveEditor::kHoverExtend: return PolyCurveCmd::kInsertNode;
    default: return -1;
    }
}

// The node a control belongs to and the control on its other side.
void ControlPartners(const O2DCurve& c, int i, int& node, int& opposite)
{
    const bool after = Role(c, i) == O2DCurve::kControlAfter;
    node = after ? i - 1 : i + 1;
    opposite = after ? i - 2 : i + 2;
    const int n = Count(c);
    if (opposite < 0 || opposite >= n)
        opposite = c.IsClosed() ? (opposite < 0 ? n - 2 : 1) : 0;
}

// A node's kind follows the kind given to its controls; so does the twin
// of a closed sub-curve's first node.
void SetNodeAndTwinKind(O2DCurve& c, int node, uint16_t kind)
{
    if (!IsNode(c, node))
        return;
    SetKind(c, node, kind);
    const int last = Count(c) - 1;
    if (c.IsClosed() && last > 0 && (node == 0 || node == last))
        SetKind(c, node == 0 ? last : 0, kind);
}

} // namespace

bool PolyCurveEditor::OnButtonDown(uint32_t flags, CPoint)
{
    if (!m_owner)
        return false;
    const int mode = m_owner->GetDragMode();
    if (mode == 1 || mode == 6)
        return false;
    if (m_hoverKind == kHoverNewCurve && GetEditedObject()) {
        // A new curve begins apart from the selected one.
        if (KendrelView* view = OwnerView())
            view->ClearSelection(false);
        m_selection.clear();
        m_hoverKind = kHoverNewCurve;
    }
    const int wait = m_owner->WaitForDragStart(250);
    if (m_hoverKind == kHoverNode) {
        InvalidateFeedback();
        SelectHandle(flags, m_hit);
        if (wait == IToolWindow::kButtonReleased)
            m_hoverKind = kHoverNodeClicked;
    }
    const bool engaged = IsEngaged();
    if (engaged && m_hoverKind != kHoverNode && m_hoverKind != kHoverNodeClicked)
        return true;
    SetOwnerObjectMode(!engaged);
    if (!engaged) {
        // A click beside the curve deselects every node.
        InvalidateFeedback();
        ClearSelection();
        InvalidateFeedback();
    }
    return engaged;
}

bool PolyCurveEditor::OnDragStart()
{
    if (!IsEngaged())
        return false;
    Hide();
    m_dragMoved = false;
    m_inDrag = true;
    if (m_creating && m_hoverKind == kHoverNewCurve) {
        StartNewCurve();
        return true;
    }
    O2DPolyCurve curve;
    if (GetCurve(curve))
        m_dragCopy = std::make_unique<O2DPolyCurve>(curve);
    if (m_creating && m_hoverKind == kHoverExtend) {
        if (m_dragCopy)
            AddPointAtMouse();
        return true;
    }
    if (m_creating && m_hoverKind == kHoverJoinTarget) {
        m_dragStartKind = kHoverJoinTarget;
        JoinOnDrop(true);
        m_mirror = m_segmentType == kSegmentBezier;
        m_hoverKind = m_mirror ? kHoverClosingHandle : kHoverNode;
        return true;
    }
    if (m_hoverKind == kHoverCurveSegment || m_hoverKind == kHoverLineSegment)
        m_handleOffset = MousePressed();
    return true;
}

bool PolyCurveEditor::OnDragMove()
{
    if (!m_dragCopy || !IsEngaged())
        return false;
    if (m_owner && m_owner->IsDragging())
        m_dragMoved = true;
    O2DPolyCurve& copy = *m_dragCopy;
    if (m_creating && m_segmentType == kSegmentBezier &&
        (m_hoverKind == kHoverNode || m_hoverKind == kHoverJoinTarget) && IsHandleSelected(m_hit) && m_dragMoved)
        m_hoverKind = kHoverClosingHandle;
    if (m_hoverKind == kHoverNode || m_hoverKind == kHoverJoinTarget)
        m_hoverKind = HitTestJoinTarget(MouseNow()) ? kHoverJoinTarget : kHoverNode;
    if ((m_hoverKind == kHoverCurveSegment || m_hoverKind == kHoverLineSegment) && (m_hit.point < 0 || m_hit.curve < 0))
        return false;
    if (m_hoverKind != kHoverNodeClicked && m_dragStartKind == -1)
        m_dragStartKind = m_hoverKind;
    switch (m_hoverKind) {
    case kHoverControl:
        if (m_hit.point == kStartSentinel || m_hit.point == kEndSentinel)
            MoveNewEndHandle(copy);
        else
            MoveControl(copy);
        return true;
    case kHoverNode:
    case kHoverJoinTarget: return MoveSelectedNodes(copy);
    case kHoverCurveSegment: MoveCurveSegment(copy); return true;
    case kHoverLineSegment: MoveLineSegment(copy); return true;
    case kHoverExtend:
        if (m_segmentType == kSegmentBezier && FindSelectedEndpoint() < 0 && m_selection.empty())
            m_handleOffset = MouseNow() - MousePressed();
        else
            AddPointAtMouse();
        return true;
    case kHoverClosingHandle: MoveClosingHandle(copy); return true;
    default: return true;
    }
}

void PolyCurveEditor::MoveControl(O2DPolyCurve& copy)
{
    if (!ValidIn(copy, m_hit))
        return;
    O2DCurve& c = copy[static_cast<size_t>(m_hit.curve)];
    int v = m_hit.point;
    if (m_mirror)
        v = m_hit.point == 1 ? Count(c) - 2 : 1;
    if (!PrepareControlForDrag(c, v))
        return;
    c.SetPoint(static_cast<size_t>(v), MouseNow());
    c.UpdateSmartPoints(true);
}

bool PolyCurveEditor::MoveSelectedNodes(O2DPolyCurve& copy)
{
    if (m_selection.empty())
        return false;
    const bool validHit = ValidIn(copy, m_hit) && IsNode(copy[static_cast<size_t>(m_hit.curve)], m_hit.point);
    CPoint offset;
    if (validHit && m_dragStartKind != kHoverJoinTarget) {
        if (!IsHandleSelected(m_hit))
            SelectHandle(0, m_hit);
        offset = MouseNow() - At(copy[static_cast<size_t>(m_hit.curve)], m_hit.point);
    }
    std::vector<bool> changed(copy.GetSize(), false);
    for (const HandleIndex& h : m_selection) {
        if (!ValidIn(copy, h))
            continue;
        O2DCurve& c = copy[static_cast<size_t>(h.curve)];
        const CPoint to = validHit && m_dragStartKind != kHoverJoinTarget ? At(c, h.point) + offset : MouseNow();
        c.SetPoint(static_cast<size_t>(h.point), to);
        changed[static_cast<size_t>(h.curve)] = true;
    }
    for (size_t s = 0; s < copy.GetSize(); ++s)
        if (changed[s])
            copy[s].UpdateSmartPoints(true);
    return true;
}

void PolyCurveEditor::MoveCurveSegment(O2DPolyCurve& copy)
{
    if (!ValidIn(copy, m_hit))
        return;
    O2DCurve& c = copy[static_cast<size_t>(m_hit.curve)];
    const int o = m_hit.point;
    const double s = m_hitT;
    if (s < 0 || s >= 1 || !InRange(c, o + 2))
        return;
    const double w = std::max(((1 - s) * (1 - s) + s * s) * 3 * s * (1 - s), 1e-100);
    const CPoint now = MouseNow();
    const CPoint d = now - m_handleOffset;
    m_handleOffset = now;
    const CPoint a(static_cast<int32_t>(d.x / w), static_cast<int32_t>(d.y / w));
    if (PrepareControlForDrag(c, o + 1))
        c.SetPoint(static_cast<size_t>(o + 1), At(c, o + 1) + Scale(a, 1 - s));
    if (PrepareControlForDrag(c, o + 2))
        c.SetPoint(static_cast<size_t>(o + 2), At(c, o + 2) + Scale(a, s));
}

void PolyCurveEditor::MoveLineSegment(O2DPolyCurve& copy)
{
    if (!ValidIn(copy, m_hit))
        return;
    O2DCurve& c = copy[static_cast<size_t>(m_hit.curve)];
    const int o = m_hit.point;
    if (Count(c) <= 2 || !InRange(c, o + 1))
        return;
    if (IsNode(c, o + 1)) {
        // The straight segment becomes a cubic with two sharp controls.
        CPoint c1, c2;
        O2DCurve::GenControlPoints(At(c, o), At(c, o + 1), c1, c2);
        std::vector<CPoint> points = c.GetPoints();
        std::vector<uint16_t> types = c.GetTypes();
        points.insert(points.begin() + o + 1, {c1, c2});
        types.insert(types.begin() + o + 1, {uint16_t(O2DCurve::kControlAfter | O2DCurve::kSharp),
                                             uint16_t(O2DCurve::kControlBefore | O2DCurve::kSharp)});
        c.SetData(std::move(points), std::move(types), c.IsClosed());
    }
    m_selection.clear();
    m_hoverKind = kHoverCurveSegment;
}

bool PolyCurveEditor::PrepareControlForDrag(O2DCurve& c, int i)
{
    if (!InRange(c, i) || IsNode(c, i))
        return false;
    int node = 0, o = 0;
    ControlPartners(c, i, node, o);
    const bool atEnd = node == 0 || node == Count(c) - 1;
    if (c.IsClosed() && m_creating && m_segmentType == kSegmentBezier) {
        const uint16_t kind = m_key == kKeyCusp ? O2DCurve::kSharp : O2DCurve::kSymmetric;
        SetKind(c, i, kind);
        if (IsControl(c, o))
            SetKind(c, o, kind);
        SetNodeAndTwinKind(c, node, kind);
        return true;
    }
    const uint16_t old = Kind(c, i);
    if (old == O2DCurve::kSmart || m_cusp) {
        const uint16_t kind = atEnd || m_cusp || IsNode(c, o) ? O2DCurve::kSharp : O2DCurve::kSmooth;
        SetKind(c, i, kind);
        SetNodeAndTwinKind(c, node, kind);
        if (IsControl(c, o) && Kind(c, o) == O2DCurve::kSmart)
            SetKind(c, o, old == O2DCurve::kSharp ? O2DCurve::kSharp : O2DCurve::kSmooth);
    }
    return true;
}

void PolyCurveEditor::JoinOnDrop(bool extend)
{
    if (m_selection.empty() || !m_dragCopy)
        return;
    const int end = FindSelectedEndpoint();
    if (end < 0)
        return;
    const HandleIndex sel = m_selection[static_cast<size_t>(end)];
    int target = -1;
    if (!HitTestJoinTarget(MouseNow(), nullptr, &target) || target != sel.curve)
        return;
    O2DCurve& c = (*m_dragCopy)[static_cast<size_t>(sel.curve)];
    if (extend) {
        ExtendCurve(sel.point == 0, sel.curve);
        O2DCurve& closed = (*m_dragCopy)[static_cast<size_t>(sel.curve)];
        closed.SetIsClosed(true);
        closed.UpdateSmartPoints(true);
        FixJoinKinds(closed);
        m_selection.clear();
        SelectHandle(0, {0, sel.curve});
        return;
    }
    const bool atStart = sel.point == 0;
    c.SetPoint(static_cast<size_t>(sel.point), atStart ? c.GetLastPoint() : c.GetFirstPoint());
    c.SetIsClosed(true);
    c.UpdateSmartPoints(true);
    FixJoinKinds(c);
}

void PolyCurveEditor::DropOnJoinTarget()
{
    if (m_selection.size() != 1 || !m_dragCopy)
        return;
    const HandleIndex sel = m_selection.front();
    CPoint targetPoint;
    int target = -1;
    bool targetAtStart = false;
    if (!ValidIn(*m_dragCopy, sel) || !HitTestJoinTarget(MouseNow(), &targetPoint, &target, &targetAtStart))
        return;
    if (target == sel.curve) {
        JoinOnDrop(false);
        (*m_dragCopy)[static_cast<size_t>(sel.curve)].SetIsClosed(true);
        return;
    }
    O2DPolyCurve& copy = *m_dragCopy;
    O2DCurve a = copy[static_cast<size_t>(sel.curve)];
    O2DCurve b = copy[static_cast<size_t>(target)];
    const bool draggedStart = sel.point == 0;
    // The dragged end lands exactly on the target end.
    a.SetPoint(static_cast<size_t>(sel.point), targetPoint);
    O2DCurve first, second;
    if (draggedStart) {
        if (targetAtStart)
            b.Reverse();
        first = b;
        second = a;
    } else {
        if (!targetAtStart)
            b.Reverse();
        first = a;
        second = b;
    }
    const int d = Count(first) - 1;
    std::vector<CPoint> points = first.GetPoints();
    std::vector<uint16_t> types = first.GetTypes();
    // The doubled join point goes: the second curve's first point stays.
    points.pop_back();
    types.pop_back();
    points.insert(points.end(), second.GetPoints().begin(), second.GetPoints().end());
    types.insert(types.end(), second.GetTypes().begin(), second.GetTypes().end());
    first.SetData(std::move(points), std::move(types), false);
    first.UpdateSmartPoints(true);
    copy[static_cast<size_t>(sel.curve)] = first;
    copy.RemoveAt(static_cast<size_t>(target));
    const int joined = target < sel.curve ? sel.curve - 1 : sel.curve;
    m_selection.clear();
    m_selection.push_back({d, joined});
}

bool PolyCurveEditor::OnDragEnd()
{
    if (!IsEngaged()) {
        m_inDrag = false;
        return false;
    }
    if (m_creating && !m_pendingClick && CreationDropLeavesPendingClick()) {
        m_pendingClick = true;
        m_dragMoved = m_mirror = false;
        m_inDrag = false;
        Show();
        return true;
    }
    switch (m_hoverKind) {
    case kHoverExtend:
        if (m_dragCopy)
            AddPointAtMouse();
        break;
    case kHoverCurveSegment:
    case kHoverLineSegment: m_handleOffset = CPoint(); break;
    case kHoverControl:
        if (m_cusp && !m_selection.empty() && m_dragCopy && FindSelectedEndpoint() >= 0) {
            const HandleIndex e = m_selection[static_cast<size_t>(FindSelectedEndpoint())];
            m_handleOffset = MouseNow() - At((*m_dragCopy)[static_cast<size_t>(e.curve)], e.point);
        } else {
            m_handleOffset = CPoint();
        }
        break;
    case kHoverJoinTarget: DropOnJoinTarget(); break;
    default: break;
    }
    CommitByDragStartKind();
    m_dragCopy.reset();
    m_pendingClick = m_dragMoved = m_mirror = false;
    m_inDrag = false;
    Show();
    return true;
}

void PolyCurveEditor::CommitByDragStartKind()
{
    const int reason = ReasonOfDragStart(m_dragStartKind);
    m_dragStartKind = -1;
    if (reason >= 0 && m_dragCopy) {
        const O2DPolyCurve curve = *m_dragCopy;
        CommitCurve(reason, curve);
    }
}

int PolyCurveEditor::Cancel()
{
    const bool wasDragging = m_dragMoved || m_inDrag;
    if (wasDragging) {
        InvalidateFeedback();
        m_dragMoved = false;
    }
    Hide();
    m_dragStartKind = -1;
    m_hoverKind = kHoverNone;
    m_cusp = m_pendingClick = false;
    m_handleOffset = CPoint();
    const bool hadSelection = !m_selection.empty();
    const bool hadCopy = m_dragCopy != nullptr;
    if ((!wasDragging || !GetEditedObject()) && hadSelection) {
        m_selection.clear();
        SetOwnerObjectMode(true);
    } else if (wasDragging && m_selection.size() == 1 && m_dragCopy) {
        // The copy may have grown: the selected end goes back to the object's end.
        O2DPolyCurve object;
        HandleIndex& h = m_selection.front();
        if (GetCurve(object) && object.GetSize() == m_dragCopy->GetSize() && ValidIn(*m_dragCopy, h) &&
            h.point == Count((*m_dragCopy)[static_cast<size_t>(h.curve)]) - 1)
            h.point = std::max(0, Count(object[static_cast<size_t>(h.curve)]) - 1);
    }
    m_dragCopy.reset();
    m_inDrag = false;
    Show();
    if (wasDragging)
        Show();
    return hadSelection || hadCopy ? 0 : -1;
}

bool PolyCurveEditor::CancelInOwner()
{
    const int mode = Cancel();
    if (mode < 0 || !m_owner)
        return false;
    if (m_owner->IsDragging())
        m_owner->AbortDrag();
    m_owner->SetDragMode(mode);
    m_owner->UpdateCursor();
    return true;
}

bool PolyCurveEditor::OnDoubleClick(CPoint paper)
{
    if (m_creating) {
        O2DPolyCurve curve;
        if (GetCurve(curve) && curve.GetSize() > 0 && curve[0].GetPointCount() > 1)
            Cancel();
        return true;
    }
    if (!GetEditedObject())
        return false;
    const CPoint onCurve = PasteboardToCurve().Applied(paper);
    if (!IsEngaged())
        m_hoverKind = HitTestSegment(onCurve, true);
    if (m_hit.point < 0 || m_hit.curve < 0)
        return IsEngaged();
    Hide();
    if (m_hoverKind == kHoverNode || m_hoverKind == kHoverControl || m_hoverKind == kHoverNodeClicked) {
        DeleteNodes(m_hit.curve, m_hit.point);
    } else if (m_hoverKind == kHoverCurveSegment || m_hoverKind == kHoverLineSegment) {
        O2DPolyCurve curve;
        if (GetCurve(curve) && ValidIn(curve, m_hit)) {
            O2DCurve& c = curve[static_cast<size_t>(m_hit.curve)];
            int added = c.AppendNode(static_cast<size_t>(m_hit.point), m_hitT);
            if (added >= 0) {
                if (IsControl(c, added + 1))
                    added = c.ChangeOnCurveType(static_cast<size_t>(added), O2DCurve::kSmart);
                c.UpdateSmartPoints(true);
                const int sub = m_hit.curve;
                CommitCurve(PolyCurveCmd::kInsertNode, curve);
                ClearSelection();
                SelectHandle(0, {added, sub});
            }
        }
    }
    Show();
    return true;
}

void PolyCurveEditor::GetSnapReference(CPoint& paper)
{
    O2DPolyCurve curve;
    if (!GetEditedObject() || !OwnerView() || !GetWorkingCurve(curve)) {
        SnapPoint(paper);
        return;
    }
    HandleIndex ref = m_hit;
    if (ref.point < 0 && ref.point != kStartSentinel && !m_selection.empty())
        ref = m_selection.front();
    if (ref.curve < 0 || ref.curve >= static_cast<int>(curve.GetSize())) {
        SnapPoint(paper);
        return;
    }
    const O2DCurve& c = curve[static_cast<size_t>(ref.curve)];
    CPoint at;
    const bool sentinel = ref.point == kStartSentinel || ref.point == kEndSentinel;
    if (m_creating && m_segmentType == kSegmentBezier && m_hoverKind == kHoverControl && sentinel) {
        if (Count(c) < 2)
            return;
        const bool start = ref.point == kStartSentinel;
        at = start ? Mirror(At(c, 0), At(c, 1)) : Mirror(At(c, Count(c) - 1), At(c, Count(c) - 2));
    } else if (InRange(c, ref.point)) {
        at = At(c, ref.point);
    } else {
        return;
    }
    const CPoint reference = CurveToPasteboard().Applied(at);
    if (m_hoverKind == kHoverControl || m_hoverKind == kHoverNode || m_hoverKind == kHoverJoinTarget)
        paper = reference;
    else if (m_hoverKind == kHoverExtend)
        CurveConstraint::ConstrainAngle(reference, paper);
}

void PolyCurveEditor::ConstrainDragPoint(CPoint& paper, bool shift)
{
    if (m_hoverKind == kHoverNone || m_hoverKind == kHoverJoinTarget)
        return;
    SnapPoint(paper);
    if (!shift || !m_owner)
        return;
    const CPoint press = m_owner->GetDragStartPoint();
    if (m_hoverKind == kHoverCurveSegment || m_hoverKind == kHoverLineSegment ||
        m_hoverKind == kHoverClosingHandle) {
        CurveConstraint::ConstrainAngle(press, paper);
        return;
    }
    O2DPolyCurve curve;
    HandleIndex ref = m_hit;
    if (ref.point < 0 && !m_selection.empty())
        ref = m_selection.front();
    const bool sentinel = ref.point == kStartSentinel || ref.point == kEndSentinel;
    if (!GetWorkingCurve(curve) || ref.curve < 0 || ref.curve >= static_cast<int>(curve.GetSize()) ||
        (!sentinel && !InRange(curve[static_cast<size_t>(ref.curve)], ref.point))) {
        CurveConstraint::ConstrainAngle(press, paper);
        return;
    }
    const O2DCurve& c = curve[static_cast<size_t>(ref.curve)];
    const O2DLtGeneral toPaper = CurveToPasteboard();
    const bool startLike = m_dragStartKind == kHoverNewCurve || m_dragStartKind == kHoverExtend ||
                           m_dragStartKind == kHoverClosingHandle || m_dragStartKind == -1;
    if (m_creating && (m_segmentType == kSegmentBezier || startLike)) {
        const bool first = ref.point == 0 || ref.point == kStartSentinel || c.IsClosed();
        if (!c.IsEmpty())
            CurveConstraint::ConstrainAngle(toPaper.Applied(first ? c.GetFirstPoint() : c.GetLastPoint()), paper);
        return;
    }
    if (sentinel) {
        CurveConstraint::ConstrainAngle(press, paper);
        return;
    }
    // The directions from the node to its neighbours.
    const int n = Count(c);
    int next = ref.point + 1, prev = ref.point - 1;
    if (c.IsClosed()) {
        next = next >= n ? 1 : next;
        prev = prev < 0 ? n - 2 : prev;
    } else {
        next = std::min(next, n - 1);
        prev = std::max(prev, 0);
    }
    const CPoint node = toPaper.Applied(At(c, ref.point));
    CurveConstraint::ConstrainToDirections(node, {toPaper.Applied(At(c, next)), toPaper.Applied(At(c, prev))},
                                           m_hoverKind == kHoverNode, paper);
}
