#include "tools/SnapGeometry.h"

#include "document/DragConstraints.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace SnapGeometry {

namespace {

bool IsHandle(int handle) { return handle >= 0 && handle < 8; }

// a * b / c with a 64-bit product, rounded half away from zero.
int64_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    if (c == 0)
        return 0;
    const int64_t product = a * b;
    const int64_t q = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    return (product < 0) != (c < 0) ? -q : q;
}

void RoundAngle(double& radians, double step) { radians = step * std::nearbyint(radians / step); }

} // namespace

void ConstrainToAspect(int32_t n, int32_t m, CPoint anchor, CPoint& point)
{
    if (n == 0 || m == 0)
        return;
    const int64_t dx = int64_t(point.x) - anchor.x;
    const int64_t dy = int64_t(point.y) - anchor.y;
    const int64_t w = std::llabs(MulDiv(dy, n, m));
    const int64_t h = std::llabs(MulDiv(dx, m, n));
    if (w < std::llabs(dx))
        point.x = static_cast<int32_t>(dx <= 0 ? anchor.x - w : anchor.x + w);
    else
        point.y = static_cast<int32_t>(dy <= 0 ? anchor.y - h : anchor.y + h);
}

void ConstrainSquare(CPoint start, CPoint& point)
{
    const int32_t dx = point.x - start.x, dy = point.y - start.y;
    if (std::abs(dy) < std::abs(dx))
        point.x = start.x + (dx < 0 ? -std::abs(dy) : std::abs(dy));
    else
        point.y = start.y + (dy < 0 ? -std::abs(dx) : std::abs(dx));
}

void RoundAngleTo15Degrees(double& radians) { RoundAngle(radians, std::numbers::pi / 12); }
void RoundAngleToRightAngle(double& radians) { RoundAngle(radians, std::numbers::pi / 2); }

bool IsTopRow(int handle) { return DragConstraints::MovesTop(handle); }
bool IsBottomRow(int handle) { return DragConstraints::MovesBottom(handle); }
bool IsLeftColumn(int handle) { return DragConstraints::MovesLeft(handle); }
bool IsRightColumn(int handle) { return DragConstraints::MovesRight(handle); }
bool IsEdgeHandle(int handle) { return IsHandle(handle) && handle % 2 == 1; }
bool IsCornerHandle(int handle) { return DragConstraints::IsCorner(handle); }
int OppositeHandle(int handle) { return IsHandle(handle) ? DragConstraints::Opposite(handle) : handle; }
CPoint GetHandlePoint(int handle, const CRect& rect) { return DragConstraints::HandlePoint(rect, handle); }

CRect MoveHandle(int handle, const CRect& rect, CPoint point)
{
    CRect r = rect;
    if (IsLeftColumn(handle))
        r.left = point.x;
    if (IsRightColumn(handle))
        r.right = point.x;
    if (IsTopRow(handle))
        r.top = point.y;
    if (IsBottomRow(handle))
        r.bottom = point.y;
    return r;
}

int32_t GetEdge(int handle, const CRect& rect)
{
    switch (handle) {
    case 1: return rect.top;
    case 3: return rect.right;
    case 5: return rect.bottom;
    case 7: return rect.left;
    default: return -1;
    }
}

void SetEdge(int handle, CRect& rect, int32_t value)
{
    switch (handle) {
    case 1: rect.top = value; break;
    case 3: rect.right = value; break;
    case 5: rect.bottom = value; break;
    case 7: rect.left = value; break;
    default: break;
    }
}

void MirrorRectInRect(const CRect& outer, CRect& rect, unsigned flags)
{
    const CRect old = rect;
    if (flags & 1) {
        rect.left = old.left + outer.right - old.right;
        rect.right = outer.left + old.right - old.left;
    }
    if (flags & 2) {
        rect.top = old.top + outer.bottom - old.bottom;
        rect.bottom = outer.top + old.bottom - old.top;
    }
}

bool IsPointInBox(CPoint centre, CSize size, CPoint point)
{
    const CRect box(centre.x - size.cx / 2, centre.y - size.cy / 2, centre.x - size.cx / 2 + size.cx,
                    centre.y - size.cy / 2 + size.cy);
    return box.PtInRect(point);
}

} // namespace SnapGeometry
