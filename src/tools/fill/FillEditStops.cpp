// The colour stops of the edited fill: recolouring, adding, removing and
// sliding them, each change one undo step.
#include "tools/fill/FillEdit.h"

#include "platform/graphics/CFillGradient.h"
#include "tools/fill/FillGeometry.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

int FillEdit::StopOfHandle(int handle) const
{
    return handle >= 0 && size_t(handle) < StopCount() ? handle : -1;
}

bool FillEdit::DropColour(const CColour& colour, CPoint client)
{
    const int handle = HitTestHandle(client);
    if (handle >= 0) {
        m_selected = handle;
        EditStopColour(StopOfHandle(handle), colour);
        return true;
    }
    const O2DDblPoint at = ClientToObject(client);
    if (!IsOnFillLine(at, kLineTolerance))
        return false;
    if (const std::optional<int> position = GetStopPosition(at))
        AddStop(colour, *position);
    return true;
}

bool FillEdit::ApplyColour(const CColour& colour)
{
    return RecolourSelected(StopOfHandle(m_selected), &colour, std::nullopt);
}

bool FillEdit::ApplyTint(short tint)
{
    return RecolourSelected(StopOfHandle(m_selected), nullptr, tint);
}

std::unique_ptr<CColour> FillEdit::GetSelectedColour() const
{
    return StopColour(StopOfHandle(m_selected));
}

int FillEdit::GetSelectedStop() const
{
    return Gradient() ? StopOfHandle(m_selected) : -1;
}

std::unique_ptr<CColour> FillEdit::StopColour(int stop) const
{
    const CFillGradient* gradient = Gradient();
    if (!gradient || stop < 0 || size_t(stop) >= gradient->GetCount())
        return nullptr;
    return gradient->GetAt(size_t(stop)).GetColour().Clone();
}

void FillEdit::SetStopColour(int stop, const CColour& colour)
{
    CFillGradient* gradient = Gradient();
    if (!gradient || stop < 0 || size_t(stop) >= gradient->GetCount())
        return;
    CColourIntPair key = gradient->GetAt(size_t(stop));
    key.SetColour(colour);
    gradient->Set(size_t(stop), key);
}

void FillEdit::EditStopColour(int stop, const CColour& colour)
{
    BeginEdit();
    SetStopColour(stop, colour);
    EndEdit();
}

void FillEdit::AddStop(const CColour& colour, int position)
{
    if (!Gradient())
        return;
    BeginEdit();
    CFillGradient* gradient = Gradient();
    gradient->Add(CColourIntPair(colour, position));
    gradient->Sort();
    EndEdit();
}

void FillEdit::RemoveStop(int stop)
{
    if (!Gradient() || stop < 0 || size_t(stop) >= Gradient()->GetCount())
        return;
    BeginEdit();
    CFillGradient* gradient = Gradient();
    gradient->Delete(size_t(stop));
    gradient->Sort();
    EndEdit();
}

void FillEdit::GrabStop(int stop)
{
    m_grabbedColour = StopColour(stop);
    const CFillGradient* gradient = Gradient();
    m_grabbedPosition =
        gradient && stop >= 0 && size_t(stop) < gradient->GetCount() ? gradient->GetAt(size_t(stop)).GetPosition() : 0;
}

int FillEdit::MoveGrabbedStop(int position)
{
    CFillGradient* gradient = Gradient();
    if (!gradient || !m_grabbedColour)
        return -1;
    const auto find = [&](int at) {
        for (size_t i = 0; i < gradient->GetCount(); ++i) {
            const CColourIntPair& key = gradient->GetAt(i);
            if (key.GetPosition() == at && key.GetColour().IsEqual(*m_grabbedColour, kCompareRGB))
                return int(i);
        }
        return -1;
    };
    const int index = find(m_grabbedPosition);
    if (index < 0)
        return -1;
    CColourIntPair key = gradient->GetAt(size_t(index));
    key.SetPosition(position);
    gradient->Set(size_t(index), key);
    m_grabbedPosition = position;
    gradient->Sort();
    return find(position);
}

std::optional<int> FillEdit::PositionOnSegment(O2DDblPoint a, O2DDblPoint b, O2DDblPoint point)
{
    if ((b - a).Length() <= 0)
        return std::nullopt;
    const double position = std::trunc(FillGeometry::ProjectOnSegment(a, b, point) * 10000);
    // A new stop never lands on an end.
    return int(std::clamp(position, 1.0, 9999.0));
}

bool FillEdit::IsOnSegment(O2DDblPoint a, O2DDblPoint b, O2DDblPoint point, double tolerance)
{
    return FillGeometry::DistanceToSegment(a, b, point) <= tolerance;
}

bool FillEdit::RecolourSelected(int stop, const CColour* colour, std::optional<short> tint)
{
    if (m_selected < 0)
        return false;
    std::unique_ptr<CColour> now = StopColour(stop);
    if (!now) {
        m_selected = -1;
        return false;
    }
    if (colour)
        now = colour->Clone();
    if (tint)
        now->SetTint(*tint);
    BeginEdit();
    SetStopColour(stop, *now);
    EndEdit();
    return true;
}
