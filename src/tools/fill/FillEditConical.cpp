#include "tools/fill/FillEditConical.h"

#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillConical.h"
#include "tools/IToolWindow.h"
#include "tools/fill/BaseFillTransEditTool.h"
#include "tools/fill/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

VT_IMPLEMENT_DYNAMIC(FillEditConical, FillEdit)

using namespace OrvelGDI;

namespace {
constexpr double kPi = std::numbers::pi;
}

FillEditConical::FillEditConical(const CFill& fill, KendrelView* view, BaseFillTransEditTool* tool)
    : FillEdit(fill, view, tool)
{
}

void FillEditConical::SetControls(O2DDblPoint centre, O2DDblPoint end)
{
    if (auto* conical = dynamic_cast<CFillConical*>(&Fill()))
        conical->SetControls(centre, end);
}

int FillEditConical::StopOfHandle(int handle) const
{
    const int stop = handle <= 1 ? 0 : handle - 1;
    return handle >= 0 && stop < int(StopCount()) ? stop : -1;
}

O2DDblPoint FillEditConical::PointAt(int position) const
{
    return FillGeometry::RotateAbout(GetEnd(), position / 10000.0 * kPi, GetCentre());
}

std::vector<O2DDblPoint> FillEditConical::HandlePoints() const
{
    std::vector<O2DDblPoint> points{GetCentre(), GetEnd()};
    const CFillGradient* g = Gradient();
    for (size_t i = 1; g && i < g->GetCount(); ++i)
        points.push_back(PointAt(g->GetAt(i).GetPosition()));
    return points;
}

void FillEditConical::Draw(CRenderContext& rc)
{
    DrawGuideLine(rc, GetCentre(), GetEnd());
    constexpr int kSteps = 32;
    for (int i = 1; i <= kSteps; ++i)
        DrawGuideLine(rc, PointAt((i - 1) * 10000 / kSteps), PointAt(i * 10000 / kSteps));
    DrawStopHandles(rc);
}

void FillEditConical::Invalidate()
{
    const O2DDblPoint c = GetCentre();
    const double r = Radius();
    InvalidatePoints({{c.x - r, c.y - r}, {c.x + r, c.y + r}});
}

void FillEditConical::OnKeyDown(uint32_t key)
{
    // The last stop's handle, the centre and the end never remove a stop.
    const int n = int(StopCount());
    if (key == kKeyDelete && m_selected >= 2 && m_selected <= n - 1)
        RemoveStop(m_selected - 1);
}

int FillEditConical::BeginDrag(uint32_t)
{
    BeginEdit();
    m_selected = HitTestHandle(ObjectToClient(DragStart()));
    if (m_selected < 0)
        m_selected = 1;
    if (m_selected >= 2)
        GrabStop(m_selected - 1);
    m_start = GetCentre();
    m_end = GetEnd();
    m_capturedLength = 2 * (m_end - m_start).Length();
    Invalidate();
    return 0;
}

void FillEditConical::DragMove(uint32_t flags)
{
    O2DDblPoint s = DragStart();
    const O2DDblPoint c = DragCurrent();
    const bool shift = (flags & kMkShift) != 0;
    const int n = int(StopCount());
    if (ToolDragMode() == BaseFillTransEditTool::kModeCreate) {
        if ((flags & kMkControl) && GetObject())
            s = ObjectCentre();
        SetControls(s, c);
        ApplyToSelection();
        return;
    }
    const auto constrained = [&](O2DDblPoint end) {
        return shift ? FillGeometry::ConstrainAngle(m_start, end, 15) : end;
    };
    if (m_selected == 0) {
        SetControls(m_start + (c - s), m_end + (c - s));
    } else if (m_selected == 1) {
        SetControls(m_start, constrained(m_end + (c - s)));
    } else if (m_selected == n) {
        // The last stop stands opposite the end: the end follows as its mirror.
        SetControls(m_start, constrained(m_end + (s - c)));
    } else if (m_selected >= 2) {
        if (const std::optional<int> position = GetStopPosition(c)) {
            const int index = MoveGrabbedStop(*position);
            if (index >= 0)
                m_selected = index + 1;
        }
    }
    ApplyToSelection();
}

std::optional<int> FillEditConical::GetStopPosition(O2DDblPoint point) const
{
    const O2DDblPoint centre = GetCentre();
    if (Radius() <= 0 || point == centre)
        return std::nullopt;
    double angle = FillGeometry::AngleBetween(GetEnd() - centre, point - centre);
    if (angle < 0)
        angle += 2 * kPi;
    int hundredths = int(angle * 18000 / kPi);
    if (hundredths > 18000)
        hundredths = 36000 - hundredths;
    return std::clamp(hundredths * 100 / 180, 1, 9999);
}

bool FillEditConical::IsOnFillLine(O2DDblPoint point, double tolerance) const
{
    const double distance = std::trunc((point - GetCentre()).Length());
    return std::abs(distance - std::trunc(Radius())) < tolerance;
}

bool FillEditConical::CanEditFill(const CFill& fill) const
{
    return fill.IsKindOf(CFillConical::GetThisClass());
}

std::wstring FillEditConical::GetStatusText() const
{
    const StatusTexts texts{
        {3275, L"Hold |Ctrl| to centre fill."},
        {3276, L"|Drag| to set new a conical fill. |Click| to change selection. Drag colours onto fill radius to add "
               L"handles."},
        {{{3280, L"|Click| to select fill handle. |Drag| to move the fill."}, {3277, L"|Drag| to move the fill."}},
         {{3282, L"|Click| to select fill handle. |Drag| to rotate the fill. Drag colours onto handle to change "
                 L"colour."},
          {3279, L"|Drag| to rotate the fill."}}},
        std::pair<StatusTexts::Text, StatusTexts::Text>{
            {3281, L"|Click| to select fill handle. |Drag| to move fill step. Drag colours onto handle to change "
                   L"colour."},
            {3278, L"|Drag| to move fill step."}}};
    return StatusFrom(texts);
}
