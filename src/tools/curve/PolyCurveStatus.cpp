// What the poly-curve editor tells the user (status line and cursor) and
// how it takes the keyboard: Tab cycles the selected nodes, Delete deletes
// them, 1, 2 and 3 choose the kind of new segments, C makes cusps.
#include "tools/curve/PolyCurveEditor.h"

#include "platform/common/OCResString.h"

namespace {

std::wstring Text(unsigned id, const wchar_t* fallback) { return OCResString::TextOr(id, fallback); }

// The creation mode's hint by hover kind, whether a drag runs and the
// segment type; 0 for none.
unsigned CreationHintId(int kind, bool dragging, int type)
{
    switch (kind) {
    case PolyCurveEditor::kHoverControl:
        if (dragging)
            return type == PolyCurveEditor::kSegmentBezier ? 3255 : 0;
        return 3266;
    case PolyCurveEditor::kHoverNode:
        if (dragging)
            return 3254;
        return type == PolyCurveEditor::kSegmentBezier ? 3265 : 3263;
    case PolyCurveEditor::kHoverJoinTarget:
        if (dragging)
            return 3253;
        return type == PolyCurveEditor::kSegmentBezier ? 3246 : 3248;
    case PolyCurveEditor::kHoverNewCurve:
        return type == PolyCurveEditor::kSegmentBezier ? 3249 : type == PolyCurveEditor::kSegmentLine ? 3250 : 3251;
    case PolyCurveEditor::kHoverExtend:
        return type == PolyCurveEditor::kSegmentBezier ? 3243 : type == PolyCurveEditor::kSegmentLine ? 3244 : 3245;
    default: return 0;
    }
}

const wchar_t* HintText(unsigned id)
{
    switch (id) {
    case 3243: return L"|Click| to set end point. |Drag| to set end point and angle.";
    case 3244:
    case 3245: return L"|Click| or |Drag| to set end point.";
    case 3246: return L"|Click| to close the shape. |Drag| to close the shape and set the angle.";
    case 3247:
    case 3253: return L"|Drop| to close the shape.";
    case 3248: return L"|Click| to close the shape. |Drag| to close the shape and move the handle.";
    case 3249: return L"|Click| to set start point. |Drag| to set start point and angle.";
    case 3250: return L"|Click| to set start point. |Drag| to create a line.";
    case 3251: return L"|Click| to set start point. |Drag| to create a Smart curve.";
    case 3254: return L"|Drop| to set end point.";
    case 3255: return L"|Drop| to set angle. Hold |'C'| to place a Cusp point.";
    case 3256: return L"Edit B\u00e9zier";
    case 3258: return L"|Drag| to shape curve. Hold |Shift| to constrain angle. |Double-click| to insert new point.";
    case 3259: return L"|Click| handle to select. |Drag| to move handle. |Shift-click| to toggle selection.";
    case 3260: return L"|Drag| node to adjust its position. Hold |Shift| to constrain angle.";
    case 3261: return L"|Drag| to convert to a curve segment and begin shaping. Hold |Shift| to constrain angle.";
    case 3263: return L"|Click| to select handle. |Drag| to move handle.";
    case 3265: return L"|Click| to select handle. |Drag| to set angle.";
    case 3266: return L"|Drag| node to set angle.";
    default: return L"";
    }
}

} // namespace

bool PolyCurveEditor::AppendEscapeHint(std::wstring& text)
{
    if (m_dragMoved)
        text += Text(3252, L" |Esc| to cancel drag.");
    else if (!m_selection.empty())
        text += Text(3337, L" |Esc| to complete curve. |Tab| cycles through handles.");
    else if (m_hoverKind == kHoverExtend)
        text += Text(3262, L" |Esc| to remove start point.");
    else
        text += Text(3257, L" |Esc| to leave tool.");
    return true;
}

bool PolyCurveEditor::GetStatusText(std::wstring& text)
{
    if (!IsEngaged())
        return false;
    GetStatusPrefix(text);
    if (!m_creating) {
        unsigned id = 0;
        switch (m_hoverKind) {
        case kHoverControl: id = 3260; break;
        case kHoverNode: id = 3259; break;
        case kHoverCurveSegment: id = 3258; break;
        case kHoverLineSegment: id = 3261; break;
        case kHoverJoinTarget: id = 3247; break;
        case kHoverClosingHandle: id = 3256; break;
        default: break;
        }
        if (id)
            text += Text(id, HintText(id));
        return true;
    }
    if (const unsigned id = CreationHintId(m_hoverKind, m_dragMoved, m_segmentType))
        text += Text(id, HintText(id));
    AppendEscapeHint(text);
    return true;
}

bool PolyCurveEditor::GetCursorId(int& cursor) const
{
    switch (m_hoverKind) {
    case kHoverControl:
    case kHoverNode: cursor = kCursorNode; return true;
    case kHoverCurveSegment:
    case kHoverLineSegment: cursor = kCursorSegment; return true;
    case kHoverJoinTarget: cursor = kCursorJoin; return true;
    case kHoverNewCurve:
    case kHoverExtend: {
        // An end node to go on from (only ends are selectable while
        // drawing), or a fresh start.
        cursor = m_selection.empty() ? kCursorNewCurve : kCursorExtendSelected;
        return true;
    }
    default: return false;
    }
}

bool PolyCurveEditor::OnKeyDown(uint32_t key, bool shift, bool objectMode)
{
    if (m_segmentType == kSegmentNone && objectMode)
        return false;
    if (key == kKeyTab) {
        CycleSelection(shift);
        return true;
    }
    if (key == kKeyDelete) {
        DeleteNodes();
        return true;
    }
    SetKey(key);
    return false;
}

void PolyCurveEditor::SetKey(uint32_t key)
{
    if (key == m_key)
        return;
    if (m_creating && !m_dragMoved && key >= '1' && key <= '3')
        SetSegmentType(static_cast<int>(key - '1'));
    m_key = key;
}
