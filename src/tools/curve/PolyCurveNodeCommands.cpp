// The commands on nodes of the poly-curve editor: each works on a copy of
// the curve and ends in CommitCurve, one undo step.
#include "tools/curve/PolyCurveEditor.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/PolyCurveCmd.h"
#include "document/Selection.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DGeometry.h"
#include "tools/curve/CurvePoints.h"
#include "tools/select/SelectTool.h"

#include <algorithm>

using namespace CurvePoints;

namespace {

bool ValidHandle(const O2DPolyCurve& curve, const PolyCurveEditor::HandleIndex& h)
{
    return h.curve >= 0 && h.curve < static_cast<int>(curve.GetSize()) &&
           InRange(curve[static_cast<size_t>(h.curve)], h.point);
}

int NodeCount(const O2DCurve& c)
{
    int nodes = 0;
    for (int i = 0; i < Count(c); ++i)
        nodes += IsNode(c, i) ? 1 : 0;
    return nodes;
}

// The controls beside node p lose their smoothness, so the node may turn a corner.
void MakeNodeSharp(O2DCurve& c, int p)
{
    const int n = Count(c);
    int after = p + 1, before = p - 1;
    if (c.IsClosed()) {
        if (after >= n)
            after = 1;
        if (before < 0)
            before = n - 2;
    } else {
        after = std::min(after, n - 1);
        before = std::max(before, 0);
    }
    for (int i : {after, before})
        if (InRange(c, i) && (Role(c, i) == O2DCurve::kControlAfter || Role(c, i) == O2DCurve::kControlBefore))
            SetKind(c, i, O2DCurve::kSharp);
}

// Points [from, to] of a sub-curve as an open sub-curve.
O2DCurve Slice(const O2DCurve& c, int from, int to)
{
    const auto& p = c.GetPoints();
    const auto& t = c.GetTypes();
    O2DCurve out;
    out.SetData(std::vector<CPoint>(p.begin() + from, p.begin() + to + 1),
                std::vector<uint16_t>(t.begin() + from, t.begin() + to + 1), false);
    return out;
}

// Every sub-curve flattened within the tolerance and built again from the
// points; a closed one stays closed, one that cannot be built stays as it was.
template <class Build>
void RebuildFlattened(O2DPolyCurve& curve, double tolerance, Build build)
{
    for (size_t s = 0; s < curve.GetSize(); ++s) {
        O2DCurve& c = curve[s];
        const bool closed = c.IsClosed();
        O2DArrayPoint points;
        c.ExpandAdaptive(points, tolerance);
        O2DCurve rebuilt;
        if (!build(points, closed, rebuilt))
            continue;
        if (closed)
            rebuilt.AddClose();
        c = rebuilt;
    }
}

} // namespace

// --- Enabling ---

bool PolyCurveEditor::CanAddNode()
{
    O2DPolyCurve curve;
    return m_selection.size() == 1 && GetWorkingCurve(curve) && ValidHandle(curve, m_selection.front());
}

bool PolyCurveEditor::CanDeleteNode() { return !m_selection.empty(); }

bool PolyCurveEditor::CanCloseCurve()
{
    O2DPolyCurve curve;
    if (m_selection.size() > 1 || !GetWorkingCurve(curve))
        return false;
    for (size_t s = 0; s < curve.GetSize(); ++s) {
        if (!m_selection.empty() && static_cast<int>(s) != m_selection.front().curve)
            continue;
        if (!curve[s].IsClosed() && NodeCount(curve[s]) > 1)
            return true;
    }
    return false;
}

bool PolyCurveEditor::CanBreakCurve()
{
    HandleIndex h{0, 0};
    if (!m_creating) {
        if (m_selection.size() != 1)
            return false;
        h = m_selection.front();
    }
    O2DPolyCurve curve;
    if (!GetWorkingCurve(curve) || !ValidHandle(curve, h))
        return false;
    const O2DCurve& c = curve[static_cast<size_t>(h.curve)];
    return c.IsClosed() || (h.point > 0 && h.point < Count(c) - 1);
}

bool PolyCurveEditor::CanStraighten() { return HasSelectionAndCurve(); }
bool PolyCurveEditor::CanMakeSharp() { return HasSelectionAndCurve(); }
bool PolyCurveEditor::CanMakeSmooth() { return CanMakeRound(); }
bool PolyCurveEditor::CanMakeSymmetric() { return CanMakeRound(); }
bool PolyCurveEditor::CanMakeSmart() { return HasSelectionAndCurve(); }

bool PolyCurveEditor::CanConvertToLines()
{
    O2DPolyCurve curve;
    return GetCurve(curve);
}

bool PolyCurveEditor::CanFitCurves()
{
    O2DPolyCurve curve;
    return GetCurve(curve);
}

bool PolyCurveEditor::CanMakeRound()
{
    O2DPolyCurve curve;
    if (m_selection.empty() || !GetWorkingCurve(curve))
        return false;
    // An end of an open sub-curve has only one control to turn.
    for (const HandleIndex& h : m_selection) {
        if (!ValidHandle(curve, h))
            continue;
        const O2DCurve& c = curve[static_cast<size_t>(h.curve)];
        if (IsEnd(c, h.point))
            return c.IsClosed();
    }
    return true;
}

// --- Committing ---

void PolyCurveEditor::CommitCurve(int reason, const O2DPolyCurve& curve)
{
    O2DPolyCurve existing;
    if (!GetCurve(existing)) {
        CreateObjectFromCurve();
        return;
    }
    Selection* selection = m_owner ? m_owner->GetSelection() : nullptr;
    if (!selection)
        return;
    CmdTransaction transaction;
    transaction.Open(m_owner->GetDocument());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PolyCurveCmd(reason, curve)), *selection);
    transaction.Close();
}

// --- Commands ---

void PolyCurveEditor::AddNode()
{
    O2DPolyCurve curve;
    if (m_selection.size() != 1 || !GetCurve(curve) || !ValidHandle(curve, m_selection.front()))
        return;
    const HandleIndex h = m_selection.front();
    O2DCurve& c = curve[static_cast<size_t>(h.curve)];
    const int n = Count(c);
    if (n < 2)
        return;
    int at = h.point;
    if (at == n - 1)
        at = IsNode(c, n - 2) ? n - 2 : n - 4;
    if (at < 0)
        return;
    int added = c.AppendNode(static_cast<size_t>(at), 0.5);
    if (added < 0)
        return;
    if (IsControl(c, added + 1))
        added = c.ChangeOnCurveType(static_cast<size_t>(added), O2DCurve::kSmart);
    c.UpdateSmartPoints(true);
    CommitCurve(PolyCurveCmd::kInsertNode, curve);
    ClearSelection();
    SelectHandle(0, {added, h.curve});
}

void PolyCurveEditor::RemoveNode(O2DPolyCurve& curve, HandleIndex node, HandleIndex& next)
{
    next = HandleIndex();
    O2DCurve& c = curve[static_cast<size_t>(node.curve)];
    const int nodes = NodeCount(c);
    if (nodes == 2 || (c.IsClosed() && nodes <= 3) || nodes < 2) {
        curve.RemoveAt(static_cast<size_t>(node.curve));
        std::erase_if(m_selection, [&](const HandleIndex& h) { return h.curve == node.curve; });
        for (HandleIndex& h : m_selection)
            if (h.curve > node.curve)
                --h.curve;
        return;
    }
    const int before = Count(c);
    const int following = c.RemoveOnCurvePoint(static_cast<size_t>(node.point));
    c.UpdateSmartPoints(true);
    const int removed = before - Count(c);
    std::erase(m_selection, node);
    for (HandleIndex& h : m_selection)
        if (h.curve == node.curve && h.point > node.point)
            h.point = std::max(0, h.point - removed);
    if (following >= 0)
        next = {following, node.curve};
}

void PolyCurveEditor::DeleteNodes(int curveIndex, int point)
{
    O2DPolyCurve curve;
    if (!m_owner || !m_owner->GetDocument() || !GetCurve(curve))
        return;
    const bool bySelection = curveIndex < 0 && point < 0;
    if (!bySelection && m_selection.empty())
        return;
    Hide();
    HandleIndex next;
    if (bySelection && m_selection.empty()) {
        curve.DeleteAll();
    } else if (bySelection) {
        while (!m_selection.empty()) {
            const HandleIndex h = m_selection.front();
            if (!ValidHandle(curve, h)) {
                m_selection.erase(m_selection.begin());
                continue;
            }
            RemoveNode(curve, h, next);
        }
    } else if (ValidHandle(curve, {point, curveIndex})) {
        RemoveNode(curve, {point, curveIndex}, next);
    }
    if (curve.GetSize() > 0) {
        CommitCurve(PolyCurveCmd::kDeleteNode, curve);
    } else if (Selection* selection = m_owner->GetSelection()) {
        // No empty curve object is left behind.
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), *selection, true);
    }
    if (bySelection) {
        ClearSelection();
        if (next.point >= 0 && curve.GetSize() > 0)
            SelectHandle(0, next);
    }
    Show();
}

bool PolyCurveEditor::FixJoinKinds(O2DCurve& c)
{
    const int n = Count(c);
    if (!c.IsClosed() || n < 2)
        return false;
    const int first = 1, last = n - 2;
    const bool firstNode = IsNode(c, first), lastNode = IsNode(c, last);
    if (firstNode && lastNode)
        return false;
    if (!firstNode && !lastNode && Kind(c, first) == O2DCurve::kSmart && Kind(c, last) == O2DCurve::kSmart)
        return false;
    for (int i : {first, last})
        if (IsControl(c, i))
            SetKind(c, i, O2DCurve::kSharp);
    return true;
}

bool PolyCurveEditor::CloseCurve()
{
    O2DPolyCurve curve;
    if (m_selection.size() > 1 || !GetWorkingCurve(curve))
        return false;
    bool closed = false;
    for (size_t s = 0; s < curve.GetSize(); ++s) {
        if (!m_selection.empty() && static_cast<int>(s) != m_selection.front().curve)
            continue;
        O2DCurve& c = curve[s];
        if (c.IsClosed() || NodeCount(c) < 2)
            continue;
        c.AddClose();
        FixJoinKinds(c);
        closed = true;
    }
    if (closed)
        CommitCurve(PolyCurveCmd::kClose, curve);
    return closed;
}

void PolyCurveEditor::BreakCurve()
{
    if (!CanBreakCurve())
        return;
    const HandleIndex h = m_creating ? HandleIndex{0, 0} : m_selection.front();
    O2DPolyCurve curve;
    if (!GetCurve(curve) || !ValidHandle(curve, h))
        return;
    O2DCurve c = curve[static_cast<size_t>(h.curve)];
    const int p = h.point;
    const int n = Count(c);
    MakeNodeSharp(c, p);
    if (c.IsClosed()) {
        // The open curve starts and ends at p.
        O2DCurve opened = Slice(c, p, n - 1);
        opened.AddCurve(Slice(c, 0, p), 1);
        opened.SetIsClosed(false);
        curve[static_cast<size_t>(h.curve)] = opened;
        CommitCurve(PolyCurveCmd::kBreak, curve);
        return;
    }
    O2DPolyCurve split;
    for (size_t s = 0; s < curve.GetSize(); ++s) {
        if (static_cast<int>(s) != h.curve) {
            split.Add(curve[s]);
            continue;
        }
        split.Add(Slice(c, 0, p));
        split.Add(Slice(c, p, n - 1));
    }
    if (!HandleSplit(split))
        CommitCurve(PolyCurveCmd::kBreakAt, split);
}

void PolyCurveEditor::StraightenSegments()
{
    O2DPolyCurve curve;
    if (m_selection.empty() || !GetCurve(curve))
        return;
    std::vector<HandleIndex> entries = m_selection;
    for (size_t k = 0; k < entries.size(); ++k) {
        const HandleIndex h = entries[k];
        if (!ValidHandle(curve, h))
            continue;
        O2DCurve& c = curve[static_cast<size_t>(h.curve)];
        const int n = Count(c);
        const int start = h.point == n - 1 ? h.point - 3 : h.point;
        if (start < 0)
            continue;
        const int e = start + 1;
        bool deleted = false;
        if (!c.IsClosed() || (start != 0 && start != n - 1)) {
            if (start < n - 1 && InRange(c, e) && Role(c, e) == O2DCurve::kControlAfter) {
                if (start > 1 && Role(c, start - 1) == O2DCurve::kControlBefore)
                    c.ChangeOnCurveType(static_cast<size_t>(start), O2DCurve::kSharp);
                if (start < n - 5 && Role(c, start + 4) == O2DCurve::kControlAfter)
                    c.ChangeOnCurveType(static_cast<size_t>(start + 3), O2DCurve::kSharp);
                c.DeleteNodes(static_cast<size_t>(e), 2);
                deleted = true;
            }
        } else if (InRange(c, e) && Role(c, e) == O2DCurve::kControlAfter) {
            c.DeleteNodes(static_cast<size_t>(e), 2);
            deleted = true;
        }
        if (deleted)
            for (size_t j = k + 1; j < entries.size(); ++j)
                if (entries[j].curve == h.curve && entries[j].point > h.point)
                    entries[j].point -= 2;
    }
    CommitCurve(PolyCurveCmd::kChangeType, curve);
}

void PolyCurveEditor::SetNodeKind(int kind)
{
    O2DPolyCurve curve;
    if (m_selection.empty() || !GetCurve(curve))
        return;
    bool changed = false;
    // From the last: a change inserts controls only beside its own node, so
    // the nodes before it keep their indices and those after it shift together.
    for (size_t k = m_selection.size(); k-- > 0;) {
        HandleIndex& h = m_selection[k];
        if (!ValidHandle(curve, h))
            continue;
        O2DCurve& c = curve[static_cast<size_t>(h.curve)];
        if (!IsNode(c, h.point) || c.GetPointMoveType(static_cast<size_t>(h.point)) == kind)
            continue;
        const int before = Count(c);
        const int at = c.ChangeOnCurveType(static_cast<size_t>(h.point), kind);
        if (at < 0)
            continue;
        const int grown = Count(c) - before;
        for (size_t j = k + 1; j < m_selection.size(); ++j)
            if (m_selection[j].curve == h.curve)
                m_selection[j].point += grown;
        h.point = at;
        changed = true;
    }
    if (changed)
        CommitCurve(PolyCurveCmd::kChangeType, curve);
}

void PolyCurveEditor::ConvertToLines()
{
    O2DPolyCurve curve;
    if (!GetCurve(curve))
        return;
    RebuildFlattened(curve, 2000, [](const O2DArrayPoint& points, bool, O2DCurve& out) {
        for (size_t i = 0; i < points.GetSize(); ++i) {
            if (i == 0)
                out.StartCurve(points[i]);
            else
                out.AddLine(points[i]);
        }
        return !out.IsEmpty();
    });
    CommitCurve(PolyCurveCmd::kChangeType, curve);
    ClearSelection();
}

void PolyCurveEditor::FitCurves()
{
    O2DPolyCurve curve;
    if (!GetCurve(curve))
        return;
    RebuildFlattened(curve, 250, [](const O2DArrayPoint& points, bool closed, O2DCurve& out) {
        return O2DGeometry::FitCurve(out, points.GetData(), static_cast<int>(points.GetSize()), closed, 500, false,
                                     80, -1, 1, 1000);
    });
    CommitCurve(PolyCurveCmd::kChangeType, curve);
    ClearSelection();
}

void PolyCurveEditor::ReverseCurves()
{
    O2DPolyCurve curve;
    if (!GetCurve(curve))
        return;
    bool reversed = false;
    for (size_t s = 0; s < curve.GetSize(); ++s) {
        const bool chosen = m_selection.empty() || std::any_of(m_selection.begin(), m_selection.end(), [s](auto& h) {
                                return h.curve == static_cast<int>(s);
                            });
        if (!chosen)
            continue;
        curve[s].Reverse();
        reversed = true;
    }
    if (reversed)
        CommitCurve(PolyCurveCmd::kReverse, curve);
    ClearSelection();
}

// --- Command routing ---

bool PolyCurveEditor::RunCommand(uint32_t id)
{
    switch (id) {
    case kCmdAddNode: AddNode(); break;
    case kCmdDeleteNode:
    case kCmdClear: DeleteNodes(); break;
    case kCmdCloseCurve: CloseCurve(); break;
    case kCmdBreakCurve: BreakCurve(); break;
    case kCmdStraightenLine: StraightenSegments(); break;
    case kCmdSharpCorner: SetNodeKind(O2DCurve::kSharp); break;
    case kCmdSmoothNode: SetNodeKind(O2DCurve::kSmooth); break;
    case kCmdSymmetricNode: SetNodeKind(O2DCurve::kSymmetric); break;
    case kCmdSmartNode: SetNodeKind(O2DCurve::kSmart); break;
    case kCmdConvertToLines: ConvertToLines(); break;
    case kCmdFitCurves: FitCurves(); break;
    case kCmdReverseCurve: ReverseCurves(); break;
    case kCmdStraightSegments: SetSegmentType(kSegmentLine); break;
    case kCmdSymmetricSegments: SetSegmentType(kSegmentBezier); break;
    case kCmdSmartSegments: SetSegmentType(kSegmentSmart); break;
    default: return false;
    }
    return true;
}

bool PolyCurveEditor::UpdateCommand(CCmdUI* ui)
{
    O2DPolyCurve curve;
    // The move kind of the one selected node; -1 otherwise.
    auto singleKind = [&]() {
        if (m_selection.size() != 1 || !GetWorkingCurve(curve) || !ValidHandle(curve, m_selection.front()))
            return -1;
        const HandleIndex h = m_selection.front();
        return curve[static_cast<size_t>(h.curve)].GetPointMoveType(static_cast<size_t>(h.point));
    };
    switch (ui->m_nID) {
    case kCmdAddNode: ui->Enable(CanAddNode()); break;
    case kCmdDeleteNode: ui->Enable(CanDeleteNode()); break;
    case kCmdCloseCurve: ui->Enable(CanCloseCurve()); break;
    case kCmdBreakCurve: ui->Enable(CanBreakCurve()); break;
    case kCmdConvertToLines: ui->Enable(CanConvertToLines()); break;
    case kCmdFitCurves:
    case kCmdReverseCurve: ui->Enable(true); break;
    case kCmdStraightenLine:
        ui->Enable(CanStraighten());
        ui->SetCheck(singleKind() == 0 ? 1 : 0);
        break;
    case kCmdSharpCorner: {
        ui->Enable(CanMakeSharp());
        int check = singleKind() == O2DCurve::kSharp ? 1 : 0;
        if (!check && m_selection.size() >= 1 && !CanMakeRound() && GetWorkingCurve(curve) &&
            ValidHandle(curve, m_selection.front())) {
            const HandleIndex h = m_selection.front();
            const int kind = curve[static_cast<size_t>(h.curve)].GetPointMoveType(static_cast<size_t>(h.point));
            check = kind == O2DCurve::kSmooth || kind == O2DCurve::kSymmetric ? 1 : 0;
        }
        ui->SetCheck(check);
        break;
    }
    case kCmdSmoothNode:
        ui->Enable(CanMakeSmooth());
        ui->SetCheck(singleKind() == O2DCurve::kSmooth ? 1 : 0);
        break;
    case kCmdSymmetricNode:
        ui->Enable(CanMakeSymmetric());
        ui->SetCheck(singleKind() == O2DCurve::kSymmetric ? 1 : 0);
        break;
    case kCmdSmartNode:
        ui->Enable(CanMakeSmart());
        ui->SetCheck(singleKind() == O2DCurve::kSmart ? 1 : 0);
        break;
    case kCmdStraightSegments:
    case kCmdSymmetricSegments:
    case kCmdSmartSegments: {
        const int type = ui->m_nID == kCmdStraightSegments ? kSegmentLine
                         : ui->m_nID == kCmdSymmetricSegments ? kSegmentBezier
                                                               : kSegmentSmart;
        ui->Enable(IsCreating());
        ui->SetCheck(m_segmentType == type ? 1 : 0);
        break;
    }
    default: return false;
    }
    return true;
}
