#include "tools/fill/FillEditEllipse.h"

#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillEllipse.h"
#include "tools/fill/BaseFillTransEditTool.h"

#include <cmath>
#include <numbers>

VT_IMPLEMENT_DYNAMIC(FillEditEllipse, FillEdit)

using namespace OrvelGDI;

FillEditEllipse::FillEditEllipse(const CFill& fill, KendrelView* view, BaseFillTransEditTool* tool)
    : FillEdit(fill, view, tool)
{
}

int FillEditEllipse::StopOfHandle(int handle) const
{
    const int n = int(StopCount());
    int stop = -1;
    if (handle == 0)
        stop = 0;
    else if (handle == 1 || handle == 2)
        stop = n - 1;
    else if (handle > 2)
        stop = handle - 2;
    return stop >= 0 && stop < n ? stop : -1;
}

std::vector<O2DDblPoint> FillEditEllipse::HandlePoints() const
{
    const Axes a = GetAxes();
    std::vector<O2DDblPoint> points{a.p0, a.p1, a.p2};
    const CFillGradient* g = Gradient();
    for (size_t i = 1; g && i + 1 < g->GetCount(); ++i)
        points.push_back(a.p0 + (a.p1 - a.p0) * (g->GetAt(i).GetPosition() / 10000.0));
    return points;
}

std::vector<O2DDblPoint> FillEditEllipse::Outline() const
{
    const Axes a = GetAxes();
    std::vector<O2DDblPoint> points;
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = 2 * std::numbers::pi * i / kSteps;
        points.push_back(a.p0 + (a.p1 - a.p0) * std::cos(t) + (a.p2 - a.p0) * std::sin(t));
    }
    return points;
}

void FillEditEllipse::Draw(CRenderContext& rc)
{
    const Axes a = GetAxes();
    DrawGuideLine(rc, a.p0, a.p1);
    DrawGuideLine(rc, a.p0, a.p2);
    const std::vector<O2DDblPoint> outline = Outline();
    for (size_t i = 1; i < outline.size(); ++i)
        DrawGuideLine(rc, outline[i - 1], outline[i]);
    DrawStopHandles(rc);
}

void FillEditEllipse::Invalidate()
{
    InvalidatePoints(Outline());
}

void FillEditEllipse::OnKeyDown(uint32_t key)
{
    if (key != kKeyDelete || m_selected <= 2 || StopOfHandle(m_selected) < 0)
        return;
    RemoveStop(StopOfHandle(m_selected));
    const int m = int(StopCount());
    if (m == 2)
        m_selected = 0;
    else if (m_selected >= m)
        m_selected = m - 1;
}

int FillEditEllipse::BeginDrag(uint32_t)
{
    BeginEdit();
    m_selected = HitTestHandle(ObjectToClient(DragStart()));
    if (m_selected < 0)
        m_selected = 1;
    GrabStop(StopOfHandle(m_selected));
    const Axes a = GetAxes();
    m_start = a.p0;
    m_end = a.p1;
    m_third = a.p2;
    m_capturedLength = (a.p1 - a.p0).Length();
    Invalidate();
    return 0;
}

void FillEditEllipse::DragMove(uint32_t flags)
{
    if (ToolDragMode() != BaseFillTransEditTool::kModeCreate && m_selected > 2) {
        if (const std::optional<int> position = GetStopPosition(DragCurrent())) {
            const int index = MoveGrabbedStop(*position);
            if (index >= 0)
                m_selected = index + 2;
        }
        ApplyToSelection();
        return;
    }
    const Axes a = DragAxes(flags, true);
    if (auto* ellipse = dynamic_cast<CFillEllipse*>(&Fill()))
        ellipse->SetControls(a.p0, a.p1, a.p2);
    ApplyToSelection();
}

std::optional<int> FillEditEllipse::GetStopPosition(O2DDblPoint point) const
{
    const Axes a = GetAxes();
    return PositionOnSegment(a.p0, a.p1, point);
}

bool FillEditEllipse::IsOnFillLine(O2DDblPoint point, double tolerance) const
{
    const Axes a = GetAxes();
    return FillEdit::IsOnSegment(a.p0, a.p1, point, tolerance);
}

bool FillEditEllipse::CanEditFill(const CFill& fill) const
{
    return fill.IsKindOf(CFillEllipse::GetThisClass());
}

std::wstring FillEditEllipse::GetStatusText() const
{
    const StatusTexts texts{
        {3283, L"Hold |Shift| to constrain fill angle. Hold |Ctrl| to centre fill."},
        {3284, L"|Drag| to set new a elliptical fill. |Click| to change selection. Drag colours onto fill line to add "
               L"handles."},
        {{{3289, L"|Drag| to move fill."}, {3285, L"Hold |Shift| to limit to horizontal and vertical dragging."}},
         {{3291, L"|Drag| to adjust shape of elliptical fill"},
          {3287, L"Hold |Shift| to constrain the fill angle. Hold |Ctrl| to maintain aspect ratio."}},
         {{3292, L"|Drag| to adjust shape of elliptical fill"},
          {3288, L"Hold |Shift| to constrain the fill angle. Hold |Ctrl| to maintain aspect ratio."}}},
        std::pair<StatusTexts::Text, StatusTexts::Text>{
            {3290, L"|Click| to select fill handle. |Drag| to move fill step. Drag colours onto handle to change "
                   L"colour."},
            {3286, L"|Drag| to move fill step."}}};
    return StatusFrom(texts);
}
