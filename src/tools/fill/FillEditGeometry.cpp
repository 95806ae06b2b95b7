// The geometry of fill editors' drags: linked axes, aspect, distances.
#include "tools/fill/FillEdit.h"

#include "document/Selection.h"
#include "document/styling/SelectionAttributes.h"
#include "tools/IToolWindow.h"
#include "tools/fill/BaseFillTransEditTool.h"
#include "tools/fill/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace OrvelGDI;

namespace {
constexpr double kRightAngle = std::numbers::pi / 2;
} // namespace

int FillEdit::DistanceToPercent(double dx, double dy) const
{
    if (m_capturedLength <= 0)
        return 0;
    const double length = std::clamp(std::hypot(dx, dy), 0.0, m_capturedLength);
    return int(length * 100 / m_capturedLength);
}

O2DDblPoint FillEdit::GetLinkedAxisPoint(O2DDblPoint p0, O2DDblPoint p1, O2DDblPoint p2, O2DDblPoint s,
                                         O2DDblPoint c) const
{
    double ratio = 1;
    double angle = kRightAngle;
    const double l1 = (p1 - p0).Length(), l2 = (p2 - p0).Length();
    if (ToolDragMode() == BaseFillTransEditTool::kModeCreate) {
        ratio = GetAspect();
    } else if (m_selected == 2) {
        ratio = l2 > 0 ? l1 / l2 : 1;
        angle = FillGeometry::AngleBetween(p2 - p0, p1 - p0);
    } else if (m_selected == 1) {
        ratio = l1 > 0 ? l2 / l1 : 1;
        angle = FillGeometry::AngleBetween(p1 - p0, p2 - p0);
    }
    return FillGeometry::RotateAbout(s + (c - s) * ratio, angle, s);
}

double FillEdit::GetAspect() const
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return 1;
    const CRect bounds = SelectionAttributes(selection).GetBounds();
    return bounds.Width() > 0 ? double(bounds.Height()) / bounds.Width() : 1;
}

O2DDblPoint FillEdit::ObjectCentre() const
{
    const CRect box = SelectionAttributes(GetSelection()).GetBounds();
    return {(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
}

FillEdit::Axes FillEdit::DragAxes(uint32_t flags, bool secondTurnsAlways) const
{
    O2DDblPoint s = DragStart(), c = DragCurrent();
    const bool shift = (flags & kMkShift) != 0, ctrl = (flags & kMkControl) != 0;
    const Axes was = CapturedAxes();
    if (ToolDragMode() == BaseFillTransEditTool::kModeCreate) {
        if (shift)
            c = FillGeometry::ConstrainAngle(s, c, 15);
        if (ctrl && GetObject())
            s = ObjectCentre();
        return {s, c, GetLinkedAxisPoint(was.p0, was.p1, was.p2, s, c)};
    }
    if (shift && m_selected >= 0 && m_selected <= 2) {
        const O2DDblPoint grabbed[] = {was.p0, was.p1, was.p2};
        s = grabbed[m_selected];
        c = FillGeometry::ConstrainAngle(was.p0, c, m_selected == 0 ? 90 : 15);
    }
    const O2DDblPoint d = c - s;
    Axes now = was;
    switch (m_selected) {
    case 0:
        now = {was.p0 + d, was.p1 + d, was.p2 + d};
        break;
    case 1:
        now.p1 = was.p1 + d;
        if (ctrl)
            now.p2 = was.p2 + (GetLinkedAxisPoint(was.p0, was.p1, was.p2, s, c) - s);
        else
            now.p2 = FillGeometry::RotateAbout(was.p2, FillGeometry::AngleBetween(was.p1 - was.p0, now.p1 - was.p0),
                                               was.p0);
        break;
    case 2:
        now.p2 = was.p2 + d;
        if (ctrl)
            now.p1 = was.p1 + (GetLinkedAxisPoint(was.p0, was.p1, was.p2, s, c) - s);
        else if (secondTurnsAlways || shift)
            now.p1 = FillGeometry::RotateAbout(was.p1, FillGeometry::AngleBetween(was.p2 - was.p0, now.p2 - was.p0),
                                               was.p0);
        break;
    default:
        break;
    }
    return now;
}
