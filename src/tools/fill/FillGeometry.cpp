#include "tools/fill/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace FillGeometry {

O2DDblPoint RotateAbout(O2DDblPoint point, double radians, O2DDblPoint centre)
{
    const double c = std::cos(radians), s = std::sin(radians);
    const O2DDblPoint d = point - centre;
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

double AngleBetween(O2DDblPoint u, O2DDblPoint v)
{
    return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
}

O2DDblPoint ConstrainAngle(O2DDblPoint about, O2DDblPoint point, double stepDegrees)
{
    const O2DDblPoint d = point - about;
    if (d.x == 0 && d.y == 0)
        return point;
    const double step = stepDegrees * std::numbers::pi / 180;
    const double angle = std::round(std::atan2(d.y, d.x) / step) * step;
    const O2DDblPoint dir{std::cos(angle), std::sin(angle)};
    const double length = d.x * dir.x + d.y * dir.y;
    return about + dir * length;
}

double ProjectOnSegment(O2DDblPoint a, O2DDblPoint b, O2DDblPoint point)
{
    const O2DDblPoint ab = b - a;
    const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
    if (lengthSquared <= 0)
        return 0;
    const O2DDblPoint ap = point - a;
    return (ap.x * ab.x + ap.y * ab.y) / lengthSquared;
}

double DistanceToSegment(O2DDblPoint a, O2DDblPoint b, O2DDblPoint point)
{
    const double t = std::clamp(ProjectOnSegment(a, b, point), 0.0, 1.0);
    return (point - (a + (b - a) * t)).Length();
}

} // namespace FillGeometry
