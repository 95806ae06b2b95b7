#include "tools/shadow/ShadowGeometry.h"

#include "commands/objects/DropShadowParams.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DVector.h"
#include "tools/SnapGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ShadowGeometry {

namespace {

constexpr double kPi = std::numbers::pi;

O2DDblPoint Whole(O2DDblPoint p)
{
    return {std::round(p.x), std::round(p.y)};
}

CPoint AsPoint(O2DDblPoint p)
{
    return CPoint(int32_t(std::lround(p.x)), int32_t(std::lround(p.y)));
}

// A whole-unit vector of a length at a clockwise angle.
O2DDblPoint Polar(double angle, double length)
{
    const O2DVector v = O2DVector::FromPolar(angle, length);
    return Whole({v.x, v.y});
}

double Normalised(double angle)
{
    if (angle >= 2 * kPi)
        angle -= 2 * kPi;
    else if (angle < 0)
        angle += 2 * kPi;
    return angle;
}

double ClockwiseAngle(O2DDblPoint from, O2DDblPoint to)
{
    return O2DVector(from, to).ClockwiseAngle();
}

} // namespace

O2DDblPoint LockPoint(const CRect& bounds, int kind, O2DDblPoint current)
{
    const double midX = (bounds.left + bounds.right) / 2.0, midY = (bounds.top + bounds.bottom) / 2.0;
    switch (kind) {
    case kNone:
    case kCentre: return {midX, midY};
    case kLeft: return {double(bounds.left), midY};
    case kRight: return {double(bounds.right), midY};
    case kTop: return {midX, double(bounds.top)};
    case kBottom: return {midX, double(bounds.bottom)};
    default: return current;
    }
}

O2DDblPoint EndPoint(const CRect& bounds, int kind, O2DDblPoint lock, const DropShadowParams& p)
{
    const double w = bounds.Width(), h = bounds.Height();
    O2DDblPoint offset{0, 0};
    switch (kind) {
    case kCentre:
        offset = Polar(p.angle - kPi, p.distance * kUnit);
        break;
    case kLeft:
    case kRight:
        offset = {w * p.scaleX, std::round(p.shearY * w)};
        break;
    case kTop:
    case kBottom:
        offset = {std::round(p.shearX * h), h * p.scaleY};
        break;
    default:
        break;
    }
    return lock + offset;
}

void FromEndPoint(const CRect& bounds, int kind, O2DDblPoint lock, O2DDblPoint end, DropShadowParams& p)
{
    const double w = bounds.Width(), h = bounds.Height();
    const O2DDblPoint v = end - lock;
    switch (kind) {
    case kCentre:
        p.distance = std::hypot(v.x, v.y) / kUnit;
        p.angle = Normalised(ClockwiseAngle(lock, end) + kPi);
        p.shearX = p.shearY = 0;
        p.scaleX = p.scaleY = 1;
        break;
    case kLeft:
    case kRight:
        if (w == 0)
            return;
        p.shearX = 0;
        p.shearY = v.y / w;
        p.scaleX = v.x / w;
        p.scaleY = 1;
        p.angle = kind == kLeft ? 0 : kPi;
        p.distance = kind == kLeft ? 0 : w / kUnit;
        break;
    case kTop:
    case kBottom:
        if (h == 0)
            return;
        p.shearX = v.x / h;
        p.shearY = 0;
        p.scaleX = 1;
        p.scaleY = v.y / h;
        p.angle = kPi / 2;
        p.distance = kind == kTop ? 0 : h / kUnit;
        break;
    default:
        break;
    }
}

void Defaults(const CRect& bounds, int kind, DropShadowParams& p)
{
    const double w = bounds.Width(), h = bounds.Height();
    struct Row {
        double angle, distance, shearX, shearY, scaleX, scaleY;
    };
    Row row{};
    switch (kind) {
    case kCentre: row = {3 * kPi / 4, std::hypot(w / 2, h / 2) / kUnit, 0, 0, 1, 1}; break;
    case kLeft: row = {0, 0, 0, -0.6, 1, 1}; break;
    case kRight: row = {kPi, w / kUnit, 0, -0.6, -1, 1}; break;
    case kTop: row = {kPi / 2, 0, 0.6, 0, 1, 1}; break;
    case kBottom: row = {kPi / 2, h / kUnit, 0.6, 0, 1, -1}; break;
    default: return;
    }
    p.angle = row.angle;
    p.distance = row.distance;
    p.shearX = row.shearX;
    p.shearY = row.shearY;
    p.scaleX = row.scaleX;
    p.scaleY = row.scaleY;
}

O2DDblPoint OpacityPoint(O2DDblPoint lock, O2DDblPoint end, const DropShadowParams& p)
{
    const double d = std::hypot(end.x - lock.x, end.y - lock.y);
    return lock + Polar(ClockwiseAngle(lock, end), (0.1 + 0.8 * p.opacity) * d);
}

O2DDblPoint BlurPoint(O2DDblPoint lock, O2DDblPoint end, const DropShadowParams& p)
{
    return Whole(lock) + Polar(ClockwiseAngle(lock, end) + kPi / 2, p.blur * kUnit);
}

bool OpacityFromPoint(O2DDblPoint lock, O2DDblPoint end, O2DDblPoint point, DropShadowParams& p)
{
    const double whole = std::hypot(end.x - lock.x, end.y - lock.y);
    if (whole == 0)
        return false;
    const double t = std::clamp(std::hypot(point.x - lock.x, point.y - lock.y) / whole, 0.1, 0.9);
    p.opacity = (t - 0.1) / 0.8;
    return true;
}

void BlurFromPoint(O2DDblPoint lock, O2DDblPoint end, O2DDblPoint point, DropShadowParams& p)
{
    const CPoint a = AsPoint(lock), b = AsPoint(end), q = AsPoint(point);
    const int64_t d = int64_t(O2DGeometry::CalcDistLinePt(a, b, q)) / int64_t(kUnit);
    p.blur = O2DGeometry::CalcAngle(a, b, q) > 18000 ? 0.0 : double(std::min<int64_t>(d, 200));
}

O2DDblPoint SnapDirection(O2DDblPoint lock, O2DDblPoint point)
{
    const O2DDblPoint v = point - lock;
    const double length = std::hypot(v.x, v.y);
    if (length == 0)
        return point;
    const double angle = std::atan2(v.y, v.x);
    double snapped = angle;
    SnapGeometry::RoundAngleTo15Degrees(snapped);
    // The pointer's projection onto the snapped direction.
    const double along = length * std::cos(angle - snapped);
    return Whole(lock + O2DDblPoint{along * std::cos(snapped), along * std::sin(snapped)});
}

} // namespace ShadowGeometry
