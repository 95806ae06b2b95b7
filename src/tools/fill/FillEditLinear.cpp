#include "tools/fill/FillEditLinear.h"

#include "objects/DrawObject.h"
#include "document/Selection.h"
#include "document/styling/SelectionAttributes.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/IToolWindow.h"
#include "tools/fill/BaseFillTransEditTool.h"
#include "tools/fill/FillGeometry.h"

#include <algorithm>
#include <cmath>

VT_IMPLEMENT_DYNAMIC(FillEditLinear, FillEdit)

using namespace OrvelGDI;

FillEditLinear::FillEditLinear(const CFill& fill, KendrelView* view, BaseFillTransEditTool* tool)
    : FillEdit(fill, view, tool)
{
}

void FillEditLinear::SetControls(O2DDblPoint start, O2DDblPoint end)
{
    if (auto* linear = dynamic_cast<CFillLinear*>(&Fill()))
        linear->SetControls(start, end);
}

std::vector<O2DDblPoint> FillEditLinear::HandlePoints() const
{
    std::vector<O2DDblPoint> points;
    const CFillGradient* g = Gradient();
    if (!g)
        return points;
    const O2DDblPoint start = GetStartPoint(), span = GetEndPoint() - start;
    for (size_t i = 0; i < g->GetCount(); ++i) {
        const double t = g->GetAt(i).GetPosition() / 10000.0;
        points.push_back(start + O2DDblPoint(std::trunc(span.x * t), std::trunc(span.y * t)));
    }
    return points;
}

void FillEditLinear::SetFill(const CFill& fill)
{
    if (fill.IsEqual(GetFill()))
        return;
    FillEdit::SetFill(fill);
    Invalidate();
}

void FillEditLinear::Draw(CRenderContext& rc)
{
    DrawGuideLine(rc, GetStartPoint(), GetEndPoint());
    DrawStopHandles(rc);
}

void FillEditLinear::Invalidate()
{
    InvalidatePoints({GetStartPoint(), GetEndPoint()});
}

void FillEditLinear::OnKeyDown(uint32_t key)
{
    const int n = int(StopCount());
    if (key == kKeyDelete && m_selected > 0 && m_selected < n - 1)
        RemoveStop(m_selected);
}

int FillEditLinear::BeginDrag(uint32_t)
{
    BeginEdit();
    const int n = int(StopCount());
    m_selected = HitTestHandle(ObjectToClient(DragStart()));
    if (m_selected < 0 || m_selected >= n)
        m_selected = n - 1;
    GrabStop(m_selected);
    m_start = GetStartPoint();
    m_end = GetEndPoint();
    m_capturedLength = (m_end - m_start).Length();
    Invalidate();
    return 0;
}

void FillEditLinear::DragMove(uint32_t flags)
{
    O2DDblPoint s = DragStart(), c = DragCurrent();
    const bool shift = (flags & kMkShift) != 0;
    const int n = int(StopCount());
    if (ToolDragMode() == BaseFillTransEditTool::kModeCreate) {
        if ((flags & kMkControl) && GetObject()) {
            const CRect box = SelectionAttributes(GetSelection()).GetBounds();
            s = O2DDblPoint(box.left, (box.top + box.bottom) / 2.0);
        }
        if (shift)
            c = FillGeometry::ConstrainAngle(s, c, 15);
        SetControls(s, c);
        ApplyToSelection();
        return;
    }
    const bool first = m_selected == 0, last = m_selected == n - 1;
    if (shift && (first || last)) {
        // The handle lands on the pointer constrained about the other end.
        s = first ? m_start : m_end;
        c = FillGeometry::ConstrainAngle(first ? m_end : m_start, c, 15);
    }
    if (!first && !last) {
        if (const std::optional<int> position = GetStopPosition(c)) {
            const int index = MoveGrabbedStop(*position);
            if (index >= 0)
                m_selected = index;
        }
        ApplyToSelection();
        return;
    }
    if (last)
        SetControls(m_start, m_end + (c - s));
    else
        SetControls(m_start + (c - s), m_end);
    ApplyToSelection();
}

std::optional<int> FillEditLinear::GetStopPosition(O2DDblPoint point) const
{
    return PositionOnSegment(GetStartPoint(), GetEndPoint(), point);
}

bool FillEditLinear::IsOnFillLine(O2DDblPoint point, double tolerance) const
{
    return IsOnSegment(GetStartPoint(), GetEndPoint(), point, tolerance);
}

bool FillEditLinear::DropColour(const CColour& colour, CPoint client)
{
    if (ToolDragging())
        return true;
    return FillEdit::DropColour(colour, client);
}

bool FillEditLinear::ApplyColour(const CColour& colour)
{
    if (ToolDragging())
        return true;
    return RecolourClamped(&colour, std::nullopt);
}

bool FillEditLinear::ApplyTint(short tint)
{
    return RecolourClamped(nullptr, tint);
}

bool FillEditLinear::RecolourClamped(const CColour* colour, std::optional<short> tint)
{
    if (m_selected < 0)
        return false;
    // A handle past the stops (the fill changed) stands for the last stop.
    m_selected = std::min(m_selected, int(StopCount()) - 1);
    RecolourSelected(m_selected, colour, tint);
    if (Tool())
        Tool()->UpdateContextBar(true);
    return true;
}

bool FillEditLinear::CanEditFill(const CFill& fill) const
{
    return fill.IsKindOf(CFillLinear::GetThisClass());
}

std::wstring FillEditLinear::GetStatusText() const
{
    // The first and last stops move the ends; the others slide along the line.
    const std::pair<StatusTexts::Text, StatusTexts::Text> end{
        {3297, L"|Drag| to adjust length and angle of the fill. Drag colours on to fill handle to adjust fill."},
        {3295, L"Hold |Shift| to constrain the angle of the fill."}};
    const std::pair<StatusTexts::Text, StatusTexts::Text> middle{
        {3298, L"|Drag| to move fill handle. Drag colours on to fill handle to adjust fill."},
        {3296, L"|Drag| to move fill handle."}};
    const int n = int(StopCount());
    StatusTexts texts{
        {3293, L"Hold |Shift| to constrain fill angle. Hold |Ctrl| to move the start of the fill to the left centre."},
        {3294, L"|Drag| to create a new linear fill. |Click| to change selection. Drag colours onto fill line to add "
               L"handles."},
        {},
        std::nullopt};
    for (int i = 0; i < n; ++i)
        texts.handles.push_back(i == 0 || i == n - 1 ? end : middle);
    return StatusFrom(texts);
}
