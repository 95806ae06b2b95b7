#include "tools/curve/PolyCurveEditor.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "tools/select/SelectStatusText.h"
#include "tools/SnapContext.h"
#include "tools/ToolView.h"
#include "tools/curve/CurvePoints.h"
#include "tools/select/SelectTool.h"
#include "view/KendrelView.h"

#include <algorithm>
#include <cmath>

using namespace CurvePoints;

PolyCurveEditor::PolyCurveEditor() = default;

PolyCurveEditor::~PolyCurveEditor() = default;

void PolyCurveEditor::Attach(SelectTool* owner)
{
    m_owner = owner;
    m_dragCopy.reset();
    m_selection.clear();
    ResetHit();
    m_dragStartKind = -1;
    m_hoverKind = kHoverNone;
    m_dragMoved = m_cusp = m_pendingClick = m_mirror = false;
    m_key = 0;
    m_handleOffset = CPoint();
    m_inDrag = false;
    m_newCurveSpread = nullptr;
}

KendrelView* PolyCurveEditor::OwnerView() const { return m_owner ? m_owner->GetView() : nullptr; }

int32_t PolyCurveEditor::PixelsToPaper(int pixels) const
{
    const KendrelView* view = OwnerView();
    return view ? ToolView::ClientToPaper(view, CSize(pixels, pixels)).cx : pixels;
}

DrawObject* PolyCurveEditor::SingleSelectedObject() const
{
    Selection* selection = m_owner ? m_owner->GetSelection() : nullptr;
    return selection ? selection->GetSingleObject() : nullptr;
}

void PolyCurveEditor::SelectionStatusPrefix(std::wstring& text) const
{
    Selection* selection = m_owner ? m_owner->GetSelection() : nullptr;
    text = selection ? SelectStatusText::Description(*selection, SelectTool::IsWizardMode()) : std::wstring();
}

bool PolyCurveEditor::CopyCurveObjectCurve(DrawObject* object, O2DPolyCurve& curve)
{
    auto* poly = dynamic_cast<PolyCurveObject*>(object);
    if (!poly)
        return false;
    curve = poly->GetCurve();
    return true;
}

void PolyCurveEditor::ResetHit()
{
    m_hit = HandleIndex();
    m_hitT = 0;
}

void PolyCurveEditor::Hide()
{
    if (m_owner)
        m_owner->HideFeedback();
}

void PolyCurveEditor::Show()
{
    if (m_owner)
        m_owner->ShowFeedback();
}

void PolyCurveEditor::SetOwnerObjectMode(bool objectMode)
{
    if (m_owner && m_owner->GetSelection())
        m_owner->SetGroupSelectMode(objectMode, true);
}

void PolyCurveEditor::SetSegmentType(int type)
{
    Hide();
    m_segmentType = type;
    Show();
}

void PolyCurveEditor::SetSubCurveFilter(int curve)
{
    m_subCurveFilter = curve;
    if (curve >= 0)
        std::erase_if(m_selection, [curve](const HandleIndex& h) { return h.curve != curve; });
}

// --- Coordinates ---

O2DLtGeneral PolyCurveEditor::PasteboardToCurve()
{
    KendrelView* view = OwnerView();
    TileEngine* engine = view ? ToolView::GetTileEngine(view) : nullptr;
    if (!engine)
        return O2DLtGeneral();
    if (DrawObject* object = GetEditedObject())
        return engine->GetViewToObjectTransform(object);
    Spread* spread = m_newCurveSpread;
    if (!spread && m_owner)
        spread = engine->GetSpreadAtPoint(m_owner->GetPressPaperPoint());
    return spread ? engine->GetViewToSpreadTransform(spread) : O2DLtGeneral();
}

O2DLtGeneral PolyCurveEditor::CurveToPasteboard() { return PasteboardToCurve().GetInverse(); }

CPoint PolyCurveEditor::MouseNow()
{
    if (!m_owner)
        return CPoint();
    return PasteboardToCurve().Applied(m_inDrag ? m_owner->GetDragPoint() : m_owner->GetCurrentPaperPoint());
}

CPoint PolyCurveEditor::MousePressed()
{
    if (!m_owner)
        return CPoint();
    return PasteboardToCurve().Applied(m_inDrag ? m_owner->GetDragStartPoint() : m_owner->GetPressPaperPoint());
}

bool PolyCurveEditor::GetWorkingCurve(O2DPolyCurve& curve)
{
    if (m_dragCopy) {
        curve = *m_dragCopy;
        return true;
    }
    return GetCurve(curve);
}

bool PolyCurveEditor::HasSelectionAndCurve()
{
    O2DPolyCurve curve;
    return !m_selection.empty() && GetWorkingCurve(curve);
}

// --- Selection ---

bool PolyCurveEditor::IsHandleSelected(HandleIndex handle) const
{
    return std::find(m_selection.begin(), m_selection.end(), handle) != m_selection.end();
}

void PolyCurveEditor::SelectHandle(uint32_t flags, HandleIndex h)
{
    const bool shift = (flags & kFlagShift) != 0;
    if (IsHandleSelected(h)) {
        if (shift && m_selection.size() > 1)
            std::erase(m_selection, h);
        return;
    }
    if (!shift || m_creating)
        m_selection.clear();
    O2DPolyCurve curve;
    if (!GetWorkingCurve(curve) || h.curve < 0 || h.curve >= static_cast<int>(curve.GetSize()))
        return;
    const O2DCurve& c = curve[static_cast<size_t>(h.curve)];
    if (!InRange(c, h.point) || !IsNode(c, h.point))
        return;
    if (!m_allNodesSelectable && !IsEnd(c, h.point))
        return;
    m_selection.insert(std::upper_bound(m_selection.begin(), m_selection.end(), h), h);
}

bool PolyCurveEditor::ClearSelection()
{
    const bool had = !m_selection.empty();
    m_selection.clear();
    return had;
}

void PolyCurveEditor::ValidateSelection()
{
    O2DPolyCurve curve;
    if (!GetWorkingCurve(curve)) {
        m_selection.clear();
        return;
    }
    std::vector<HandleIndex> kept;
    for (HandleIndex h : m_selection) {
        if (h.curve < 0 || h.curve >= static_cast<int>(curve.GetSize()))
            continue;
        const O2DCurve& c = curve[static_cast<size_t>(h.curve)];
        if (c.IsEmpty())
            continue;
        h.point = std::clamp(h.point, 0, Count(c) - 1);
        if (!IsNode(c, h.point)) {
            const int next = c.GetNextOnCurvePoint(static_cast<size_t>(h.point));
            if (next < 0)
                continue;
            h.point = next;
        }
        if (c.IsClosed() && h.point == Count(c) - 1)
            h.point = 0;
        if (std::find(kept.begin(), kept.end(), h) == kept.end())
            kept.push_back(h);
    }
    m_selection = std::move(kept);
}

int PolyCurveEditor::FindSelectedEndpoint()
{
    O2DPolyCurve curve;
    if (!GetWorkingCurve(curve))
        return -1;
    for (size_t i = 0; i < m_selection.size(); ++i) {
        const HandleIndex h = m_selection[i];
        if (h.curve < 0 || h.curve >= static_cast<int>(curve.GetSize()))
            continue;
        const O2DCurve& c = curve[static_cast<size_t>(h.curve)];
        if (InRange(c, h.point) && IsEnd(c, h.point))
            return static_cast<int>(i);
    }
    return -1;
}

void PolyCurveEditor::CycleSelection(bool backwards)
{
    O2DPolyCurve curve;
    if (m_dragMoved || !GetWorkingCurve(curve))
        return;
    bool hidden = false;
    for (HandleIndex& h : m_selection) {
        if (h.curve < 0 || h.curve >= static_cast<int>(curve.GetSize()))
            continue;
        const O2DCurve& c = curve[static_cast<size_t>(h.curve)];
        if (c.IsEmpty())
            continue;
        if (!hidden) {
            Hide();
            hidden = true;
        }
        const int last = Count(c) - 1;
        if (m_allNodesSelectable) {
            const int moved = backwards ? c.GetPrevOnCurvePoint(static_cast<size_t>(h.point))
                                        : c.GetNextOnCurvePoint(static_cast<size_t>(h.point));
            if (moved >= 0 && moved != h.point)
                h.point = moved;
            else
                h.point = backwards ? last : 0;
            // The closing twin of a closed sub-curve is its first node.
            if (c.IsClosed() && h.point == last)
                h.point = backwards ? std::max(0, c.GetPrevOnCurvePoint(static_cast<size_t>(last))) : 0;
        } else {
            h.point = h.point == 0 ? last : 0;
        }
    }
    std::sort(m_selection.begin(), m_selection.end());
    m_selection.erase(std::unique(m_selection.begin(), m_selection.end()), m_selection.end());
    if (hidden)
        Show();
}

// --- Hover ---

bool PolyCurveEditor::UpdateHover(CPoint client)
{
    KendrelView* view = OwnerView();
    DrawObject* object = GetEditedObject();
    int kind = kHoverNone;
    if (object && view) {
        const CPoint paper = ToolView::ClientToPaper(view, client);
        const CPoint onCurve = PasteboardToCurve().Applied(paper);
        ResetHit();
        std::vector<HandleBox> set;
        bool found = false;
        if (BuildNodeHandleSet(set, true))
            for (const HandleBox& b : set)
                if (b.box.PtInRect(paper)) {
                    m_hit = b.handle;
                    found = true;
                    kind = m_creating && HitTestJoinTarget(onCurve) ? kHoverJoinTarget : kHoverNode;
                    break;
                }
        if (!found && m_controlsHitTestable && BuildControlHandleSet(set, true))
            for (const HandleBox& b : set)
                if (b.box.PtInRect(paper)) {
                    m_hit = b.handle;
                    found = true;
                    kind = kHoverControl;
                    break;
                }
        if (!found && !m_creating) {
            kind = HitTestSegment(onCurve, false);
        } else if (!found) {
            const int segment = HitsSegmentsWhileCreating() ? HitTestSegment(onCurve, false) : kHoverNone;
            if (segment == kHoverCurveSegment || segment == kHoverLineSegment) {
                kind = segment;
            } else {
                kind = kHoverNewCurve;
                const int end = FindSelectedEndpoint();
                O2DPolyCurve curve;
                if (end >= 0 && GetWorkingCurve(curve)) {
                    const HandleIndex h = m_selection[static_cast<size_t>(end)];
                    const O2DCurve& c = curve[static_cast<size_t>(h.curve)];
                    if (!c.IsClosed() && InRange(c, h.point))
                        kind = kHoverExtend;
                }
            }
        }
    } else if (m_creating) {
        kind = m_dragCopy ? kHoverExtend : kHoverNewCurve;
    }
    m_hoverKind = kind;
    return kind != kHoverNone;
}

int PolyCurveEditor::HitTestSegment(CPoint p, bool doubleClick)
{
    ResetHit();
    O2DPolyCurve curve;
    if (!GetCurve(curve))
        return kHoverNone;
    const double tolerance = PixelsToPaper(6);
    for (size_t s = 0; s < curve.GetSize(); ++s) {
        const O2DCurve& c = curve[s];
        int index = -1;
        double t = 0;
        if (!c.HitTest(p, tolerance, index, t))
            continue;
        m_hit = {index, static_cast<int32_t>(s)};
        m_hitT = t;
        DrawObject* object = GetEditedObject();
        if (object && object->IsLocked())
            return kHoverNone;
        if (std::abs(t) < 1e-6 || std::abs(t - 1.0) < 1e-6)
            return kHoverNone;
        if (!IsNode(c, index + 1))
            return kHoverCurveSegment;
        return Count(c) > (doubleClick ? 1 : 2) ? kHoverLineSegment : kHoverNone;
    }
    return kHoverNone;
}

bool PolyCurveEditor::HitTestJoinTarget(CPoint p, CPoint* endOut, int* curveOut, bool* atStartOut)
{
    if (m_selection.size() != 1 || !OwnerView())
        return false;
    O2DPolyCurve curve;
    if (!GetWorkingCurve(curve))
        return false;
    const HandleIndex sel = m_selection.front();
    if (sel.curve < 0 || sel.curve >= static_cast<int>(curve.GetSize()))
        return false;
    const O2DCurve& own = curve[static_cast<size_t>(sel.curve)];
    if (own.IsClosed() || !InRange(own, sel.point) || !IsEnd(own, sel.point))
        return false;
    const bool selectedAtStart = sel.point == 0;
    const int32_t half = PixelsToPaper(8) / 2;
    auto hits = [&](CPoint end) {
        return p.x >= end.x - half && p.x < end.x + half && p.y >= end.y - half && p.y < end.y + half;
    };
    auto report = [&](const O2DCurve& c, int s, bool start) {
        if (endOut)
            *endOut = start ? c.GetFirstPoint() : c.GetLastPoint();
        if (curveOut)
            *curveOut = s;
        if (atStartOut)
            *atStartOut = start;
        return true;
    };
    for (size_t s = 0; s < curve.GetSize(); ++s) {
        const O2DCurve& c = curve[s];
        if (c.IsClosed() || c.GetPointCount() < 2)
            continue;
        if (static_cast<int>(s) == sel.curve) {
            int nodes = 0;
            for (int i = 0; i < Count(c); ++i)
                nodes += IsNode(c, i) ? 1 : 0;
            const int needed = m_creating && m_segmentType == kSegmentBezier ? 1 : 2;
            if (nodes <= needed)
                continue;
            const bool otherIsStart = !selectedAtStart;
            if (hits(otherIsStart ? c.GetFirstPoint() : c.GetLastPoint()))
                return report(c, static_cast<int>(s), otherIsStart);
            continue;
        }
        // The end opposite to the selected one's position first.
        const bool firstStart = !selectedAtStart;
        for (bool start : {firstStart, !firstStart})
            if (hits(start ? c.GetFirstPoint() : c.GetLastPoint()))
                return report(c, static_cast<int>(s), start);
    }
    return false;
}

// --- Snapping ---

void PolyCurveEditor::SnapPoint(CPoint& paper)
{
    KendrelView* view = OwnerView();
    TileEngine* engine = view ? ToolView::GetTileEngine(view) : nullptr;
    if (!IsEngaged() || !engine)
        return;
    Spread* spread = engine->GetSpreadAtPoint(m_owner->GetPressPaperPoint());
    if (!spread)
        return;
    SnapContext context(view);
    context.SetTool(m_owner).SetSpread(spread);
    // The edited object is no target of its own nodes.
    Selection* selection = m_creating ? nullptr : m_owner->GetSelection();
    context.SetSelection(selection);
    SnapContext::Distances distances;
    context.SnapPoint(distances, paper);
}
