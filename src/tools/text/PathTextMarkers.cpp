#include "tools/text/PathTextMarkers.h"

#include "objects/text/PathTextCurve.h"

#include <cmath>
#include <numbers>

namespace {

O2DDblPoint Mapped(const O2DLtGeneral& t, O2DDblPoint p)
{
    t.ApplyTo(p);
    return p;
}

} // namespace

PathTextMarkers::PathTextMarkers(const PathTextCurve& run, const O2DLtGeneral& toView, double pixel)
    : m_pixel(pixel > 0 ? pixel : 1)
{
    if (!run.HasMetrics() || run.GetLength() <= 0)
        return;
    // A point of the path and its direction, both carried into the view.
    struct OnPath {
        O2DDblPoint own;
        double ownAngle = 0;
        Marker view;
    };
    auto at = [&](double distance) -> std::optional<OnPath> {
        OnPath p;
        if (!run.GetPointAtDistance(&p.own, &p.ownAngle, distance, 0, 0, 0))
            return std::nullopt;
        p.view.at = Mapped(toView, p.own);
        const O2DDblPoint ahead = Mapped(
            toView, {p.own.x + 1000 * std::cos(p.ownAngle), p.own.y + 1000 * std::sin(p.ownAngle)});
        p.view.angle = std::atan2(ahead.y - p.view.at.y, ahead.x - p.view.at.x);
        return p;
    };
    const std::optional<OnPath> start = at(run.GetStartDistance());
    if (!start)
        return;
    m_start = start->view;
    if (!run.IsClosed())
        if (const std::optional<OnPath> end = at(run.GetEndDistance()))
            m_end = end->view;
    const double lift = run.GetAscent() * run.GetVerticalAdjust();
    if (std::fabs(lift) < 1e-6)
        return;
    // The lift runs along the path's normal in the object, carried as it is.
    const double normal = start->ownAngle - std::numbers::pi / 2;
    const O2DDblPoint lifted =
        Mapped(toView, {start->own.x + lift * std::cos(normal), start->own.y + lift * std::sin(normal)});
    const double back = m_start->angle - std::numbers::pi;
    const O2DDblPoint root{m_start->at.x + kOffsetArm * m_pixel * std::cos(back),
                           m_start->at.y + kOffsetArm * m_pixel * std::sin(back)};
    m_offset = std::array<O2DDblPoint, 2>{
        root, O2DDblPoint{root.x + lifted.x - m_start->at.x, root.y + lifted.y - m_start->at.y}};
}

std::vector<O2DDblPoint> PathTextMarkers::MarkerOutline(const Marker& marker) const
{
    static constexpr double kShape[][2] = {{0, 3},  {3, 6},  {3, 7},   {1, 7},   {1, 12}, {-2, 12},
                                           {-2, 7}, {-4, 7}, {-4, 6},  {-1, 3},  {0, 3}};
    const double c = std::cos(marker.angle), s = std::sin(marker.angle);
    std::vector<O2DDblPoint> outline;
    for (const auto& [x, y] : kShape)
        outline.push_back({marker.at.x + (x * c - y * s) * m_pixel, marker.at.y + (x * s + y * c) * m_pixel});
    return outline;
}

bool PathTextMarkers::OnMarker(const Marker& marker, O2DDblPoint view) const
{
    // The pointer turned back into the marker's own frame, in pixels.
    const double dx = (view.x - marker.at.x) / m_pixel, dy = (view.y - marker.at.y) / m_pixel;
    const double c = std::cos(marker.angle), s = std::sin(marker.angle);
    const double x = dx * c + dy * s, y = -dx * s + dy * c;
    return x >= -4 && x <= 3 && y >= 0 && y <= 12;
}

PathTextMarkers::Handle PathTextMarkers::HitTest(O2DDblPoint view) const
{
    if (m_offset) {
        const O2DDblPoint& end = (*m_offset)[1];
        if (std::fabs(view.x - end.x) <= kOffsetHitHalf * m_pixel && std::fabs(view.y - end.y) <= kOffsetHitHalf * m_pixel)
            return kOffsetHandle;
    }
    if (m_start && OnMarker(*m_start, view))
        return kStartMarker;
    if (m_end && OnMarker(*m_end, view))
        return kEndMarker;
    return kNoHandle;
}
