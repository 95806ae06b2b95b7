#include "document/DragConstraints.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace DragConstraints {

bool MovesLeft(int kind) { return kind == kTopLeft || kind == kBottomLeft || kind == kMiddleLeft; }
bool MovesRight(int kind) { return kind == kTopRight || kind == kMiddleRight || kind == kBottomRight; }
bool MovesTop(int kind) { return kind == kTopLeft || kind == kTopCentre || kind == kTopRight; }
bool MovesBottom(int kind) { return kind == kBottomRight || kind == kBottomCentre || kind == kBottomLeft; }
bool IsCorner(int kind) { return kind >= 0 && kind % 2 == 0 && kind < 8; }
int Opposite(int kind) { return (kind + 4) % 8; }

CPoint HandlePoint(const CRect& r, int kind)
{
    const int32_t x = MovesLeft(kind) ? r.left : MovesRight(kind) ? r.right : (r.left + r.right) / 2;
    const int32_t y = MovesTop(kind) ? r.top : MovesBottom(kind) ? r.bottom : (r.top + r.bottom) / 2;
    return {x, y};
}

CRect MoveHandle(const CRect& rect, int kind, CPoint delta)
{
    CRect r = rect;
    if (MovesLeft(kind))
        r.left += delta.x;
    if (MovesRight(kind))
        r.right += delta.x;
    if (MovesTop(kind))
        r.top += delta.y;
    if (MovesBottom(kind))
        r.bottom += delta.y;
    return r;
}

CRect ResizeAboutCentre(const CRect& start, const CRect& moved, int kind, unsigned axes)
{
    CRect r = moved;
    if (axes & 1) {
        if (MovesLeft(kind))
            r.right = start.right - (moved.left - start.left);
        if (MovesRight(kind))
            r.left = start.left - (moved.right - start.right);
    }
    if (axes & 2) {
        if (MovesTop(kind))
            r.bottom = start.bottom - (moved.top - start.top);
        if (MovesBottom(kind))
            r.top = start.top - (moved.bottom - start.bottom);
    }
    return r;
}

namespace {
int32_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    if (c == 0)
        return -1;
    const int64_t product = a * b;
    // Rounded to nearest, halves away from zero.
    const int64_t q = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    return static_cast<int32_t>(((product < 0) != (c < 0)) ? -q : q);
}
int32_t Sign(int32_t v) { return v < 0 ? -1 : 1; }
} // namespace

CRect ConstrainResize(int kind, int32_t startWidth, int32_t startHeight, const CRect& rect)
{
    if (!IsCorner(kind) || startWidth == 0 || startHeight == 0)
        return rect;
    CPoint corner = HandlePoint(rect, kind);
    const CPoint anchor = HandlePoint(rect, Opposite(kind));
    const int32_t dx = corner.x - anchor.x, dy = corner.y - anchor.y;
    const int32_t xFromHeight = MulDiv(std::abs(dy), std::abs(startWidth), std::abs(startHeight));
    if (xFromHeight < std::abs(dx))
        corner.x = anchor.x + Sign(dx) * xFromHeight;
    else
        corner.y = anchor.y + Sign(dy) * MulDiv(std::abs(dx), std::abs(startHeight), std::abs(startWidth));
    CRect r = rect;
    (MovesLeft(kind) ? r.left : r.right) = corner.x;
    (MovesTop(kind) ? r.top : r.bottom) = corner.y;
    return r;
}

CPoint ConstrainMove(CPoint delta, bool shift)
{
    if (!shift)
        return delta;
    if (std::abs(delta.x) < std::abs(delta.y))
        return {0, delta.y};
    return {delta.x, 0};
}

CPoint SnapLine(CPoint start, CPoint end, bool rightAnglesOnly)
{
    const double dx = end.x - start.x, dy = -(double(end.y) - start.y); // y up
    if (dx == 0 && dy == 0)
        return end;
    const double step = rightAnglesOnly ? std::numbers::pi / 2 : std::numbers::pi / 12;
    const double angle = std::atan2(dy, dx);
    const double rounded = std::round(angle / step) * step;
    const double length = std::hypot(dx, dy) * std::cos(angle - rounded);
    return {start.x + static_cast<int32_t>(std::lround(length * std::cos(rounded))),
            start.y - static_cast<int32_t>(std::lround(length * std::sin(rounded)))};
}

bool SnapMatch::AffectsX() const
{
    if (hasSelectionOrObject)
        return (edgeFlags & kXEdges) != 0;
    return std::abs(int64_t(first.x) - second.x) < 2;
}

bool SnapMatch::AffectsY() const
{
    if (hasSelectionOrObject)
        return (edgeFlags & kYEdges) != 0;
    return std::abs(int64_t(first.y) - second.y) < 2;
}

} // namespace DragConstraints
